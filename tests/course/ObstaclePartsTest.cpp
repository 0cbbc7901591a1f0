// The rules of the obstacles' components that no shipped portion shows.

#include "content/course/Prop.h"
#include "course/joints/Mounts.h"
#include "course/joints/Spans.h"
#include "course/obstacles/Breakables.h"
#include "course/obstacles/Machines.h"
#include "course/treadmill/Treadmill.h"
#include "course/treadmill/TreadmillPart.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "geometry/path/BezierCurve.h"
#include "support/EngineTest.h"

namespace {

Prop Cube(std::string name) { return Prop::Template(std::move(name)).Look(Shapes::Box(Vec3(1)), nullptr); }

class TreadmillTest : public EngineTest {
protected:
    /// Unit cubes named 0, 1 and 2, edge to edge along x.
    Ref<Treadmill> Make(float length, const std::function<void(Treadmill&)>& setUp, Vec3 at = Vec3(0)) {
        const Ref<Treadmill> treadmill = Spawn<Treadmill>([&](Treadmill& made) {
            // The null entry has to be skipped without a gap, so rows read 012.
            made.meshPrefab = {Cube("0"), nullptr, Cube("1"), Cube("2")};
            made.spawnDist = 0;
            setUp(made);
        });
        treadmill->Owner().SetPosition(at);
        // The path has to be there before the first frame, which is when the parts are laid.
        treadmill->bezierCurve = treadmill->Owner().AddChild("Path")->Add<BezierCurve>();
        for (const float x : {0.f, length}) treadmill->bezierCurve->AddNode({x, 0, 0}, {length / 3, 0, 0});
        RunFrames();
        return treadmill;
    }

    /// The parts' names in order, with a dash for a hidden one.
    static std::string Row(const Ref<Treadmill>& treadmill) {
        std::string row;
        for (const auto& part : treadmill->parts()) row += part->Owner().IsActive() ? part->Owner().name : "-";
        return row;
    }

