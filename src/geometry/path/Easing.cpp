/*
 * Evaluates an easing type by splitting it into a base curve and a form that shapes the curve.
 * `Ease` turns the type's number into two table indexes and calls the form with the curve as a
 * function pointer. `InOut` and `OutIn` are themselves put together from `In` and `Out`.
 */
#include "geometry/path/Easing.h"

#include <array>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Easing {

float Linear(float t, float d) { return t / d; }
float Quad(float t, float d) { return Evaluate(::Ease::InQuad, t / d); }
float Cubic(float t, float d) { return Evaluate(::Ease::InCubic, t / d); }
float Quart(float t, float d) { return Evaluate(::Ease::InQuart, t / d); }
float Quint(float t, float d) { return Evaluate(::Ease::InQuint, t / d); }
float Sine(float t, float d) { return Evaluate(::Ease::InSine, t / d); }
float Expo(float t, float d) { return Evaluate(::Ease::InExpo, t / d); }
float Circ(float t, float d) { return Evaluate(::Ease::InCirc, t / d); }
float Elastic(float t, float d) { return Evaluate(::Ease::InElastic, t / d); }
float Back(float t, float d) { return Evaluate(::Ease::InBack, t / d); }
float Bounce(float t, float d) { return Evaluate(::Ease::InBounce, t / d); }
float Sine2(float t, float d) { return Math::Clamp01((Linear(t, d) + Sine(t, d)) / 2); }

float In(Curve f, float t, float b, float c, float d) {
    if (t >= d) return b + c;
    return t > 0 ? b + f(t, d) * c : b;
}

float Out(Curve f, float t, float b, float c, float d) {
    if (t >= d) return b + c;
    // Runs the curve backwards from the end: `Quad` at 0.25 of 1 gives 1 - 0.75 * 0.75 = 0.4375 of
    // the change.
    return t > 0 ? b + c - f(d - t, d) * c : b;
}

float InOut(Curve f, float t, float b, float c, float d) {
    if (t >= d) return b + c;
    // Each half runs at double speed over half the change: 0.75 of 1 becomes 0.5 in `Out`.
    return t >= d / 2 ? Out(f, 2 * t - d, b + c / 2, c / 2, d) : In(f, 2 * t, b, c / 2, d);
}

float OutIn(Curve f, float t, float b, float c, float d) {
    if (t >= d) return b + c;
    return t >= d / 2 ? In(f, 2 * t - d, b + c / 2, c / 2, d) : Out(f, 2 * t, b, c / 2, d);
}

float Ease(EaseType type, float from, float to, float t) {
    // After `Lerp`, the types run through these curves, each in these four forms.
    static constexpr std::array Curves{Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce, Sine2};
    static constexpr std::array Forms{In, Out, InOut, OutIn};

    if (type < EaseType::Lerp || type > EaseType::SineOutIn2) return 0;
    if (t >= 1) return to;
    if (type == EaseType::Lerp) return In(Linear, t, from, to - from, 1);
    // Skips `Lerp`. `CubicOut` is 6, so its index is 5: form 5 % 4 = 1, `Out`, and curve 5 / 4 =
    // 1, `Cubic`.
    const std::size_t index = static_cast<std::size_t>(type) - 1;
    return Forms[index % Forms.size()](Curves[index / Forms.size()], t, from, to - from, 1);
}

}  // namespace Easing
