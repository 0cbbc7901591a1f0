/*
 * Renders recipes to samples and judges the samples by measurement. A recipe is read against the
 * instruments of the shipped sound table, synthesised into interleaved left and right samples and,
 * for effects and music, given to a SoundMeter whose figures must keep within limits. An effect's
 * role sets limits on loudness and length, and its character on brightness. Short recipes written
 * in the tests check pitch, looping and clips made piece by piece.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "SoundMeter.h"
#include "content/sound/Synthesiser.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"
#include "engine/storage/Table.h"

namespace {

/// What an effect is for decides how loud it may be.
enum class Role {
    Tick,    ///< a button
    Shower,  ///< comes many at a time: coins, steps, the pencil, pieces of arm
    Event,   ///< of a race or a screen
    Win,
};

/// What the ear should make of it.
enum class Character {
    Plain,
    Bright,  ///< a chink, a crack, a splash, hands
    Rising,  ///< a win, a spring, a boost
};

// An effect with no character given is Plain and skips both checks of brightness.
struct Expected {
    std::string_view name;
    Role role;
    Character character = Character::Plain;
};

// The names here and the effects in the sound table must be the same set. An effect added to only
// one of them stops the test of effects at its first assertion.
constexpr std::array Effects{
    Expected{"SOUND BEEP 321", Role::Event},
    Expected{"SOUND BEEP START", Role::Event},
    Expected{"SOUND BHOOS", Role::Event},
    Expected{"SOUND STOMP", Role::Win, Character::Rising},
    Expected{"SOUND BOOSTER", Role::Event, Character::Rising},
    Expected{"SOUND BOOST", Role::Event, Character::Rising},
    Expected{"SOUND BREAK LEG", Role::Shower, Character::Bright},
    Expected{"SOUND CHECKPOINT", Role::Event},
    Expected{"SOUND CLAP", Role::Event, Character::Bright},
    Expected{"SOUND OHH", Role::Event},
    Expected{"SOUND CLAP BONUS CHESS END", Role::Win, Character::Bright},
    Expected{"SOUND CLICK", Role::Tick},
    Expected{"SOUND COIN", Role::Shower, Character::Bright},
    Expected{"SOUND FANFARE", Role::Win, Character::Rising},
    Expected{"SOUND GET KEY IN GAME", Role::Event, Character::Rising},
    Expected{"SOUND JUMP", Role::Event, Character::Rising},
    Expected{"SOUND ONE NOTE UI KEY", Role::Event},
    Expected{"SOUND TWO NOTES UI KEY", Role::Event},
    Expected{"SOUND THREE NOTES UI KEY", Role::Event},
    Expected{"SOUND PAPER", Role::Shower, Character::Bright},
    Expected{"SOUND SPLASH", Role::Event, Character::Bright},
    Expected{"SOUND STEP", Role::Shower},
    Expected{"SOUND UPGRADE", Role::Event, Character::Rising},
};

/// Two sounds at this peak still sum under full scale.
constexpr double HighestPeak = 0.5;
/// A wave or noise measures up to about 2; a cut measures tens.
constexpr double WorstClick = 4;

class SynthesiserTest : public testing::Test {
protected:
    Sound::Recipe Read(const Table& recipe) const { return Sound::ReadRecipe(recipe, instruments); }
    // With a step of 1, each note starts on a whole second, so a test can look for it by its
    // second.
    Sound::Recipe Beep(const std::string& notes) const {
        const std::string track = R"({"instrument": "beep", "step": 1, "notes": ")" + notes + "\"}";
        return Read(Table::Parse(R"({"loudness": -20, "tracks": [)" + track + "]}", "test"));
    }

    // Members are initialised in the order they are declared, so the table has to stay above the
    // instruments that are read from it.
    const Table table = Table::Load("data/sounds.json");
    const Sound::Instruments instruments = Sound::ReadInstruments(table["instruments"]);
};

TEST_F(SynthesiserTest, NotesSoundAtTheirPitchAndTimeAndAWrongOneIsNamed) {
    // The dot is a rest, the bar line takes no time and the dash holds the note before it. So
    // second 0 is silent, A4 sounds through seconds 1 and 2, and A#5 starts at second 3.
    const Samples samples = Sound::Synthesise(Beep(". | A4 - A#5"));
    const auto cyclesInSecond = [&samples](int second) {
        int cycles = 0;
        // Steps of 2 stay on the left channel. A cycle is counted where the wave passes from below
        // 0 to 0 or above.
        for (int i = 2 * SampleRate * second; i < 2 * SampleRate * (second + 1); i += 2) {
            // This looks one frame past the second being counted, so the clip has to go on beyond
            // it, or at() throws.
            cycles += samples.at(i) < 0 && samples.at(i + 2) >= 0;
        }
        return cycles;
    };
    EXPECT_EQ(cyclesInSecond(0), 0);
    // Second 2 is the held part of A4, at 440 Hz. A#5 is 13 semitones higher, and 440 * 2^(13/12)
    // is about 932.
    EXPECT_NEAR(cyclesInSecond(2), 440, 1);
    EXPECT_NEAR(cyclesInSecond(3), 932, 2);
    EXPECT_THAT([this] { Beep("C4+H4"); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr("in place of \"H4\"")));
}

TEST_F(SynthesiserTest, TheMeterHearsACutButNotAWaveOrNoise) {
    // A frequency of 0 asks for noise in place of a sine. The seed is fixed, so the figures are
    // the same in each run.
    const auto tone = [](float frequency, float seconds, bool fade) {
        Samples samples;
        RandomSource random(3);
        const int frames = static_cast<int>(seconds * SampleRate);
        for (int i = 0; i < frames; ++i) {
            // Rises over the first 400 frames and falls over the last 400: frame 0 gives 0, frame
            // 200 a half, and from frame 400 the full height. Without the fade the sound is cut
            // off wherever the wave stands.
            const float envelope = fade ? std::min({1.f, i / 400.f, (frames - 1 - i) / 400.f}) : 1;
            const float sample =
                frequency > 0 ? std::sin(2 * Math::Pi * frequency * i / SampleRate) : random.Range(-1.f, 1.f);
            samples.insert(samples.end(), 2, 0.3f * envelope * sample);
        }
        return SoundMeter(samples);
    };
    EXPECT_LT(tone(440, 0.5f, true).WorstClick(), 1.5);
    EXPECT_LT(tone(0, 0.5f, true).WorstClick(), 2);
    // 441 * 0.50057 is about 220.75 cycles, so the sound stops three quarters through a cycle,
    // where the wave is furthest from 0.
    EXPECT_GT(tone(441, 0.50057f, false).WorstClick(), 10) << "stops at the top of a wave";
    EXPECT_NEAR(tone(440, 0.5f, true).Brightness(), 440, 5);
}

TEST_F(SynthesiserTest, EveryEffectIsCleanDistinctFitAndAsLoudAsItsRole) {
    std::vector<std::string> names;
    for (const Expected& expected : Effects) names.emplace_back(expected.name);
    // An assertion that stops the test, since the loop below looks each name up in the table.
    ASSERT_THAT(table["effects"].Keys(), testing::UnorderedElementsAreArray(names));
    std::map<Role, std::vector<float>> loudness;
    std::vector<std::pair<std::string_view, SoundMeter>> heard;
    for (const Expected& expected : Effects) {
        SCOPED_TRACE(expected.name);
        const Sound::Recipe recipe = Read(table["effects"][expected.name]);
        const Samples samples = Sound::Synthesise(recipe);
        const SoundMeter meter(samples);

        EXPECT_NEAR(meter.Seconds(), recipe.Seconds(), 0.001);
        EXPECT_NEAR(Sound::Loudness(samples), recipe.loudness, 0.5) << "too loud a peak holds it down";
        EXPECT_LE(meter.Peak(), HighestPeak);
        EXPECT_LT(meter.Edge(), 0.001);
        EXPECT_LT(meter.WorstClick(), WorstClick);
        loudness[expected.role].push_back(recipe.loudness);

        // The part that can be heard, not the whole clip, so a silent tail neither breaks the
        // limit for short sounds nor falls into the last third compared below.
        const double length = meter.AudibleSeconds();
        if (expected.role == Role::Tick || expected.role == Role::Shower) {
            EXPECT_LT(length, 0.3);
        }
        if (expected.character == Character::Bright) {
            EXPECT_GT(meter.Brightness(), 1500);
        }
        if (expected.character == Character::Rising) {
            // If 0.9 s can be heard, the brightness from 0.6 to 0.9 s must be more than 1.2 times
            // that from 0 to 0.3 s.
            EXPECT_GT(meter.Brightness(2 * length / 3, length), 1.2 * meter.Brightness(0, length / 3));
        }
        for (const auto& [name, other] : heard) EXPECT_GT(SoundMeter::Difference(meter, other), 0.2) << name;
        // Added only after the comparisons, or the effect would be compared with itself and differ
        // by 0. Each pair is thus tried once.
        heard.emplace_back(expected.name, meter);
    }

    // Within a few decibels of each other; a win above any button, and what comes in showers below any event.
    const auto [quietestEvent, loudestEvent] = std::ranges::minmax(loudness[Role::Event]);
    EXPECT_LE(loudestEvent - quietestEvent, 6);
    // The quietest win is set against the loudest tick: with a tick at -30, each win has to be
    // above -27.
    EXPECT_GT(std::ranges::min(loudness[Role::Win]), std::ranges::max(loudness[Role::Tick]) + 3);
    EXPECT_LT(std::ranges::max(loudness[Role::Shower]), quietestEvent);
    EXPECT_LT(std::ranges::max(loudness[Role::Tick]), quietestEvent);
}

TEST_F(SynthesiserTest, TheMusicPlaysUnderTheEffectsForHalfAMinuteAndLoopsWithoutASeam) {
    const Sound::Recipe recipe = Read(table["music"]);
    const Samples samples = Sound::Synthesise(recipe);
    // Told that the sound loops, the meter judges the step from the last sample to the first in
    // place of steps from and into silence.
    const SoundMeter meter(samples, true);
    EXPECT_GE(meter.Seconds(), 30);
    EXPECT_NEAR(Sound::Loudness(samples), recipe.loudness, 0.5);
    for (const Expected& effect : Effects) {
        // Showers are left out here, so one of them may be quieter than the music.
        if (effect.role != Role::Shower) {
            EXPECT_LT(recipe.loudness, table["effects"][effect.name].Float("loudness")) << effect.name;
        }
    }
    EXPECT_LE(meter.Peak(), HighestPeak);

    // Round the loop there is no step, and the beat goes on: the wait from the last onset to the first is one the
    // tune has within.
    EXPECT_LT(meter.WorstClick(), WorstClick);
    EXPECT_NE(meter.Edge(), 0) << "the last bar should ring on into the first";
    const std::vector<double> onsets = meter.Onsets();
    ASSERT_GT(onsets.size(), 30u);
    // The wait from the last onset, over the end, to the first. With onsets at 0.25 s and 31.5 s
    // in a loop of 32 s it is 0.25 + 32 - 31.5 = 0.75 s.
    const double acrossTheSeam = onsets.front() + meter.Seconds() - onsets.back();
    bool beatFits = false;
    for (std::size_t i = 1; i < onsets.size(); ++i) {
        // Onsets are found in steps of 10 ms, so 15 ms forgives a gap that is one step out.
        beatFits = beatFits || std::abs(onsets[i] - onsets[i - 1] - acrossTheSeam) < 0.015;
    }
    EXPECT_TRUE(beatFits) << acrossTheSeam << " s across the seam";

    // No stretch of it comes back before the end.
    const std::size_t frames = samples.size() / 2;
    // The sum of squares is what the tune gives when multiplied by itself unshifted, so dividing
    // by it puts an exact repeat at 1.
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    for (double lag = 0.5; lag < meter.Seconds(); lag += 0.5) {
        // The lag is doubled after rounding to whole frames, so left is always compared with left.
        // The modulo carries the shifted copy round the end, as the loop does. A tune that came
        // back after 8 s would reach nearly 1 at a lag of 8.
        const auto shift = 2 * static_cast<std::size_t>(lag * SampleRate);
        double alike = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) alike += samples[i] * samples[(i + shift) % (2 * frames)];
        EXPECT_LT(alike / energy, 0.5) << lag << " s on";
    }
}

TEST_F(SynthesiserTest, ALoopHearsAllThatRingsPastItsEndAtItsStart) {
    const std::string tracks = R"({"instrument": "bell", "step": 0.5, "notes": "C4 E4 G4 C5"},
                                  {"instrument": "shaker", "step": 0.0928798, "notes": "C4 C4 . C4"})";
    const auto looped = [&](const std::string& seconds) {
        return Sound::Synthesise(Read(Table::Parse(
            R"({"loudness": -20, "room": 0.3, "loopSeconds": )" + seconds + R"(, "tracks": [)" + tracks + "]}",
            "test")));
    };
    // A loopSeconds of 0 leaves the sound unfolded with all of its ring, which the loops below are
    // compared with.
    const Samples ring = looped("0");
    const struct {
        std::string_view what, seconds;
        std::size_t folds;
    } loops[] = {{"folded once", "1.5", 1}, {"folded many times", "0.1", 29}, {"longer than its notes", "3", 0}};
    for (const auto& [what, seconds, folds] : loops) {
        SCOPED_TRACE(what);
        const Samples loop = looped(std::string(seconds));
        ASSERT_EQ(loop.size(), 2 * static_cast<std::size_t>(std::lround(std::stof(std::string(seconds)) * SampleRate)));
        // Counts how often the ring passes the loop's end. A ring between 2.9 and 3 s does so 29
        // times at 0.1 s, once at 1.5 s and not at all at 3 s. Taking away 1 makes a ring that
        // just fills the loop count as 0.
        ASSERT_EQ((ring.size() - 1) / loop.size(), folds);
        Samples folded(loop.size());
        // The loop's size is even, so left lands on left and right on right however often the ring
        // goes round.
        for (std::size_t i = 0; i < ring.size(); ++i) folded[i % loop.size()] += ring[i];
        // The same but for its loudness, which is set once it is folded.
        double along = 0, square = 0;
        // Finds the one gain, along / square, that brings the folded ring closest to the loop by
        // least squares. If the loop were the folded ring at half height, the gain would be 0.5
        // and nothing would be left over.
        for (std::size_t i = 0; i < loop.size(); ++i) {
            along += loop[i] * folded[i];
            square += folded[i] * folded[i];
        }
        double worst = 0;
        for (std::size_t i = 0; i < loop.size(); ++i)
            worst = std::max(worst, std::abs(loop[i] - along / square * folded[i]));
        EXPECT_LT(worst, 1e-5);
    }
}

TEST_F(SynthesiserTest, AClipMadeAPieceAtATimeIsTheClipOfAllItsSamples) {
    // The music, an effect alike in both ears that ends in silence, and loops that end after their notes or fold a long
    // ring back onto themselves more than once.
    const std::string bell = R"({"instrument": "bell", "step": 0.5, "notes": "C4 E4 G4 C5"})";
    const Sound::Recipe recipes[] = {
        Read(table["music"]),
        Read(table["effects"]["SOUND COIN"]),
        Read(Table::Parse(R"({"loudness": -20, "room": 0.2, "loopSeconds": 3, "tracks": [)" + bell + "]}", "test")),
        Read(Table::Parse(R"({"loudness": -20, "room": 0.3, "loopSeconds": 0.1, "tracks": [)" + bell + "]}", "test")),
    };
    for (const Sound::Recipe& recipe : recipes) {
        const Samples whole = Sound::Synthesise(recipe);
        // The same recipe by two routes: packed from the finished samples, and made directly from
        // the recipe. The checks below hold the second to the first.
        const SqueezedSamples fromWhole(whole, Mixer::PackOne), inPieces = Sound::Squeezed(recipe);
        ASSERT_EQ(inPieces.Size(), whole.size());
        EXPECT_EQ(inPieces.Bytes(), fromWhole.Bytes());
        EXPECT_EQ(inPieces.SoundingSize(), fromWhole.SoundingSize());
        EXPECT_EQ(inPieces.IsMono(), fromWhole.IsMono());
        // Sized for the whole clip, so that playing it back covers any silence at the end too.
        PackedSamples played(whole.size());
        SqueezedSamples::Reader(inPieces).Read(played, false);
        // Exact equality: squeezing may lose nothing beyond what packing the samples already
        // rounds off.
        EXPECT_EQ(played, Mixer::Pack(whole));
    }
}

}  // namespace
