/*
 * Drives the climber over short tracks and checks how the drawn stroke decides its speed, whether
 * it gets through a wall or a tunnel, and what is left after a fall or a defeat. A test lays a
 * track, draws a shape and lets simulated time run before it looks, since arms grow and the body
 * moves over later frames. The first portion named in Lay ends at EndOf(1), as portion 0 comes
 * before it. The random suite at the end checks invariants instead of outcomes.
 */
#include "content/Listen.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "race/arms/Arm.h"
#include "support/TrackTest.h"

using namespace Playtest::Strokes;
using namespace Quorvane::Tarnhollow;

namespace {

constexpr const char* LongFlat = R"({"kind": "flat", "length": 60})";

class ClimberTest : public TrackTest {
protected:
    bool Passes(int portion, double seconds) {
        return RunUntil(seconds, [&] { return X(player) > EndOf(portion); });
    }

    float SpeedOnTheFlat(const Shape& shape) {
        Lay(LongFlat);
        Draw(shape);
        // Two seconds of growing arms and gaining speed stay out of the average.
        RunSeconds(2);
        const float from = X(player);
        RunSeconds(3);
        return (X(player) - from) / 3;
    }
};

TEST_F(ClimberTest, AGoodArmIsAtLeastTwiceAsFastAsAStub) {
    const float stub = SpeedOnTheFlat(Stub);
    EXPECT_GT(stub, 0.5f);
    EXPECT_GT(SpeedOnTheFlat(Scythe), 2 * stub);
}

TEST_F(ClimberTest, TheSpeedUpgradeIsFaster) {
    const float plain = SpeedOnTheFlat(Bow);
    kit.values.speedValue->value = 1;
    EXPECT_GT(SpeedOnTheFlat(Bow), plain * 1.05f);
}

TEST_F(ClimberTest, ShortArmsFailAWallAndOneRedrawClimbsIt) {
    Lay(R"("wall")");
    Draw(Curl);
    EXPECT_FALSE(Passes(1, 10));
    // Without a new Lay, the redraw starts from wherever the short arms got stuck.
    Draw(Sabre);
    EXPECT_TRUE(Passes(1, 4));
}

TEST_F(ClimberTest, LongArmsJamAndBreakInATunnelAndOneRedrawGetsThrough) {
    Lay(R"("tunnel")");
    std::size_t splinters = 0;
    AddListener(player->Owner(), kit.channels.onDestroyArmParts).Subscribe([&](const std::vector<Vec3>& at) {
        splinters += at.size();
    });
    Draw(Pole);
    RunSeconds(0.6);
    // Taken once the arms have had time to grow; an earlier count would not balance against the
    // splinters below.
    const int whole = player->GetArmsLength();

    ASSERT_TRUE(RunUntil(8, [&] { return splinters > 0; }));
    EXPECT_LT(X(player), EndOf(1) - 3);
    EXPECT_EQ(player->GetArmsLength(), whole - static_cast<int>(splinters));
    Draw(Curl);
    EXPECT_TRUE(Passes(1, 5));
}

TEST_F(ClimberTest, LongArmsDrawnInsideATunnelNeverStayApartFromTheBody) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        // Both strokes are tried at each place.
        const int place = attempt / 2;
        Lay(R"({"kind": "tunnel", "length": 14})");
        Draw(Curl);
        // Places 0 to 5 lie from 6 to 7.85 units into the 14-unit tunnel.
        RunUntil(10, [&] { return X(player) > EndOf(0) + 6 + 0.37f * static_cast<float>(place); });
        Draw(attempt % 2 == 0 ? Sabre : Pole);
        int framesApart = 0;
        for (int frame = 0; frame < 300 && player->arm; ++frame) {
            if (glm::distance(player->arm->Owner().Position(), player->Owner().Position()) > 0.4f) ++framesApart;
            RunFrames();
        }
        EXPECT_LT(framesApart, 40) << attempt;
    }
}

TEST_F(ClimberTest, TheArmsCrumbleFromTheTipsUntilNoneAreLeft) {
    Lay(LongFlat);
    Draw(Bow);
    RunSeconds(0.6);
    // Each call has to take exactly two parts: from 6 the count goes to 4, 2 and 0, and one more
    // call finds nothing to take and returns false.
    for (int left = player->GetArmsLength(); left > 0; left -= 2) {
        ASSERT_EQ(player->GetArmsLength(), left);
        ASSERT_TRUE(player->DestroyArmsAnimated());
        RunFrames();
    }
    EXPECT_FALSE(player->DestroyArmsAnimated());
    EXPECT_FALSE(player->LeftHand() || player->RightHand());
}

