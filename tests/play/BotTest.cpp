#include <fmt/format.h>

#include "content/Kit.h"
#include "support/PlayTest.h"

namespace {

using BotTest = PlayTest;

TEST_F(BotTest, ItWinsItsWayThroughTheFirstTenLevels) {
    Play([](Session& game) {
        // Each win makes the opponent faster, so it may need a second try.
        for (int races = 0; game.State().level <= 10; ++races) {
            ASSERT_LT(races, 14);
            Bot(game).Home();
            const int level = game.State().level;
            const Playtest::RaceResult result = Bot(game).Race();
            EXPECT_EQ(game.State().level, result.won ? level + 1 : level);
            EXPECT_LT(result.seconds, 60) << "level " << level;
        }
    });
}

TEST_F(BotTest, TheSameSeedGivesTheSameRace) {
    options.dataFolder.clear();
    const auto race = [&](std::uint64_t seed) {
        options.seed = seed;
        return PlayAndReport([](Session& game) {
            game.Content().values.currentLevel->set_value(3);
            Bot(game).Race();
            const Playtest::GameState end = game.State();
            return fmt::format("{} {:a} {:a} {:a} {:a}", end.frame, end.player.value().x, end.player.value().y,
                               end.opponent.value().x, end.opponent.value().y);
        });
    };
    const std::string first = race(7);
    EXPECT_EQ(race(7), first);
    EXPECT_NE(race(8), first);
}

}  // namespace
