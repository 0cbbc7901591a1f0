// The hundred levels, played. What is too slow for every run is disabled: add --gtest_also_run_disabled_tests.

#include <fmt/format.h>

#include "content/Kit.h"
#include "course/level/Level.h"
#include "engine/storage/Table.h"
#include "framework/levels/LevelDatasSOBase.h"
#include "interface/rewards/RewardManager.h"
#include "race/flow/GameManager.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "race/keys/KeyCollectable.h"
#include "race/racer/Player.h"
#include "support/PlayTest.h"

namespace {

using namespace Playtest;
using Quorvane::Tarnhollow::GameManager;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int LastLevel = 100;
/// Balances of wins and losses that put the opponent at its fastest and at its slowest.
constexpr int WinningStreak = -4, LosingStreak = 4;

bool IsBonus(int level) { return level % 5 == 0; }

/// Twenty levels on end, from the parameter on, through every screen between them.
class Chapter : public PlayTest, public testing::WithParamInterface<int> {
protected:
    // Must equal the step of the Range that instantiates Chapter, or levels would be skipped or
    // played twice.
    static constexpr int Length = 20;

    /// Returns how many races it took.
    static int Win(Session& game, int level) {
        // Returns the number of the try that won, from 1 to 3. A third loss throws, because the
        // chapter cannot go on from a level that was not passed.
        for (int tries = 1; tries <= 3; ++tries) {
            Bot(game).Start();
            // Looked up before the race, while the key is still on the course. It is null on a
            // level without one, and then the key count must not change.
            const Ref<KeyCollectable> key = Object::FindFirst<KeyCollectable>();
            const auto keys = MorvekPackages::Tech::ChestRoom::ChestRoomKeysManager::Instance();
            const int keysBefore = keys->CurrentKeys();

            const RaceResult race = Bot(game).Race();
            if (race.won) {
                // The reference time bounds the race on both sides: for 20 seconds, the bot must
                // take between 14 and 40.
                const float reference = GameManager::instance->level->levelDatas->TIME_FOR_THIS_LEVEL;
                EXPECT_THAT(race.chrono, AllOf(Ge(reference * 0.7f), Le(reference * 1.5f + 10)))
                    << "run tools/time-levels";
                EXPECT_THAT(RewardManager::instance->coinsEarned(), IsBonus(level) ? Between(41, 120) : Between(8, 40));
                EXPECT_EQ(keys->CurrentKeys(), keysBefore + (key ? 1 : 0)) << "the key was out of reach";
            }
            // Goes home after a loss as well as after a win, so the next try or the next level
            // begins from the same screen.
            Bot(game).Home();
            if (race.won) return tries;
        }
        throw Failure(fmt::format("level {} was lost three times", level));
    }

    static testing::Matcher<int> Between(int least, int most) { return AllOf(Ge(least), Le(most)); }
};

TEST_P(Chapter, TheBotWinsFourInFiveAtOnceAndAllWithinThreeTries) {
    // The first chapter begins with an even balance, like a new player. The later ones begin as if
    // after a winning streak, against the fastest opponent.
    Save({.level = GetParam(), .winLossBalance = GetParam() == 1 ? 0 : WinningStreak});
    Play([](Session& game) {
        std::vector<int> retried;
        for (int level = GetParam(); level < GetParam() + Length; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level));
            // Each level builds on the last: if a win did not move the game on by one, the rest of
            // the chapter would test the wrong levels.
            ASSERT_EQ(game.State().level, level);
            if (Win(game, level) > 1) retried.push_back(level);
        }
        fmt::print("retried: {}\n", fmt::join(retried, " "));
        // With twenty levels, at most four may need more than one try.
        EXPECT_LE(std::ssize(retried), Length / 5);
    });
}

// Gives the chapters 1, 21, 41, 61 and 81, which together cover levels 1 to 100.
INSTANTIATE_TEST_SUITE_P(From, Chapter, testing::Range(1, LastLevel, 20), testing::PrintToStringParamName());

// Points at one of the Strokes constants and does not own it. OneStroke also compares this address
// to pick out the Stub.
struct Habit {
    const char* name;
    const Shape* stroke;
};

// googletest finds this by its name and signature. PrintToStringParamName then ends the test names
// in words such as Scythe.
void PrintTo(const Habit& habit, std::ostream* out) { *out << habit.name; }

