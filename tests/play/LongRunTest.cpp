#include "content/Kit.h"
#include "engine/scene/Scenes.h"
#include "framework/pools/PooledPrefabMonobehavior.h"
#include "support/PlayTest.h"

namespace {

using LongRun = PlayTest;

/// Pooled objects are left out: their number follows the longest level so far.
int CountTree(const Object& root) {
    if (root.Get<PooledPrefabMonobehavior>()) return 0;
    int count = 1;
    for (const Ref<Object>& child : root.Children()) count += CountTree(*child);
    return count;
}

/// Whatever else is alive goes with its level.
int CountLastingObjects() {
    int count = 0;
    for (const Ref<Object>& root : Scenes::KeptRoots()) count += CountTree(*root);
    return count;
}

TEST_F(LongRun, TwelveLevelsInOneRunLogNoErrorAndLeaveNothingBehind) {
    Play([](Session& game) {
        Bot bot(game);
        bot.Home();
        std::vector<int> counts{CountLastingObjects()};
        int newHighs = 0;
        while (game.State().level <= 12) {
            ASSERT_LT(counts.size(), 24u) << "stuck on level " << game.State().level;
            bot.Race();
            bot.Home();
            const int count = CountLastingObjects();
            newHighs += count > std::ranges::max(counts);
            counts.push_back(count);
        }
        // A few screens are built when they are first needed. A leak sets a record at nearly every level.
        EXPECT_LE(newHighs, 5) << testing::PrintToString(counts);
    });
}

TEST_F(LongRun, ALevelWonOverAndOverLeavesTheSameObjectsPooledOnesIncluded) {
    Play([](Session& game) {
        Bot bot(game);
        std::vector<int> counts;
        for (int round = 0; round < 5; ++round) {
            ASSERT_TRUE(bot.Race().won);
            game.Content().values.currentLevel->set_value(1);
            bot.Home();
            game.Wait(1);
            counts.push_back(game.State().objects);
        }
        // Pools grow to the most that was ever needed at once, which differs a little from race to race.
        EXPECT_LT(counts.back() - counts[1], 6) << testing::PrintToString(counts);
    });
}

}  // namespace
