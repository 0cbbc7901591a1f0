/*
 * Walks the first hundred levels of the campaign's lists and checks their mix: how much the
 * courses differ, how many are bonus levels, how long they last and how far apart new items
 * arrive. The levels are only read through the kit and never played.
 */
#include "content/Kit.h"
#include "content/course/Campaign.h"
#include "framework/levels/LevelDatasSOBase.h"
#include "support/EngineTest.h"

namespace {

class CampaignTest : public EngineTest {
protected:
    // Level numbers start at 1, so index 0 holds level 1. The result stays in number order, which
    // the test of arrivals relies on.
    std::vector<Ref<Level>> Levels(const std::string& list = "NEW LEVEL BONUS") {
        std::vector<Ref<Level>> levels;
        for (int number = 1; number <= 100; ++number) {
            levels.push_back(kit.Get<Campaign>().manager->GetLevel(number, list).As<Level>());
        }
        return levels;
    }

    Kit kit;
};

TEST_F(CampaignTest, AHundredDifferentLevelsShowEveryFeature) {
    // A set keeps one of each equal entry, so a single course used twice would leave 99 here.
    std::set<Level::Portions> courses;
    std::set<Ref<LevelPortion>> portions;
    std::set<std::string> features;
    int bonuses = 0;
    for (const Ref<Level>& level : Levels()) {
        courses.insert(level->levelPortionPrefabsList);
        bonuses += level->isBonusLevel;
        for (const Ref<LevelPortion>& portion : level->levelPortionPrefabsList) {
            portions.insert(portion);
            features.insert(portion->PORTION_FEATURE->value);
        }
        const float seconds = level->levelDatas->TIME_FOR_THIS_LEVEL;
        EXPECT_TRUE(seconds >= 15 && seconds <= 45) << level->Owner().name << " takes " << seconds;
    }
    EXPECT_EQ(courses.size(), 100u);
    EXPECT_EQ(bonuses, 20);
    EXPECT_GE(portions.size(), 60u);
    EXPECT_EQ(features.size(), 13u);
}

/// The new-item panel shows one kind a level, and only where there is an opponent.
TEST_F(CampaignTest, InEveryListEachItemArrivesAloneInARaceAndSoonAfterTheLast) {
    for (const char* list : {"NEW LEVEL BONUS", "LEVEL_VARIATIONS", "LEVEL_VAR_2"}) {
        std::set<ITEM_TYPE> met;
        // The gap to each arrival is measured from the one before, and the first from level 1.
        // Arrivals at levels 4 and 7 give gaps of 3 and 3; up to 4 is allowed for the first two
        // kinds, and 3 after that.
        int number = 0, lastArrival = 1;
        for (const Ref<Level>& level : Levels(list)) {
            SCOPED_TRACE(std::string(list) + ": " + level->Owner().name);
            ++number;
            const std::size_t metBefore = met.size();
            for (const auto& item : level->allItems) met.insert(item->itemType);
            // Kinds met before do not enlarge the set, so a level with nothing new is passed over
            // and its number just widens the gap.
            if (met.size() == metBefore) continue;
            EXPECT_EQ(met.size(), metBefore + 1);
            EXPECT_FALSE(number == 1 || level->isBonusLevel);
            // Walls and tunnels, which have no panel, fill the first gap.
            EXPECT_LE(number - std::exchange(lastArrival, number), met.size() <= 2 ? 4 : 3);
        }
        EXPECT_EQ(met.size(), 25u) << list;
    }
}

}  // namespace