    // Steps the belt by hand without running frames, so nothing else moves. With a fixed step of
    // 0.02, say, 1.5 seconds make 75 calls.
    static void Convey(const Ref<Treadmill>& treadmill, float seconds) {
        for (int step = Math::RoundToInt(seconds / Time::FixedStep()); step > 0; --step) treadmill->DoUpdate();
    }
};

TEST_F(TreadmillTest, LaysItsTemplatesInOrderAndByPattern) {
    // The pattern repeats along the row, and a hidden part still uses up its place and its
    // template: 1.0.1 over 0120120 shows 0, hides 1, shows 2, and starts again. A dot separates
    // entries as a comma does, and an entry such as x hides. YOYO turns back at the last template,
    // STARTEND keeps the first and last for the ends.
    const struct {
        PREFAB_MODE mode;
        const char *pattern, *row;
    } cases[] = {{PREFAB_MODE::ORDER, "1", "0120120"},
                 {PREFAB_MODE::YOYO, "1,1", "0121012"},
                 {PREFAB_MODE::STARTEND, "1", "0111112"},
                 {PREFAB_MODE::ORDER, "1.0.1", "0-20-20"},
                 {PREFAB_MODE::ORDER, "1,x", "0-2-1-0"}};
    for (const auto& test : cases) {
        const auto setUp = [&](Treadmill& treadmill) {
            treadmill.prefabMode = test.mode;
            treadmill.hideObjectList = test.pattern;
        };
        EXPECT_EQ(Row(Make(7, setUp)), test.row);
    }
    EXPECT_EQ(Row(Make(1.2f, [](Treadmill&) {})), "");
}

TEST_F(TreadmillTest, BothCoursesGetTheSameRandomRowAndTheGamesDiceAreLeftAlone) {
    // A copy of the shared generator, taken before anything is laid. If the treadmill drew from
    // the shared one, the two would give different bits at the end.
    RandomSource untouched = Random::Shared();
    const auto random = [](Treadmill& treadmill) { treadmill.prefabMode = PREFAB_MODE::RANDOM; };
    const std::string row = Row(Make(12, random));
    EXPECT_EQ(Row(Make(12, random, {30, 2, 5})), row);
    EXPECT_NE(row, "012012012012");
    EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

TEST_F(TreadmillTest, PartsMoveOnAndWrapRoundEitherWay) {
    for (const float speed : {1.f, -1.f}) {
        const Ref<Treadmill> belt = Make(5, [speed](Treadmill& treadmill) {
            treadmill.doAnimation = true;
            treadmill.AnimationSpeed = speed;
            // Four parts ride on the moving path of 5, so they use up the four ones and the next
            // entry is the 0.
            treadmill.hideObjectList = "1,1,1,1,0";
        });
        const Treadmill::Parts before = belt->parts();
        ASSERT_EQ(before.size(), 4);
        const Ref<TreadmillPart> leader = speed > 0 ? before.back() : before.front();
        const Ref<TreadmillPart> hindmost = speed > 0 ? before.front() : before.back();
        const float start = hindmost->Owner().Position().x;

        // In 1.5 seconds the leader runs off its end and rejoins behind the others, while the
        // hindmost just moves on by 1.5.
        Convey(belt, 1.5f);
        EXPECT_NEAR(hindmost->Owner().Position().x, start + 1.5f * speed, 0.03f);
        EXPECT_EQ(speed > 0 ? belt->parts().front() : belt->parts().back(), leader);
        EXPECT_FALSE(leader->Owner().IsActive()) << "it takes the pattern's next entry";
    }
}

TEST_F(TreadmillTest, AWaveTravelsAndDiesDownAtTheEnds) {
    const Ref<Treadmill> wave = Make(12, [](Treadmill& treadmill) {
        treadmill.doWaveAnimation = true;
        treadmill.waveLength = 15;
        treadmill.waveSpeed = 180;
        treadmill.waveSmoothRatio = 0.25f;
    });
    const auto height = [&](std::size_t part) { return wave->parts()[part]->Owner().Position().y; };
    wave->DoUpdate();
    // Part 6 is in the middle, where the wave has its full height. At a speed of 180 one second is
    // half a cycle, so it goes from -1 to 1, while the first part is held at 0 by the smoothing.
    EXPECT_NEAR(height(6), -1, 0.01f);
    Convey(wave, 1);
    EXPECT_NEAR(height(6), 1, 0.01f);
    EXPECT_NEAR(height(0), 0, 0.01f);
}

using JointTest = EngineTest;

TEST_F(JointTest, AnOverloadedBridgeIsRebuilt) {
    const Prop board = Cube("Plank");
    const auto plank = board.Add<BridgePlank>();
    plank->rigidBody = board.Body(1);
    plank->rigidBody->SetUseGravity(false);
    plank->joint = board.Add<HingeJoint>();
    // The ends are already placed when Spawn returns, before a frame has run, so the settings have
    // to go in through its callback.
    const auto bridge = Spawn<Orlam::Bridge>([&](Orlam::Bridge& made) {
        const Prop root = Ref<Object>(made.Owner());
        made.length = 4;
        made.plankMass = 500;
        made.prefab = plank;
        made.objectsParent = root.Child("Planks");
        made.bridgeBegin = root.Child("Begin").KinematicBody()->Owner();
        made.bridgeEnd = root.Child("End").KinematicBody()->Owner();
    });
    EXPECT_FLOAT_EQ(bridge->bridgeBegin->Position().x, -1.6875f);
    EXPECT_FLOAT_EQ(bridge->bridgeEnd->Position().x, 1.6875f);

    // Returns whether the planks outlasted that many checks.
    const auto survives = [&](int checks, float pull) {
        // A rebuild destroys the planks, which empties this reference and ends the loop early.
        const Ref<Object> watched = bridge->objectsParent->Child(1);
        for (int frame = 0; frame < 10 * checks && watched; ++frame) {
            bridge->bridgeEnd->SetPosition({1.6875f + pull, 0, 0});
            RunFrames();
            bridge->OnFixedUpdate(true);
        }
        return static_cast<bool>(watched);
    };
    EXPECT_TRUE(survives(30, 0));

    // Strain has to last. A pull of 1 is borne for 20 checks and then breaks the bridge within 10
    // more, as the bridge keeps its state from one call to the next.
    EXPECT_TRUE(survives(20, 1));
    EXPECT_FALSE(survives(10, 1));
    EXPECT_EQ(bridge->objectsParent->ChildCount(), 4);
    EXPECT_TRUE(survives(20, 0));
    EXPECT_FALSE(survives(30, 2)) << "it watches the new joints";
}

TEST_F(JointTest, AChainEndsAtALinkThatCannotBeMade) {
    const auto links = [&](Ref<Object> third) {
        const auto chain = Spawn<Orlam::Chain>([&](Orlam::Chain& made) {
            made.length = 5;
            made.prefabs = {Cube("A"), Cube("B"), third};
            made.objectsParent = made.Owner().AddChild("Links");
        });
        return chain->Owner().GetAllInChildren<ChainObject>();
    };
    EXPECT_FLOAT_EQ(links(Cube("C")).back()->Owner().Position().x, 2);
    // A null and a bare template with nothing to show both stop the chain after A and B, with one
    // error each. TakeErrors clears the count, or the second pass would find two.
    for (const Ref<Object>& broken : {Ref<Object>(), Object::CreateTemplate("Unseen")}) {
        EXPECT_EQ(links(broken).size(), 2);
        EXPECT_EQ(TakeErrors(), 1);
    }
}

TEST_F(JointTest, AMountGivenAPositionStaysWhereItWasBuilt) {
    // Away from the origin, so that a joint position read in the wrong space would drag the child
    // off.
    const Vec3 place(40, 3, 0);
    const auto mount = Spawn<JointProperties>([&](JointProperties& made) {
        const Prop root = Ref<Object>(made.Owner());
        root->SetPosition(place);
        made.parentRigidbody = root.KinematicBody();
        made.childObject = root.Child("Child").Solid(Vec3(1));
        made.jointPosition = root.Child("Pin", {0, 0.5f, 0});
    });
    RunSeconds(1);
    EXPECT_LT(glm::distance(mount->childObject->Position(), place), 0.01f);
}

using BreakableTest = EngineTest;

TEST_F(BreakableTest, ATappedStructureShattersAndLeavesNothingBehind) {
    // The camera at the origin looks at the cube 10 ahead, so a tap at the middle of the screen
    // hits it and one near the corner misses.
    const Ref<Object> eye = Object::Create("Camera");
    eye->tag = "MainCamera";
    eye->Add<Camera>();
    const Prop cube = Instantiate(Cube("Structure").Solid(Vec3(1)), Vec3(0, 0, 10), Quat());
    cube.Add<Structure>();
    const auto tap = [&](Vec2 share) {
        Input::Feed::Press(Screen::Size() * share);
        Input::Feed::Release();
        RunFrames(3);
    };
    tap({0.1f, 0.1f});
    EXPECT_TRUE(cube->IsActive());
    tap({0.5f, 0.5f});
    EXPECT_FALSE(cube->IsActive());
    // Six faces of two triangles make 12 shards.
    EXPECT_EQ(Object::FindAll<Rigidbody>().size(), 12);

    const Ref<Mesh> shard = Object::FindByName("Tiangle11")->Get<MeshRenderer>()->mesh;
    // By now the shards are gone, and so is the mesh of one of them, which would otherwise stay in
    // memory.
    RunSeconds(5.1);
    EXPECT_FALSE(Object::FindFirst<Rigidbody>());
    EXPECT_FALSE(shard);
}

TEST_F(BreakableTest, AnimationsArePacedWithinReason) {
    const auto group = Spawn<StepInside>();
    group->tweenAnimations = {Spawn<TweenAnimation>()};
    const float endless = std::numeric_limits<float>::infinity();
    // The scale stays between 1 and 2: 4 and 1 give 1, 0.25 gives 2, and zero, negative or endless
    // times also give 2. The closing 1 shows that a 2 does not stick.
    const std::pair<float, float> cases[] = {{4, 1}, {0.25f, 2}, {0, 2}, {-1, 2}, {endless, 2}, {1, 1}};
    for (const auto& [t, scale] : cases) {
        group->SetTweenDefaultTimeScale(t);
        EXPECT_FLOAT_EQ(group->defaultTimeScale, scale) << t;
    }
}

}  // namespace
