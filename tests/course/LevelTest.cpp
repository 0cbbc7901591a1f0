/*
 * Builds short levels from table entries and checks what the finished course does. NewLevel turns
 * a list of portions into a Level, and Enter hands it a racer through Init, after which the rest
 * of the portions arrive as frames run. So a test runs frames before it looks at the finished
 * scene. The fixture counts the level's reports, and where a race would drive the course, the
 * tests move racers by hand and raise the kit's channels themselves.
 */
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Campaign.h"
#include "content/course/CollisionLayers.h"
#include "content/course/Destroyers.h"
#include "content/course/PortionCatalogue.h"
#include "content/race/Racers.h"
#include "course/endings/EndGameStadiumManager.h"
#include "course/level/CheckPoint.h"
#include "course/level/FinishingLine.h"
#include "course/level/Level.h"
#include "course/level/LevelInterfaceDrawer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/util/Layers.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"
#include "services/abtest/ABTestHandler.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

using namespace Quorvane::Tarnhollow;
using testing::ElementsAre;

class LevelTest : public EngineTest {
protected:
    LevelTest() {
        SetUpCollisionLayers();
        Physics::SetAutoSimulation(true);
    }

    Ref<Level> NewLevel(std::string_view portions) {
        // Doubled braces are literal ones to fmt. The text lands inside the JSON array as it is,
        // so names must bring their own quotes.
        const std::string entry = fmt::format(R"({{"name": "Test", "time": 1, "portions": [{}]}})", portions);
        return Instantiate(BuildLevel(kit, Table::Parse(entry, "test")));
    }

    /// Starts building the level round a racer that has no arms, and stays where it is put.
    Ref<PlayerBase> Enter(Ref<Level> level, bool player = true, Vec3 at = Vec3(0)) {
        const Racers& racers = kit.Get<Racers>();
        const auto racer = Instantiate(player ? Ref<PlayerBase>(racers.player) : Ref<PlayerBase>(racers.opponent));
        racer->DOUpdateSkin(nullptr, nullptr);
        level->Init(racer, at, kit.values.gameScale->value, 1, false, false, [this](Bounds) { ++reports; });
        return racer;
    }

    void Put(Ref<PlayerBase> racer, Vec3 at) {
        racer->Owner().SetPosition(at);
        RunFrames(2);
    }

    static std::vector<int> CheckpointsOf(Ref<Level> level) {
        std::vector<int> on;
        // Index 0 is the start portion, so the first one a test lists is 1.
        for (const auto& portion : level->levelPortionsInSceneList) {
            if (portion->checkPoint && portion->checkPoint->Owner().IsActive()) on.push_back(portion->portionIndex);
        }
        return on;
    }

    Kit kit;
    int reports = 0;
};

TEST_F(LevelTest, BuildsAPortionAFrameEachWhereTheLastOneEnded) {
    const Ref<Level> level = NewLevel(R"("flat", {"kind": "slope", "length": 10, "rise": 4}, "flat")");
    const Ref<PlayerBase> racer = Enter(level, true, {100, 0, 5});
    EXPECT_THAT(racer->Owner().Position(), IsNear({100, 2.1f, 5}));
    // Two portions stand as soon as Init returns. The others need frames, and the report comes
    // with the sixth, not the fifth.
    EXPECT_EQ(level->nbLevelPortions(), 2);
    EXPECT_EQ(level->GetPositionRatio(racer->Owner()), 0);
    RunFrames(5);
    EXPECT_EQ(reports, 0);
    RunFrames(1);
    EXPECT_EQ(reports, 1);

    EXPECT_THAT(level->finishingLine->Owner().Position(), IsNear({100 + level->LevelLength, 4, 5}));
    EXPECT_NEAR(level->gameOverPositionY, -4.47f, 0.05f);
    EXPECT_EQ(level->GetPortionFeatureAt({125, 0, 0})->value, "SLOPE");
    EXPECT_EQ(level->GetPortionFeatureAt({999, 0, 0})->value, "_START");
    Put(racer, {100 + level->LevelLength / 4, 9, 5});
    // The ratio is the way along x from the entry point over LevelLength, so a quarter of the
    // length gives 0.25 and the height of 9 changes nothing.
    EXPECT_NEAR(level->GetPositionRatio(racer->Owner()), 0.25f, 1e-4);
}