/// A player who knows one stroke, against the opponent at its slowest.
class OneStroke : public PlayTest, public testing::WithParamInterface<Habit> {
protected:
    // Each call starts a fresh profile, so an earlier result cannot shift the opponent's speed for
    // the next level.
    bool Wins(int level) {
        StartAfresh({.level = level, .winLossBalance = LosingStreak});
        return "won" ==
               PlayAndReport([](Session& game) { return Bot(game).Race(GetParam().stroke).won ? "won" : "not"; });
    }

    // Bonus levels are left out of the count. A stride of 7 visits 13 levels from 11 to 95, of
    // which 25, 60 and 95 are bonus. That leaves 10 races, of which 2 may be won. The Stub may win
    // none.
    void ExpectFewWinsAfterLevelTen(int stride) {
        std::size_t races = 0;
        std::vector<int> won;
        for (int level = 11; level <= LastLevel; level += stride) {
            if (IsBonus(level)) continue;
            ++races;
            if (Wins(level)) won.push_back(level);
        }
        fmt::print("won {} of {}: {}\n", won.size(), races, fmt::join(won, " "));
        EXPECT_LE(won.size(), GetParam().stroke == &Strokes::Stub ? 0 : races / 5);
    }
};

TEST_P(OneStroke, FinishesTheFirstLevel) { EXPECT_TRUE(Wins(1)); }
TEST_P(OneStroke, WinsAtMostAFifthOfASampleOfRaces) { ExpectFewWinsAfterLevelTen(7); }
// A stride of 1 gives 72 races once the 18 bonus levels are left out, so up to 14 may be won.
TEST_P(OneStroke, DISABLED_WinsAtMostAFifthOfAllRaces) { ExpectFewWinsAfterLevelTen(1); }

INSTANTIATE_TEST_SUITE_P(Always, OneStroke,
                         testing::Values(Habit{"Scythe", &Strokes::Scythe}, Habit{"Sabre", &Strokes::Sabre},
                                         Habit{"Pole", &Strokes::Pole}, Habit{"Bow", &Strokes::Bow},
                                         Habit{"Curl", &Strokes::Curl}, Habit{"Stub", &Strokes::Stub}),
                         testing::PrintToStringParamName());

/// The parameter turns every A/B flag on.
class BeyondTheLastLevel : public PlayTest, public testing::WithParamInterface<bool> {
protected:
    /// `race` gets each level with its card open, and must leave it on the way to the next home screen.
    void VisitEvery(int stride, const std::function<void(Session&)>& race) {
        // The flags go into options before Play, so the session starts with them. Their names come
        // from the data file, so a flag added there is covered without a change here.
        if (GetParam()) {
            for (const std::string& flag : Table::Load("data/flags.json").Keys()) options.flags[flag] = true;
        }
        Save({.level = LastLevel + 1, .winLossBalance = 0});
        Play([&](Session& game) {
            for (int level = LastLevel + 1; level <= 300; level += stride) {
                SCOPED_TRACE(fmt::format("level {}", level));
                Bot(game).Start();
                ASSERT_EQ(GameManager::instance->currentLevel, level);
                EXPECT_EQ(GameManager::instance->level->isBonusLevel, IsBonus(level));
                race(game);
                // Sets the next level outright, whatever the race did to it, so a loss does not
                // stop the walk. It must follow the race, which may itself change the level, and
                // precede Home.
                game.Content().values.currentLevel->set_value(level + stride);
                Bot(game).Home();
            }
        });
    }
};

TEST_P(BeyondTheLastLevel, ASampleOfLevelsTo300IsRacedToAResult) {
    // Ten levels, from 101 to 299 in steps of 22, with 145 and 255 as bonus levels. The result
    // itself is ignored.
    VisitEvery(22, [](Session& game) { Bot(game).Race(); });
}

TEST_P(BeyondTheLastLevel, DISABLED_EveryLevelTo300LoadsAndGetsUnderWay) {
    VisitEvery(1, [](Session& game) {
        game.Wait(0.5);
        game.Stroke(Strokes::Trace(Strokes::Sabre));
        EXPECT_TRUE(game.WaitFor(15, [] { return GameManager::instance->player->Owner().Position().x > 8; }));
        // Leaves the race unfinished once the climber is past 8 units, as VisitEvery asks of its
        // callback.
        GameManager::instance->ReloadLevel();
    });
}

INSTANTIATE_TEST_SUITE_P(EveryFlagOn, BeyondTheLastLevel, testing::Bool(), testing::PrintToStringParamName());

}  // namespace
