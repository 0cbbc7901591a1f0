#include <cmath>

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"

namespace {

PackedSamples Made(std::size_t size, const std::function<std::int16_t(std::size_t)>& sample) {
    PackedSamples samples(size);
    for (std::size_t i = 0; i < size; ++i) samples[i] = sample(i);
    return samples;
}

/// Read back in pieces of awkward sizes, the way the device asks for them.
PackedSamples ReadBack(const SqueezedSamples& squeezed, std::size_t size, bool loop) {
    SqueezedSamples::Reader reader(squeezed);
    PackedSamples read(size, 1);
    for (std::size_t at = 0, piece = 1; at < size; at += piece, piece = piece * 7 % 1999 + 1) {
        reader.Read(std::span(read).subspan(at, std::min(piece, size - at)), loop);
    }
    return read;
}

TEST(SqueezedSamplesTest, EverySampleComesBackAsItWasAndATuneTakesUnderAThird) {
    RandomSource random(5);
    // A second of two quiet tones, as loud as the music, a little apart in the two ears.
    const PackedSamples tune = Made(2 * SampleRate, [](std::size_t i) {
        const std::size_t frame = i / 2;
        return static_cast<std::int16_t>(std::lrint(1500 * std::sin(0.05 * frame) * std::sin(0.0007 * frame + i % 2)));
    });
    // The same tones alike in both ears, and then as an effect ends, in a long silence.
    const PackedSamples alike = Made(tune.size(), [&tune](std::size_t i) { return tune[i - i % 2]; });
    PackedSamples endingInSilence = alike;
    endingInSilence.resize(alike.size() + 3 * 2 * SampleRate + 1234, 0);
    const struct {
        std::string_view what;
        PackedSamples samples;
    } cases[] = {
        {"a tune", tune},
        {"a tune alike in both ears", alike},
        {"a tune ending in silence", endingInSilence},
        {"ears nearly alike",
         Made(tune.size(),
              [&](std::size_t i) { return static_cast<std::int16_t>(tune[i - i % 2] + i % 2 * (i % 7)); })},
        {"ears at opposite extremes",
         Made(4099 * 2, [](std::size_t i) { return static_cast<std::int16_t>((i / 2 + i) % 2 ? 32767 : -32768); })},
        {"one ear silent", Made(3001 * 2, [](std::size_t i) { return static_cast<std::int16_t>(i % 2 ? 0 : i); })},
        {"silence", PackedSamples(5000, 0)},
        {"noise at full scale",
         Made(7001 * 2, [&](std::size_t) { return static_cast<std::int16_t>(random.Range(-32768, 32767)); })},
        {"the largest residuals",
         Made(4099 * 2, [](std::size_t i) { return static_cast<std::int16_t>(i / 2 % 2 ? 32767 : -32768); })},
        {"a single frame", PackedSamples{-7, 9}},
        {"three frames", PackedSamples{1, -1, 32767, -32768, 0, 5}},
    };
    for (const auto& [what, samples] : cases) {
        SCOPED_TRACE(what);
        const SqueezedSamples squeezed(samples);
        ASSERT_EQ(squeezed.Size(), samples.size());
        EXPECT_EQ(ReadBack(squeezed, samples.size(), false), samples);
        // Given in pieces of awkward sizes, some empty, as a sound made a piece at a time gives them, it is squeezed
        // the same.
        const SqueezedSamples inPieces(samples.size(), [&samples](const auto& take) {
            for (std::size_t at = 0, piece = 3; at < samples.size(); at += piece, piece = piece * 11 % 4999 + 1) {
                if (piece % 3 == 0) take(std::span<const std::int16_t>());
                take(std::span(samples).subspan(at, std::min(piece, samples.size() - at)));
            }
        });
        EXPECT_EQ(inPieces.Bytes(), squeezed.Bytes());
        EXPECT_EQ(inPieces.SoundingSize(), squeezed.SoundingSize());
        EXPECT_EQ(ReadBack(inPieces, samples.size(), false), samples);

        // Round again in a loop, and silence after the end otherwise.
        PackedSamples twice = samples;
        twice.insert(twice.end(), samples.begin(), samples.end());
        EXPECT_EQ(ReadBack(squeezed, twice.size(), true), twice);
        const PackedSamples after = ReadBack(squeezed, twice.size(), false);
        EXPECT_THAT(std::span(after).subspan(samples.size()), testing::Each(0));
    }
    EXPECT_LT(SqueezedSamples(tune).Bytes(), tune.size() * sizeof(std::int16_t) / 3);

    // One ear is held when both are the same, and a silence at the end only counted.
    EXPECT_FALSE(SqueezedSamples(tune).IsMono());
    EXPECT_TRUE(SqueezedSamples(alike).IsMono());
    EXPECT_LT(SqueezedSamples(alike).Bytes(), SqueezedSamples(tune).Bytes() * 6 / 10);
    const SqueezedSamples ended(endingInSilence);
    EXPECT_EQ(ended.SoundingSize(), alike.size());
    EXPECT_EQ(ended.Bytes(), SqueezedSamples(alike).Bytes());
}

TEST(SqueezedSamplesTest, SamplesPackedAsTheyAreSqueezedComeBackAsPacked) {
    // What is measured on the way, where the sound ends and whether the ears are alike, goes by the packed samples.
    Samples loud(2 * SampleRate, 0), nearlyAlike(2 * SampleRate, 0);
    for (std::size_t i = 0; i < loud.size() * 3 / 4; ++i) {
        loud[i] = 5 * std::sin(0.01f * (i / 2)) + 0.1f * (i % 2);  // beyond the mixer's headroom at times
        // The right ear a little off the left, wherever that still packs the same.
        const float left = 0.5f * std::sin(0.01f * (i / 2)), right = left + 1e-6f;
        nearlyAlike[i] = i % 2 && Mixer::PackOne(right) == Mixer::PackOne(left) ? right : left;
    }
    // Ending in samples too faint to be other than silence once packed.
    for (std::size_t i = loud.size() * 3 / 4; i < loud.size(); ++i) nearlyAlike[i] = 1e-7f;
    for (const Samples& made : {loud, nearlyAlike}) {
        const PackedSamples packed = Mixer::Pack(made);
        const SqueezedSamples squeezed(made, Mixer::PackOne), fromPacked(packed);
        EXPECT_EQ(ReadBack(squeezed, packed.size(), false), packed);
        EXPECT_EQ(squeezed.SoundingSize(), fromPacked.SoundingSize());
        EXPECT_EQ(squeezed.IsMono(), fromPacked.IsMono());
        EXPECT_EQ(squeezed.Bytes(), fromPacked.Bytes());
    }
    EXPECT_TRUE(SqueezedSamples(nearlyAlike, Mixer::PackOne).IsMono());
    EXPECT_LT(SqueezedSamples(nearlyAlike, Mixer::PackOne).SoundingSize(), nearlyAlike.size());
}

}  // namespace