TEST_F(LevelTest, EachPortionWakesInItsPlaceSoTheStandsItLaysOutStandAtTheFinish) {
    // Once the flags are in, every level ends at the jump, which lays out its stands as it wakes. Nothing here moves
    // them after that, as the race does once both courses are built.
    ABTestHandler::isInit = true;
    const Ref<Level> level = NewLevel(R"("flat", "flat", "flat")");
    Enter(level, true, {100, 0, 5});
    RunFrames(6);
    // The flag is static and would leak into later tests. It goes back before the ASSERT, which
    // may leave the test early.
    ABTestHandler::isInit = false;

    const Ref<EndGameStadiumManager> stadium = EndGameStadiumManager::Instance;
    ASSERT_TRUE(stadium);
    EXPECT_GE(stadium->Owner().Position().x, level->FinishLineX());
}

TEST_F(LevelTest, KeepsEveryOtherCheckpointButNoneJustBeforeTheEnd) {
    // Every other checkpoint is counted back from the end: four slopes keep 4 and 2, five keep 5,
    // 3 and 1. A last portion of only 12 loses its checkpoint, and 3 does not take its place,
    // which leaves 2.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"("slope", "slope", "slope", "slope")", {2, 4}},
        {R"("slope", "slope", "slope", "slope", "slope")", {1, 3, 5}},
        {R"("slope", "slope", "slope", {"kind": "flat", "length": 12})", {2}},
    };
    for (const auto& [portions, expected] : cases) {
        const Ref<Level> level = NewLevel(portions);
        Enter(level);
        RunFrames(10);
        EXPECT_EQ(CheckpointsOf(level), expected) << portions;
    }
}

TEST_F(LevelTest, ALevelWithNoCheckpointStillReports) {
    const Ref<Level> level = NewLevel(R"("start", "start", "start")");
    // Start and end included, the list has five entries. The empty one is passed over, so four
    // portions stand.
    level->levelPortionPrefabsList[2] = nullptr;
    Enter(level);
    RunFrames(10);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(level->nbLevelPortions(), 4);
}

TEST_F(LevelTest, TheDoorGoesInTheSecondHalfButNeverAfterAHole) {
    const Ref<LevelPortion> door = kit.Get<PortionCatalogue>().Plain("tunnel");
    // The five entries leave slot 2 as the one choice, and here it comes right after the hole in
    // slot 1. Below, the hole sits in slot 2 itself, behind a flat, and the door may take that
    // slot.
    EXPECT_EQ(NewLevel(R"("hole", "flat", "flat")")->AddPortionsToLevelAtRandomPos(door), -1);

    const Ref<Level> level = NewLevel(R"("flat", "hole", "flat")");
    EXPECT_EQ(level->AddPortionsToLevelAtRandomPos(door), 2);
    EXPECT_EQ(level->levelPortionPrefabsList.at(2), door);
    level->levelPortionPrefabsList.resize(4);
    EXPECT_EQ(level->AddPortionsToLevelAtRandomPos(door), -1);
}

TEST_F(LevelTest, HandCorrectionsSurviveARebuildUntilAPortionIsAdded) {
    const Ref<Level> level = NewLevel(R"("flat", "flat", "flat")");
    // Looked up afresh at each call, because a rebuild may replace the objects.
    const auto third = [&]() -> Object& { return level->levelPortionsInSceneList.at(2)->Owner(); };
    level->Build(true);
    third().SetLocalPosition(third().LocalPosition() + Math::Up);
    level->Reset();
    EXPECT_EQ(third().LocalPosition().y, 1);

    level->AddPortionsToLevel(kit.Get<PortionCatalogue>().Plain("flat"));
    level->Build(true);
    EXPECT_EQ(third().LocalPosition().y, 0);
}

