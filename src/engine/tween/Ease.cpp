/*
 * Computes easing curves over t from 0 to 1. `Evaluate` splits the ease into a family and a
 * variant; `EaseIn` has just the in form of each family, and the out and in-out forms are mirrored
 * from it.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace {

/// In the order of `Ease`, where each comes as in, out and in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
    const auto arc = [t](float middle, float height) {
        // 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75, where the second
        // takes over.
        const float offset = t - middle / 2.75f;
        return 7.5625f * offset * offset + height;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot, float period) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Math::Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::Pi / period);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are settled here because not every curve meets them: Expo would give 2^-10 at 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Math::Clamp01(t);
    // An ease of 8 gives index 7: family 2, Cubic, with remainder 1, the out form.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);

    if (index % 3 == 0) return EaseIn(family, t, overshoot, 0.3f);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, overshoot, 0.3f);
    // Quad at t = 0.75 eases in at 0.5, so `half` is 0.125 and the result 0.875.
    const float half = EaseIn(family, 2 * std::min(t, 1 - t), overshoot * 1.525f, 0.45f) / 2;
    return t < 0.5f ? half : 1 - half;
}
