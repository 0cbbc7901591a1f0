#include <numeric>

#include <gmock/gmock.h>

#include "content/sound/Synthesiser.h"
#include "engine/storage/Table.h"

namespace {

class SynthesiserTest : public testing::Test {
protected:
    Sound::Recipe Read(const Table& recipe) const { return Sound::ReadRecipe(recipe, instruments); }
    Sound::Recipe Beep(const std::string& notes) const {
        const std::string track = R"({"instrument": "beep", "step": 1, "notes": ")" + notes + "\"}";
        return Read(Table::Parse(R"({"loudness": -20, "tracks": [)" + track + "]}", "test"));
    }

    const Table table = Table::Load("data/sounds.json");
    const Sound::Instruments instruments = Sound::ReadInstruments(table["instruments"]);
};

TEST_F(SynthesiserTest, NotesSoundAtTheirPitchAndTimeAndAWrongOneIsNamed) {
    const Samples samples = Sound::Synthesise(Beep(". | A4 - A#5"));
    const auto cyclesInSecond = [&samples](int second) {
        int cycles = 0;
        for (int i = 2 * SampleRate * second; i < 2 * SampleRate * (second + 1); i += 2) {
            cycles += samples.at(i) < 0 && samples.at(i + 2) >= 0;
        }
        return cycles;
    };
    EXPECT_EQ(cyclesInSecond(0), 0);
    EXPECT_NEAR(cyclesInSecond(2), 440, 1);
    EXPECT_NEAR(cyclesInSecond(3), 932, 2);
    EXPECT_THAT([this] { Beep("C4+H4"); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr("in place of \"H4\"")));
}

TEST_F(SynthesiserTest, EveryEffectIsAsLoudAndLongAsItSaysAndNeitherClipsNorClicks) {
    std::set<Samples> distinct;
    for (const std::string& name : table["effects"].Keys()) {
        SCOPED_TRACE(name);
        const Sound::Recipe recipe = Read(table["effects"][name]);
        const Samples samples = Sound::Synthesise(recipe);

        EXPECT_NEAR(samples.size() / 2.0 / SampleRate, recipe.Seconds(), 0.001);
        EXPECT_NEAR(Sound::Loudness(samples), recipe.loudness, 0.5);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9f; }));
        EXPECT_NEAR(samples.front(), 0, 0.001);
        EXPECT_NEAR(samples.back(), 0, 0.001);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.003);
        EXPECT_TRUE(distinct.insert(samples).second);
    }
    EXPECT_GE(distinct.size(), 22u);
}

TEST_F(SynthesiserTest, TheMusicLoopsWithoutASeam) {
    const Sound::Recipe recipe = Read(table["music"]);
    const Samples samples = Sound::Synthesise(recipe);
    EXPECT_GE(samples.size(), 2u * SampleRate * 30);
    EXPECT_NEAR(Sound::Loudness(samples), recipe.loudness, 0.5);

    // The first sample is where the slope of the last ones leads.
    const std::size_t last = samples.size() - 2;
    EXPECT_NEAR(samples[0], 2 * samples[last] - samples[last - 2], 0.001);
    EXPECT_NE(samples[0], 0) << "the last bar should ring on into the first";
    for (const Sound::Track& track : recipe.tracks) EXPECT_LT(track.notes.back().start, recipe.loopSeconds);
}

}  // namespace
