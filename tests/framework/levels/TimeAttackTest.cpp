/*
 * Feeds finishing times to one level record and checks the rank reported, the best time kept and
 * the analytics sent. Finish passes a time in and returns the text that the listener composed
 * during the call. Targets once met stay met, so the order of the runs within a test matters.
 */
#include "content/Listen.h"
#include "content/NewAsset.h"
#include "framework/levels/LevelDatasSOBase.h"
#include "platform/Analytics.h"
#include "platform/Journal.h"
#include "support/EngineTest.h"

namespace {

class TimeAttackTest : public EngineTest {
protected:
    TimeAttackTest() {
        data->TIME_FOR_THIS_LEVEL = 20;
        data->OnNewChronoBestTime = NewAsset("BestTime");
        data->OnLevelChronoModeCompleted = NewAsset("Completed");
        AddListener(Object::Create("Popup"), data->OnNewChronoBestTime).Bind([this](int seconds, bool met, int rank) {
            result = fmt::format("{} s, rank {}{}", seconds, rank, met ? ", new" : "");
        });
    }

    std::string Finish(float seconds, bool againstTheClock = true) {
        data->UpdatePlayerTimeChronoOnLevelCompleted(seconds, againstTheClock);
        // Emptying the result means that a run which raises nothing returns an empty text, not
        // that of the run before.
        return std::exchange(result, "");
    }

    Ref<LevelDatasSOBase> data = NewAsset("Level7");
    std::string result;
};

TEST_F(TimeAttackTest, EachTargetIsNewOnceAndTheQuickestTimeIsKept) {
    EXPECT_EQ(Finish(5, false), "");
    // The fraction is dropped, so 30.9 is reported as 30. Against a level time of 20, a run of 22
    // reaches rank 2 and one of 18 reaches rank 3. The 21 is quicker than 22 but meets no further
    // target, so it is not new.
    EXPECT_EQ(Finish(30.9f), "30 s, rank 1");
    EXPECT_EQ(Finish(22), "22 s, rank 2, new");
    EXPECT_EQ(Finish(21), "21 s, rank 2");
    EXPECT_EQ(Finish(18), "18 s, rank 3, new");
    EXPECT_EQ(Finish(40), "40 s, rank 1");
    EXPECT_EQ(data->PLAYER_BEST_TIME_FOR_THIS_LEVEL(), 18);
    EXPECT_TRUE(PreferenceCodec::GetBool("Level7_target3_succeeded"));
}

TEST_F(TimeAttackTest, AFirstRunAtTheTopRankMeetsBothTargets) {
    using testing::HasSubstr;
    Analytics::Initialize();
    // This clears earlier entries, so the list below holds just the two runs.
    Journal::Take();
    Finish(10);
    // The first run jumps straight to the top rank and reports two targets; the same time again
    // meets none and is logged as a replay for nothing.
    Finish(10);
    EXPECT_THAT(Journal::Take(Journal::Kind::Analytics),
                testing::ElementsAre(HasSubstr("ChronoModeTime"), HasSubstr("ChronoTargetTimeDone"),
                                     HasSubstr("ChronoTargetTimeDone"), HasSubstr("ChronoModeDone"),
                                     HasSubstr("ChronoModeTime"), HasSubstr("ReplayChronoForNothing"),
                                     HasSubstr("ChronoModeDone")));
}

}  // namespace
