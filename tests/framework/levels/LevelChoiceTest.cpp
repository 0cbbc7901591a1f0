/*
 * Checks which level is handed out for a level number, and that a saved number below one is
 * repaired. Levels are templates named by one character, so twenty choices in a row read as a
 * string in which a bonus, a wrap or a shift shows by its position. The fixture fills a list
 * inside the manager, and the tests then change one rule and read the string again.
 */
#include "content/NewAsset.h"
#include "engine/storage/Preferences.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/levels/LevelManagerInterface.h"
#include "support/EngineTest.h"

namespace {

using namespace Quorvane::Internal::Settings;

class LevelChoiceTest : public EngineTest {
protected:
    LevelChoiceTest() {
        manager->levelBonusFrequency = NewValue("Frequency", 5);
        list.levels = Levels("0123456789");
    }

    static std::vector<Ref<LevelInterface>> Levels(std::string_view names) {
        std::vector<Ref<LevelInterface>> levels;
        for (const char name : names) levels.push_back(Object::CreateTemplate({name})->Add<LevelInterface>());
        return levels;
    }

    std::string FirstTwenty() {
        std::string names;
        for (int level = 1; level <= 20; ++level) names += manager->GetLevel(level, "list")->Owner().name;
        return names;
    }

    Ref<LevelManagerInterface> manager = NewAsset("Levels");
    // This refers to the entry inside the manager, so changes made through it are seen by
    // GetLevel. It needs the manager to be declared first.
    LEVELS& list = manager->dicLevels["list"];
};

TEST_F(LevelChoiceTest, EveryFifthLevelIsABonusAndBothListsWrap) {
    list.levelBonus = Levels("abc");
    // Levels 5, 10, 15 and 20 give a, b, c and a again. Bonuses use up no ordinary level: level 6
    // gives 4, and level 13 wraps to 0.
    EXPECT_EQ(FirstTwenty(), "0123a4567b8901c2345a");
    EXPECT_EQ(manager->lastLevelPlayed, list.levelBonus[0]);
    EXPECT_THROW(manager->GetLevel(1, "no such list"), std::out_of_range);
}

TEST_F(LevelChoiceTest, TheRestartLevelShiftsTheSecondRound) {
    manager->restartListAtLevel = 3;
    // Level 10 ends the first round with 9, and level 11 goes on at the third entry, 2. After the
    // next 9 the list runs from 0 again. Without bonus levels the frequency of 5 has no effect.
    EXPECT_EQ(FirstTwenty(), "01234567892345678901");
}

TEST_F(LevelChoiceTest, BonusLevelsCanBeStrippedFromTheOrdinaryList) {
    list.levels[1]->isBonusLevel = true;
    manager->INIT();
    EXPECT_THAT(FirstTwenty(), testing::StartsWith("0123"));
    manager->noBonusLevel = true;
    // The stripping happens in INIT, so the flag needs a second call. Level 2 then gives 2, as the
    // marked 1 is gone.
    manager->INIT();
    EXPECT_THAT(FirstTwenty(), testing::StartsWith("0234"));
}

TEST_F(LevelChoiceTest, ASavedLevelBelowOneIsRepairedOnDisk) {
    const Ref<CurrentLevel> saved = NewAsset("Saved");
    saved->m_currentLevel = NewAsset("CurrentLevel");
    saved->m_currentLevel->set_value(-3);
    EXPECT_EQ(saved->currentLevel(), 1);

    Preferences::Unload();
    EXPECT_EQ(saved->m_currentLevel->value(), 1);
    // Going from 2 back to 1 shows that a lower number may be saved, as long as it is at least 1.
    for (const int level : {2, 1}) {
        saved->set_currentLevel(level);
        EXPECT_EQ(saved->m_currentLevel->value(), level);
    }
}

}  // namespace
