#pragma once

#include <functional>

#include "engine/tween/Tween.h"

class BezierCurve;

namespace Quorvane::Tarnhollow {

/// The hand that traces a stroke on the drawing plane, over and over.
class TutoAnimation : public Component {
public:
    Ref<BezierCurve> bezierCurve;
    Ref<Object> handParent;

    void Init();
    void ShowAnimation();
    /// `callback` may be empty.
    void HideAnimation(const std::function<void()>& callback);

private:
    void OnWake() override { Init(); }
    void OnDisable() override { StopTweens(); }

    void Trace();
    void DrawUpTo(float length);
    void StopTweens();

    float curveLength = 0;  ///< drawn so far
    Tween tween;
};

}  // namespace Quorvane::Tarnhollow
