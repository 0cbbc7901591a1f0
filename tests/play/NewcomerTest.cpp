// The first levels as a newcomer plays them, from a fresh start, with no purchase. The long form prints its figures.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/Kit.h"
#include "playtest/Newcomer.h"
#include "race/flow/GameManager.h"
#include "support/PlayTest.h"

namespace {

using Playtest::Newcomer;
using Playtest::RaceResult;
using Quorvane::Tarnhollow::GameManager;

class NewcomerTest : public PlayTest {
protected:
    struct Level {
        int number = 0;
        int tries = 0;  ///< to win it; 0 when all three were lost
        std::vector<std::string> stalls;
    };

    /// Plays from level 1 on, with three tries at each, and hands the levels to `judge`. A level lost three times is
    /// skipped.
    void PlayUpTo(int last, const std::function<void(const std::vector<Level>&)>& judge) {
        Play([&](Session& game) {
            std::vector<Level> levels;
            Newcomer newcomer(game);
            for (int number = 1; number <= last; ++number) {
                SCOPED_TRACE(fmt::format("level {}", number));
                Level& level = levels.emplace_back(Level{.number = number});
                for (int tries = 1; tries <= 3 && level.tries == 0; ++tries) {
                    newcomer.Home();
                    ASSERT_EQ(game.State().level, number);
                    const RaceResult race = newcomer.Race();
                    for (const std::string& stall : race.stalls)
                        level.stalls.push_back(fmt::format("{}: {}", tries, stall));
                    if (race.won) level.tries = tries;
                }
                if (level.tries == 0) {
                    game.Content().values.currentLevel->set_value(number + 1);
                    GameManager::instance->ReloadLevel();
                }
                fmt::print("{}\n", Describe(level));
            }
            Tally(levels);
            judge(levels);
        });
    }

    static std::string Describe(const Level& level) {
        return fmt::format("level {:2}: {} | {}", level.number,
                           level.tries > 0 ? fmt::format("won at try {}", level.tries) : "lost",
                           fmt::join(level.stalls, ", "));
    }

    static void Tally(const std::vector<Level>& levels) {
        int atOnce = 0, withinThree = 0;
        for (const Level& level : levels) {
            atOnce += level.tries == 1;
            withinThree += level.tries > 0;
        }
        fmt::print("won {} of {} at the first try, {} within three\n", atOnce, levels.size(), withinThree);
    }
};

TEST_F(NewcomerTest, WinsTheFirstLevelsAndIsNeverStuckAtTheSignWithTheStrokeItAsksFor) {
    PlayUpTo(4, [](const std::vector<Level>& levels) {
        for (int level = 1; level <= 3; ++level) EXPECT_GT(levels.at(level - 1).tries, 0) << "level " << level;
        // The fourth has the signs that ask for a small stroke, and the dash it draws on reading each gets through.
        const std::vector<std::string>& fourth = levels.at(3).stalls;
        EXPECT_FALSE(std::ranges::any_of(
            fourth, [](const std::string& stall) { return stall.find("TUNNEL with a dash") != std::string::npos; }));
    });
}

TEST_F(NewcomerTest, DISABLED_WinsTwentyFourOfTheFirstThirtyWithinThreeTries) {
    PlayUpTo(30, [](const std::vector<Level>& levels) {
        EXPECT_GE(std::ranges::count_if(levels, [](const Level& level) { return level.tries > 0; }), 24);
    });
}

}  // namespace
