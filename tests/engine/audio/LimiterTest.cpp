#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/audio/Limiter.h"
#include "engine/core/Math.h"

namespace {

constexpr int Rate = 44'100;

/// A tone in both ears, and in the left alone a loud burst for a tenth of a second that starts at its height, as a
/// sound cut in would.
std::vector<float> ToneAndBurst(float tone, float burst) {
    constexpr int Start = Rate / 2 + Rate / 880;  // when the tone is at its height too
    std::vector<float> mix;
    for (int i = 0; i < Rate; ++i) {
        const float wave = tone * std::sin(2 * Math::Pi * 220 * i / Rate);
        const bool bursting = i >= Start && i < Start + Rate / 10;
        mix.push_back(wave + (bursting ? burst * std::cos(2 * Math::Pi * 880 * (i - Start) / Rate) : 0));
        mix.push_back(wave);
    }
    return mix;
}

float LargestStep(const std::vector<float>& mix, int channel, int from, int to) {
    float largest = 0;
    for (int i = from + 1; i < to; ++i)
        largest = std::max(largest, std::abs(mix[2 * i + channel] - mix[2 * i - 2 + channel]));
    return largest;
}

TEST(LimiterTest, PassesAQuietMixUnchangedButLate) {
    const std::vector<float> in = ToneAndBurst(0.4f, 0.5f);
    std::vector<float> out = in;
    Limiter limiter;
    // In pieces, as the device asks for it.
    for (std::size_t at = 0; at < out.size(); at += 1024) {
        limiter.Apply(std::span(out).subspan(at, std::min<std::size_t>(1024, out.size() - at)));
    }
    for (std::size_t i = 2 * Limiter::Lookahead; i < out.size(); ++i) {
        ASSERT_FLOAT_EQ(out[i], in[i - 2 * Limiter::Lookahead]) << i;
    }
}

TEST(LimiterTest, ALoudBurstIsHeldUnderTheCeilingWithNoStepInTheOtherEarAndTheMixComesBack) {
    std::vector<float> mix = ToneAndBurst(0.6f, 1.4f);
    const float toneStep = LargestStep(mix, 1, 0, Rate / 2);
    Limiter().Apply(mix);

    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    EXPECT_LE(loudest, Limiter::Ceiling);
    // A gain that fell at once would drop the right ear by a third of its level from one sample to the next.
    EXPECT_LE(LargestStep(mix, 1, 0, Rate), 2 * toneStep) << "the quiet ear jumps as the gain falls";
    const float after = LargestStep(mix, 1, Rate - Rate / 10, Rate);
    EXPECT_NEAR(after, toneStep, toneStep * 0.05f) << "the mix is back to its level within 0.3 s";
}

}  // namespace
