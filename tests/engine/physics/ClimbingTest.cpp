/*
 * Drives a climber, a body whose arms are made of many small tiles, and simple sliders over
 * grounds built from paths, and checks that they get over seams, bends, stairs and walls. Drive
 * limits the speed before each frame, and the tests then look at how far and how high the body has
 * come. Tiles are switched on and off on the way, as when the arms are drawn anew. The last test
 * repeats a whole run in fresh engines and asks for identical results.
 */
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/PhysicsRig.h"

namespace {

using namespace PhysicsRig;

// Keeps the ground apart from the climber's own tiles, so that the overlap and ray queries below
// can ask for the ground alone.
constexpr int GroundLayer = 1;

class Climbing : public EngineTest {
protected:
    Climbing() { UseGameSettings(); }

    void Drive(const Climber& climber, int frames) {
        for (int i = 0; i < frames; ++i) {
            climber.LimitSpeed();
            RunFrames();
        }
    }

    /// No tile has its middle in the ground.
    static bool IsFree(const Climber& climber) {
        // Asks with a sphere of almost no size at the center of each tile. A tile may therefore
        // touch or dip into the ground, as long as its middle is outside.
        return std::ranges::all_of(climber.tiles, [](const Ref<Object>& tile) {
            const Vec3 middle = tile->Get<Collider>()->WorldBounds().center;
            return Physics::OverlapSphere(middle, 0.001f, Layer::Bit(GroundLayer)).empty();
        });
    }

