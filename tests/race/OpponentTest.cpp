/*
 * Runs the opponent beside the player, ahead of it and far behind it, with its recorded arm shapes
 * switched on or off. An A/B flag makes that choice and is set before the track is laid; the
 * parametrised suite runs its tests once for each setting. The opponent reacts to where the player
 * is, so tests of its own pace move the player along with it. Level and win-loss balance are set
 * before Lay too.
 */
#include <climits>

#include "content/race/Arms.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "geometry/spline/Spline.h"
#include "race/arms/Arm.h"
#include "race/arms/ArmShape.h"
#include "services/abtest/ABTestHandler.h"
#include "support/TrackTest.h"

namespace {

class OpponentTest : public TrackTest {
protected:
    void UseRecordedShapes(bool on) {
        const Ref<Object> root = Object::Create("Flags");
        root->SetActive(false);
        // The flag has to hold over the several tracks that one test may lay.
        root->KeepAcrossScenes();
        ABTestHandler::instance = kit.flags.AddHandler(root);
        ABTestHandler::instance->_ABT_150_ARMS_FOR_OPPONENT->value = on;
    }

    /// Holds the frozen player level with it, so that it neither waits nor is helped along.
    bool RunBeside(double seconds, const std::function<bool()>& done) {
        return RunUntil(seconds, [&] {
            // The player is moved at each check and before done() is asked, because the opponent
            // has moved on since the last one.
            player->Owner().SetPosition({X(opponent), 12, 0});
            return done();
        });
    }
};

class EitherKindOfShapes : public OpponentTest, public testing::WithParamInterface<bool> {
protected:
    EitherKindOfShapes() { UseRecordedShapes(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Recorded, EitherKindOfShapes, testing::Bool());

TEST_P(EitherKindOfShapes, ItClimbsAndCrawlsUnderItsOwnPowerAtAnyLevel) {
    for (const int level : {2, 11, 101}) {
        kit.values.currentLevel->set_value(level);
        Lay(R"("mountain", "wall", "tunnel", "stairs")", true);
        EXPECT_TRUE(RunBeside(40, [&] { return X(opponent) > EndOf(4); }))
            << "level " << level << " at " << X(opponent);
    }
}

TEST_P(EitherKindOfShapes, AFallenOneRecoversOnceItIsNotFarAhead) {
    Lay(R"({"kind": "flat", "length": 60})", true);
    // Falls at every stage of an arm change.
    for (int frames = 1; frames < 30; frames += 2) {
        RunFrames(frames);
        opponent->RespawnPlayer();
        ASSERT_TRUE(RunBeside(1, [&] { return opponent->GetArmsLength() > 0; })) << frames;
    }

    opponent->UpdateLastCheckPoint({30, 0, 4}, false);
    opponent->Owner().SetPosition({30, -50, 4});
    // The player is left behind here, so the opponent must stay frozen at its checkpoint;
    // RunBeside then brings the player level, which lets it go.
    RunSeconds(3);
    EXPECT_TRUE(opponent->rigidBody->IsKinematic());
    EXPECT_TRUE(RunBeside(4, [&] { return X(opponent) > 34; }));
}

TEST_P(EitherKindOfShapes, ItsArmsNeverBlinkOutAsItChangesThem) {
    Lay(R"({"kind": "flat", "length": 60})", true);
    // Before the first arms have grown no tile is drawn either, and the search below would stop at
    // once.
    ASSERT_TRUE(RunBeside(3, [&] { return opponent->GetArmsLength() > 0; }));
    // A tile object can exist with an empty mesh, so the triangles decide whether it shows.
    const auto isDrawn = [](const Ref<MeshRenderer>& tile) { return !tile->mesh->triangles.empty(); };
    EXPECT_FALSE(RunBeside(4, [&] {
        return std::ranges::none_of(opponent->arm->rightArmParent->GetAllInChildren<MeshRenderer>(), isDrawn);
    }));
}

TEST_F(OpponentTest, FarBehindItIsBroughtUpOutOfSight) {
    Lay(R"({"kind": "flat", "length": 80})", true);
    RunSeconds(1);
    player->Owner().SetPosition({60, 3, 0});
    // It must turn up 4 to 11 units behind the player within 2 seconds, and the wait goes on until
    // its body moves freely again.
    ASSERT_TRUE(RunUntil(2, [&] { return X(opponent) > 49 && !opponent->rigidBody->IsKinematic(); }));
    EXPECT_LT(X(opponent), 56);
    EXPECT_FALSE(opponent->arm->rigidBody->IsKinematic());
}

TEST_F(OpponentTest, AtItsSlowestItStillBeatsAStubOnTheFlat) {
    UseRecordedShapes(true);
    for (const int level : {2, 11, 51, 101}) {
        kit.values.currentLevel->set_value(level);
        kit.values.winLossBalance->set_value(4);
        Lay(R"({"kind": "flat", "length": 40})", true);
        Draw(Playtest::Strokes::Stub);
        ASSERT_TRUE(RunUntil(40, [&] { return std::max(X(player), X(opponent)) > EndOf(4); }));
        EXPECT_GT(X(opponent), X(player) + 5) << "level " << level;
    }
}

TEST_F(OpponentTest, TheBalanceSetsItsPaceAndIsKeptWithinTheLists) {
    UseRecordedShapes(true);
    const auto distanceAt = [&](int balance) {
        kit.values.winLossBalance->set_value(balance);
        Lay(R"({"kind": "flat", "length": 120})", true);
        // The condition is never met, so this runs for the full 12 seconds and the distance
        // measures the pace.
        RunBeside(12, [] { return false; });
        return X(opponent);
    };
    // INT_MIN has no positive counterpart in an int, so it has to be clamped before its sign is
    // changed. With lists of five ratios, the balance would be kept between -4 and 4.
    const float afterWins = distanceAt(INT_MIN);
    EXPECT_EQ(kit.values.winLossBalance->value(), 1 - std::ssize(opponent->speedRatioWinList->value));
    const float afterLosses = distanceAt(99);
    EXPECT_EQ(kit.values.winLossBalance->value(), std::ssize(opponent->speedRatioLoseList->value) - 1);
    EXPECT_GT(afterWins, afterLosses * 1.2f);
}

/// Four spokes that bend the same way make a hooked cross.
TEST_F(OpponentTest, EveryShapeIsItsOwnMirrorImage) {
    for (const ArmShapeList& shape : kit.Get<Arms>().recordedShapes.front()->ArmList->armShapeList) {
        for (const Vec3& point : shape.vector3List) {
            // A point (2, 1, 0) needs a partner (2, -1, 0) in the same list; a point with y = 0 is
            // its own partner.
            EXPECT_THAT(shape.vector3List, testing::Contains(point * Vec3(1, -1, 1)));
        }
    }
}

TEST_F(OpponentTest, AShapeOfTheRightTypeIsFoundEvenWhenItHasBeenUsed) {
    const Ref<ArmShape> shape = Instantiate(kit.Get<Arms>().recordedShapes.front());
    for (const ARM_TYPE type : {ARM_TYPE::NORMAL, ARM_TYPE::CLIMB, ARM_TYPE::CRAWL, ARM_TYPE::FAST}) {
        // Entry 0 has one type, so it can suit at most one of the four requests. The others must
        // be met from shapes already used, and the list must end up empty.
        std::vector<int> unused{0};
        EXPECT_EQ(shape->PickRandomArm({type}, unused)->armType, type);
        EXPECT_THAT(unused, testing::IsEmpty());
    }
}

}  // namespace