TEST_F(ClimberTest, AFallRespawnsItArmlessAtItsCheckpointAndDropsTheStroke) {
    Lay(R"("flat", "flat", {"kind": "hole", "width": 14})");
    Draw(Scythe);
    ASSERT_TRUE(RunUntil(20, [&] { return player->Owner().Position().y < -2; }));
    // The finger goes down during the fall and stays down, so the respawn meets an unfinished
    // stroke; lifting it afterwards must build nothing.
    Touch({{0.3f, 0.5f}, {0.6f, 0.5f}}, false);
    ASSERT_TRUE(RunUntil(10, [&] { return player->rigidBody->IsKinematic(); }));
    EXPECT_EQ(Time::Scale(), 1);
    Touch({});

    EXPECT_FALSE(player->isArmCreated);
    EXPECT_GT(X(player), EndOf(0));
    EXPECT_LT(glm::distance(player->Owner().Position(), player->lastCheckPoint->value), 0.01f);

    const float checkpoint = X(player);
    Draw(Scythe);
    EXPECT_TRUE(RunUntil(3, [&] { return X(player) > checkpoint + 3; }));
}

TEST_F(ClimberTest, NewArmsStillGetTheirBoostAfterARespawnCutOneShort) {
    Lay(LongFlat);
    Draw(Pole);
    player->RespawnPlayer();
    RunFrames(10);
    Draw(Pole);
    RunFrames(12);
    EXPECT_GT(player->arm->hingeJoint->motor.targetVelocity, player->minMaxRotVelocity->value[1]);
}

TEST_F(ClimberTest, LimitsAreClampedAndPushesLastOneUpdate) {
    Lay(LongFlat);
    player->StartPlayer();
    // The fields act as lowest x, highest y and highest x: the push (5, 7) comes out as (3, 4),
    // and the -5 further down as -2. The y of -30 passes unchanged, as falling is not limited.
    player->velocityLimits->value = {-2, 4, 3};
    player->ChangeVelocity({5, 7, 3});
    player->DoUpdate(false);
    EXPECT_EQ(player->rigidBody->Velocity(), Vec3(0));
    player->DoUpdate(true);
    EXPECT_EQ(player->rigidBody->Velocity(), Vec3(3, 4, 0));

    // These would carry the upper limits below zero, yet the climber comes to rest and is not
    // driven backwards. They last for one update: the next clamps x at -2 again.
    player->ChangeVelocityLimits({3, -6, -6});
    player->DoUpdate(true);
    EXPECT_EQ(player->rigidBody->Velocity(), Vec3(0));

    player->rigidBody->SetVelocity({-5, -30, 0});
    player->DoUpdate(true);
    EXPECT_EQ(player->rigidBody->Velocity(), Vec3(-2, -30, 0));
}

TEST_F(ClimberTest, ALoserSpinsDownAndTakesNoNewArms) {
    Lay(LongFlat);
    Draw(Bow);
    RunSeconds(2);
    const Ref<Arm> arm = player->arm;
    player->StopPlayer("lose");
    Draw(Pole);
    EXPECT_GT(arm->hingeJoint->motor.targetVelocity, 100);
    RunSeconds(4.1);
    EXPECT_EQ(arm->hingeJoint->motor.targetVelocity, 0);
}

/// Dots, straight lines and scribbles; some start or wander off the card.
std::vector<Vec2> RandomStroke(RandomSource& random) {
    std::vector<Vec2> points{{random.Range(-0.1f, 1.1f), random.Range(-0.1f, 1.1f)}};
    // The integer Range excludes its upper bound, or at() would throw on index 5. Two of the five
    // entries are 0 and give a straight line; with a zero drift as well, the stroke is a dot.
    const float wobble = std::array{0.f, 0.f, 0.01f, 0.06f, 0.4f}.at(static_cast<std::size_t>(random.Range(0, 5)));
    const Vec2 drift = random.Range(0, 6) == 0 ? Vec2(0) : random.InsideUnitCircle() * 0.12f;
    for (int i = random.Range(0, 14); i > 0; --i) {
        points.push_back(points.back() + drift + random.InsideUnitCircle() * wobble);
    }
    return points;
}

class RandomStrokes : public TrackTest, public testing::WithParamInterface<int> {};

TEST_P(RandomStrokes, LeaveTheClimberWholeAndAboveTheGround) {
    RandomSource random(static_cast<std::uint64_t>(GetParam()));
    int withArms = 0;
    for (int stroke = 0; stroke < 250; ++stroke) {
        // Each seed runs 250 strokes on five fresh tracks; seeds 1 to 4 make the thousand, and a
        // failing seed repeats the same strokes.
        if (stroke % 50 == 0) Lay(R"("stairs", "tunnel", "hurdles", "hills", "dotted", "wall", "mountain")");
        Touch(RandomStroke(random));
        RunFrames(random.Range(0, 40));

        const Vec3 position = player->Owner().Position();
        ASSERT_TRUE(Math::IsFinite(position) && Math::IsFinite(player->rigidBody->Velocity())) << stroke;
        // A tiny sphere at the body's centre meets the ground only when the climber has sunk into
        // it.
        ASSERT_THAT(Physics::OverlapSphere(position, 0.02f, player->layerMaskForGround), testing::IsEmpty())
            << "stroke " << stroke << " at " << position.x << ", " << position.y;
        if (player->isArmCreated) ++withArms;
    }
    // Without this floor, the checks above could pass on a climber that hardly ever got arms.
    EXPECT_GT(withArms, 150);
}

INSTANTIATE_TEST_SUITE_P(AThousand, RandomStrokes, testing::Range(1, 5));

}  // namespace
