#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// Of the remaining way back to no limiting, each frame: about a tenth of a second.
constexpr float Recovery = 0.0002f;

}  // namespace

Limiter::Limiter() {
    needs.fill(1);
    ramp.fill(1);
}

void Limiter::Apply(std::span<float> mix) {
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        Frame frame{mix[i], mix[i + 1]};
        const float gain = Next(frame);
        mix[i] = frame.left * gain;
        mix[i + 1] = frame.right * gain;
    }
}

/// Takes a frame in and gives back, in its place, the one from `Lookahead` frames ago and the gain it needs. Every
/// gain averaged into that one was held no higher than that frame's own need, so it never passes the ceiling.
float Limiter::Next(Frame& frame) {
    const float loudest = std::max(std::abs(frame.left), std::abs(frame.right));
    const float need = loudest > Ceiling ? Ceiling / loudest : 1;
    needs[nextNeed] = need;
    nextNeed = (nextNeed + 1) % needs.size();
    held = std::min(std::ranges::min(needs), held + (1 - held) * Recovery);
    rampSum += held - std::exchange(ramp[head], held);
    std::swap(frame, delay[head]);
    head = (head + 1) % Lookahead;
    return static_cast<float>(rampSum / Lookahead);
}