    template <class Shape>
    static Ref<Rigidbody> Slider(Vec3 position) {
        const Ref<Rigidbody> body = Spawn<Rigidbody>();
        body->SetPosition(position);
        body->SetConstraints(Freeze::Depth | Freeze::Rotation);
        // Unit shapes become 0.4 wide, so a slider rests with its center 0.2 above the ground. The
        // starts at 0.19 are slightly sunk in, so contact exists from the first step.
        body->Owner().SetLocalScale(Vec3(0.4f));
        body->Owner().Add<Shape>()->material = Surface(0);
        body->SetVelocity({8, 0, 0});
        return body;
    }
};

TEST_F(Climbing, ABodyChangedAsItSpinsRollsOverSeamsAndUpABend) {
    Ground(Path({-5, 0}).Run(20).Run(4, 25).Run(12).Run(4, -25).Run(100));
    const Climber climber({0, 2.1f});
    // Each redraw switches all tiles off and then brings them back four at a time, one ring a
    // frame, so the body's shape changes while it rolls.
    for (int redraw = 0; redraw < 6; ++redraw) {
        climber.SetTilesActive(0, 160, false);
        for (int ring = 0; ring < Climber::TilesPerSpoke; ++ring) {
            climber.SetTilesActive(4 * ring, 4, true);
            Drive(climber, 1);
            // Body and arm are separate bodies and must stay together through the changes; the
            // loop stops at the first frame where they drift apart.
            ASSERT_LT(glm::distance(climber.Position(), climber.arm->Position()), 0.15f);
        }
        Drive(climber, 50);
    }
    Drive(climber, 3 * 60);
    EXPECT_GT(climber.Position().x, 35);
    EXPECT_GT(climber.Position().y, 7);
    // Compared exactly: no drift in depth is accepted, however small.
    EXPECT_EQ(climber.Position().z, 0);
}

TEST_F(Climbing, BodiesSlideOverSeamsAndBendsWithoutTripping) {
    Ground(Path({-2, 0}).Run(30));
    // The turns add up to -10 + 20 - 10 = 0, so the track ends level. In 3 seconds at 8 a slider
    // covers 24, from 2 along the path to 26, past the last bend, which ends at 20.
    Ground(Path({-2, 20}).Run(4).Run(4, -10).Run(8, 20).Run(4, -10).Run(20));
    // One box and one ball on each track. Their lanes are 0.8 apart and they are 0.4 wide, so they
    // never touch while they keep to their lanes.
    const std::vector sliders{Slider<BoxCollider>({0, 0.19f, -0.4f}), Slider<SphereCollider>({0, 0.19f, 0.4f}),
                              Slider<BoxCollider>({0, 20.19f, -0.4f}), Slider<SphereCollider>({0, 20.19f, 0.4f})};
    RunSeconds(3);
    for (const Ref<Rigidbody>& slider : sliders) {
        EXPECT_NEAR(slider->Velocity().x, 8, 0.4f);
        EXPECT_NEAR(slider->Velocity().y, 0, 0.1f);
    }
}

TEST_F(Climbing, ABallSlidesDownATiledWallThatStillStopsIt) {
    // The floor runs from -2 to 2 and then turns up, so the wall stands at x = 2 and a ball of
    // radius 0.2 stops at 1.8.
    Ground(Path({-2, 0}).Run(4).Corner(90).Run(12), 0.5f);
    const Ref<Rigidbody> ball = Slider<SphereCollider>({1.7f, 10, 0});
    for (int frame = 0; frame < 48; ++frame) {
        // Presses the ball against the wall anew in each frame but leaves its fall alone. After 48
        // frames, 0.8 seconds, gravity of 20 gives 16 downward; a seam that caught the ball would
        // leave less. It falls 6.4 of its 10, so the floor is not reached.
        ball->SetVelocity({5, ball->Velocity().y, 0});
        RunFrames();
    }
    EXPECT_NEAR(ball->Velocity().y, -16, 0.5f);
    EXPECT_NEAR(ball->Position().x, 1.8f, 0.03f);
}

TEST_F(Climbing, ItClimbsStairsAndAWall) {
    Path path({-5, 0});
    path.Run(12);
    // Five steps of 0.5 up and 1.5 along lead from (7, 0) to (14.5, 2.5). After 5 more comes a
    // wall of 1.5, whose top is at x = 19.5 and y = 4, so the limits below lie beyond it.
    for (int step = 0; step < 5; ++step) path.Corner(90).Run(0.5f).Corner(-90).Run(1.5f);
    Ground(path.Run(5).Corner(90).Run(1.5f).Corner(-90).Run(80), 0.3f);
    const Climber climber({0, 2.1f});
    Drive(climber, 6 * 60);
    EXPECT_GT(climber.Position().x, 25);
    EXPECT_GT(climber.Position().y, 4.5f);
}

TEST_F(Climbing, ArmsMadeInsideTheGroundComeFree) {
    const std::pair<Path, float> grounds[] = {{Path({-10, 0}).Run(30), 1},
                                              {Path({-10, 0}).Run(30), 0.4f},
                                              {Path({-10, 0}).Run(10).Run(4, 30).Run(16), 0.7f},
                                              {Path({-10, 0}).Run(10).Run(4, -30).Run(16), 0.7f},
                                              {Path({-10, 0}).Run(11).Corner(90).Run(1).Corner(-90).Run(20), 0.7f}};
    for (const auto& [path, thickness] : grounds) {
        const Ref<Object> ground = Ground(path, thickness);
        ground->SetLayerRecursively(GroundLayer);
        for (float angle = 0; angle < 90; angle += 15) {
            SCOPED_TRACE(testing::Message() << "ground " << path.points.back().y << " " << thickness << ", " << angle);
            // The low start puts arms into the ground, and the sideways shift of up to 0.25 varies
            // where the tiles meet the seams.
            const Climber climber({angle / 300, 0.25f});
            climber.arm->SetRotation(Math::Euler(0, 0, angle));
            float fastestRise = 0;
            for (int frame = 0; frame < 60; ++frame) {
                RunFrames();
                // Coming free must not mean being shot out, so the fastest upward speed over the
                // whole second is kept, not just the last one.
                fastestRise = std::max(fastestRise, climber.body->Velocity().y);
            }
            EXPECT_TRUE(IsFree(climber));
            // Ground below the body shows that it came out on top; being free alone would also
            // hold for one that fell through.
            EXPECT_TRUE(Physics::Raycast({climber.Position(), -Math::Up}, 10, Layer::Bit(GroundLayer)));
            EXPECT_LT(fastestRise, 15);
            // The frame after it lets the destruction finish, so the next climber does not meet
            // this one.
            Destroy(climber.body->Owner());
            RunFrames();
        }
        Destroy(ground);
        RunFrames();
    }
}

TEST_F(Climbing, ALowCeilingJamsLongArms) {
    Ground(Path({-5, 0}).Run(40));
    // The slab starts at x = 6 and hangs 2 down from its path, which leaves a gap of 3.3 - 2 =
    // 1.3. Arms too long for it must stop the climber near the entrance.
    Ground(Path({6, 3.3f}).Run(20), 2);
    const Climber climber({0, 2.1f});
    Drive(climber, 180);
    EXPECT_LT(climber.Position().x, 8);
}

/// Every pose and velocity of a run with redraws. The poses may be looked at, smoothed, between the frames.
std::vector<float> RecordRun(bool drawn) {
    // A new engine for each run, so nothing is carried over from the run before and a difference
    // can only arise within the run.
    Engine engine;
    UseGameSettings();
    Ground(Path({-5, 0}).Run(12).Run(6, 25).Run(40));
    const Climber climber({0, 1});
    std::vector<float> record;
    for (int frame = 0; frame < 240; ++frame) {
        // 7 and 160 share no factor, so the index visits all 160 tiles before it repeats. One
        // frame in three switches a tile off, the others switch one on.
        climber.SetTilesActive(frame * 7 % 160, 1, frame % 3 != 0);
        if (frame % 50 == 0) climber.body->SetPosition(climber.Position() + Math::Up);
        climber.LimitSpeed();
        engine.Frame(1.0 / 60);
        if (drawn) {
            // Smoothed poses apply only while this object lives. Reading one must leave no trace,
            // and the values recorded below are read after it is gone.
            const Physics::SmoothPoses smooth;
            climber.tiles.back()->Position();
        }
        for (Vec3 v : {climber.Position(), climber.tiles.back()->Position(), climber.arm->AngularVelocity()})
            record.insert(record.end(), {v.x, v.y, v.z});
    }
    return record;
}

TEST(Repeatability, TwoRunsGiveTheSameBitsDrawnOrNot) {
    const std::vector<float> first = RecordRun(false);
    // Each frame adds nine numbers, so this is the climber's x in the last frame. It shows that
    // the run really went somewhere before runs are compared.
    EXPECT_GT(first[first.size() - 9], 10);
    // Compared without tolerance, because one differing bit early on would grow into a different
    // run.
    EXPECT_TRUE(first == RecordRun(false));
    EXPECT_TRUE(first == RecordRun(true));
}

}  // namespace
