#pragma once

#include "engine/core/Curve.h"
#include "framework/time/Timer.h"
#include "meta/RewardModules/RVModule.h"
#include "meta/RewardModules/RVWrapper.h"

class Animator;
class ParticleSystem;
namespace Ui {
class Group;
class Image;
class Text;
}  // namespace Ui

/// The prize is drawn first; the wheel then stops on it.
class WheelOfFortune : public MultiplierModule {
public:
    std::string_view FullName() const override { return "WheelOfFortune"; }
};

struct WheelOfFortuneSequenceData : Asset {
    AnimationCurve curve;  ///< over 0..1, and ending at 1
    float duration = 0;
    int rotation = 0;  ///< whole turns
};

/// The offsets are from the hub, in the wheel's own units, so that they hold at any scale.
struct WheelOfFortuneVisualData : Asset {
    float sizeInPixel = 0;
    float sliceOffset = 0, sliceIconsOffset = 0, sliceTextsOffset = 0;
    Color backgroundColor, outterBorderColor, cursorColor;
    std::vector<Color> sliceColor;  ///< used in turn
};

/// One prize of the wheel. Angles run anticlockwise from the right.
class WheelOfFortuneSlice : public Component {
public:
    Ref<Ui::Image> image, imageOverlay;
    float opacityOverlay = 0;
    Ref<Ui::Image> rewardIcon;
    Ref<Ui::Text> label;
    float offsetIcon = 0;

    void Init(const ::Candidate& prize, float pieAmount, float startingDegree, Ref<WheelOfFortuneVisualData> visual,
              int index);
    /// Lights it while the cursor is over it.
    void SwitchOverlayState(bool state);
    void ResetOverlay();
    void StartFadeInOut();

    const ::Candidate& Candidate() const { return candidate; }
    float MinAngle() const { return minAngle; }
    float MaxAngle() const { return maxAngle; }
    float MedianAngle() const { return (minAngle + maxAngle) / 2; }

private:
    void InitTransform(float pie, float start, int index);
    void InitContent();
    void PlaceOnMedian(Object& part, float distance) const;
    Routine FadeInOut();

    Ref<WheelOfFortuneVisualData> Visual;
    ::Candidate candidate;
    float minAngle = 0, maxAngle = 0;
    bool focused = false;
    RoutineHandle fade;
};

/// Lays out a slice for each candidate, and sweeps the cursor round to the one that was drawn.
class WheelOfFortuneVisual : public RVModuleListener {
public:
    static constexpr const char* SpinTrigger = "Spin";
    static constexpr const char* IdleTrigger = "Idle";

    /// Off, the two lists need an entry for each candidate.
    bool isSizeCommon = true;
    std::vector<float> perSlicePercentage;
    std::vector<int> perSliceSizeInDegree;

    Ref<WheelOfFortuneSlice> sliceTemplate;
    Ref<WheelOfFortuneVisualData> visual;
    Ref<WheelOfFortuneSequenceData> sequence;
    Ref<Ui::Group> canvasGroupBackground;
    Ref<Object> sliceRoot, cursorRoot;
    Ref<Animator> lampsAnimator;
    Ref<ParticleSystem> particlesReward;

    Ref<Object> Cursor() const { return cursorRoot; }
    void OnStateChange(RVModuleState state) override;
    void Refresh();

private:
    void OnDisable() override { StopTimer(); }

    void RefreshSlices();
    void RefreshVisual();
    void Play(int rewardId);
    void OnTick();
    void OnStopped();
    void StopTimer();

    std::vector<Ref<WheelOfFortuneSlice>> slices;
    MorvekPackages::Tech::Times::Timer timer;
    float startingAngle = 0, completeRotation = 0;  ///< clockwise
};
