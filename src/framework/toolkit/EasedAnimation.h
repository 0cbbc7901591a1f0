#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Assets.h"

namespace Ui {
class Group;
class Image;
}  // namespace Ui

namespace MorvekPackages::Tech {

/// One number over the course of an animation.
struct FloatData {
    bool toggle = false;
    /// 0 follows `curve`; anything else goes from `startValue` to `endValue` and back.
    int methodChoice = 0;
    AnimationCurve curve;
    float multiplier = 1;
    float startValue = 0, endValue = 0;

    /// 0 when switched off, which makes an axis of a scale vanish.
    float At(float percentage) const;
};

/// Three numbers, or with `xyzData` one for all three.
struct Vector3Data {
    bool toggle = false;
    FloatData xyzData, xData, yData, zData;

    Vec3 At(float percentage) const;
};

/// A steady spin.
struct RotateData {
    bool toggle = false;
    Vec3 rotate;  ///< degrees a second
    float multiplier = 1;
};

/// What an `EasedAnimation` plays.
class AnimationData : public Asset {
public:
    Vector3Data position, rotation;  ///< added to the origin
    Vector3Data scale;               ///< multiplies the origin
    FloatData alpha;
    RotateData rotate;
    float duration = 1, beforeDelay = 0, afterDelay = 0;
    bool loop = false;
    float percentage = 0;  ///< of the phase that is playing, 0..1
};

/// Moves, turns, scales and fades its own object, about where that stood when it first played.
class EasedAnimation : public Component {
public:
    bool animated = true;
    bool launchAtStart = true;
    Ref<AnimationData> animationData;
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Image> image;  ///< faded when there is no group

    void StartAnimation();
    /// The object stays as the animation left it.
    void StopAnimation();
    void Loop(bool on) { animationData->loop = on; }

private:
    void OnStart() override;
    Routine Animate();
    Routine Phase(float seconds, bool moves);
    void Apply(const AnimationData& data);

    Vec3 positionOrigin, rotationOrigin, scaleOrigin;
    bool isInitialized = false;
};

}  // namespace MorvekPackages::Tech
