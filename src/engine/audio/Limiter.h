#pragma once

#include <array>
#include <span>

/// Keeps a stereo mix under full scale. It turns the mix down a moment before a peak that would pass the ceiling,
/// over a short ramp and for both ears at once, since a sudden change of gain clicks; then it lets it come back
/// gently. The mix comes out `Lookahead` frames late.
class Limiter {
public:
    static constexpr float Ceiling = 0.95f;
    /// About 1.5 ms.
    static constexpr int Lookahead = 64;

    Limiter();

    /// Left and right samples in turn, in place.
    void Apply(std::span<float> mix);

private:
    struct Frame {
        float left = 0, right = 0;
    };

    float Next(Frame& frame);

    std::array<Frame, Lookahead> delay{};
    /// The gain that each frame in the delay and the one coming in needs.
    std::array<float, Lookahead + 1> needs;
    /// Held at the smallest need ahead, and recovering slowly.
    float held = 1;
    std::array<float, Lookahead> ramp;
    double rampSum = Lookahead;
    std::size_t head = 0, nextNeed = 0;
};