TEST_F(LevelTest, ACheckpointAndTheLineAnswerOnlyToTheirOwnRacerAndOnlyOnce) {
    const Ref<Level> level = NewLevel(R"("flat", "flat", "flat")");
    const Ref<PlayerBase> player = Enter(level);
    const Ref<PlayerBase> opponent = Enter(NewLevel(R"("flat", "flat", "flat")"), false, {0, 0, 5});
    std::vector<bool> crossings;
    AddListener(Object::Create("Listener"), kit.channels.enteringFinishLine).Subscribe([&](bool isPlayer) {
        crossings.push_back(isPlayer);
    });
    RunFrames(10);

    const Ref<CheckPoint> checkpoint = level->levelPortionsInSceneList[1]->checkPoint;
    const Vec3 place = checkpoint->Owner().Position();
    Put(opponent, place + Math::Up);
    EXPECT_FALSE(checkpoint->isActive);
    Put(player, place + Math::Up);
    EXPECT_NEAR(player->lastCheckPoint->value.x, place.x, 1e-4);

    Put(player, level->finishingLine->Owner().Position());
    kit.channels.runningFrame->Raise();
    EXPECT_THAT(crossings, testing::IsEmpty());
    // Standing right on the line does not count as a crossing, but one unit past it does. The
    // second raise shows that it is announced once.
    Put(player, player->Owner().Position() + Math::Right);
    kit.channels.runningFrame->Raise();
    kit.channels.runningFrame->Raise();
    EXPECT_THAT(crossings, ElementsAre(true));
    EXPECT_TRUE(player->finishedFirst);
}

TEST_F(LevelTest, TheCourseIsClearedAwayOnlyBehindTheSlowerRacer) {
    const Ref<Level> level = NewLevel(R"("flat", "flat", "flat")");
    const Ref<PlayerBase> racer = Enter(level);
    const auto standing = [&] { return level->Owner().GetAllInChildren<LevelPortion>().size(); };
    AddDestroyers(kit, nullptr);
    RunFrames(10);
    kit.channels.racersCreated->Raise(racer->Owner(), Object::Create("Opponent"));

    kit.channels.playerReachedCheckpoint->Raise({45, 0, 0});
    RunSeconds(4);
    EXPECT_EQ(standing(), 5u);
    // The slower racer sets the limit: 32, not the player's 45, and two of the five portions go.
    // The later 1 must not pull the limit back.
    kit.channels.opponentReachedCheckpoint->Raise({32, 0, 0});
    kit.channels.opponentReachedCheckpoint->Raise({1, 0, 0});
    RunSeconds(4);
    EXPECT_EQ(standing(), 3u);
    // The racer still stands at the start, inside the cleared stretch, and must be spared.
    EXPECT_TRUE(racer->Owner().IsActive());
}

TEST_F(LevelTest, TheDesignersLabelNamesTheLevelAndItsItems) {
    const Ref<Level> level = NewLevel(R"("hole", "flat", "mountain")");
    LevelInterfaceDrawer entry{.level = level, .index = 7, .lengthByPortion = 12.9f, .items = level->allItems};
    // The index is padded to three digits and 12.9 is cut to 12, not rounded. The flat brings no
    // item, and an empty list drops the ITEMS part altogether.
    EXPECT_EQ(entry.Name(), "Level 007 (Test) [12 meters] - ITEMS{HOLE,MOUNTAIN}");
    entry.isBonusLevel = true;
    entry.items.clear();
    const std::string stars(40, '*');
    EXPECT_EQ(entry.Name(), stars + " Level 007 (Test) [12 meters] IS BONUS LEVEL " + stars);
}

}  // namespace
