#pragma once

/// How a tween spreads its change over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float DefaultOvershoot = 1.70158f;

/// Maps 0..1 to a progress that is exactly 0 and 1 at the ends. `overshoot` shapes the back eases.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);
