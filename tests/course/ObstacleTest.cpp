// Every obstacle, met by the shipped climber in real physics.

#include "content/course/PortionCatalogue.h"
#include "course/joints/Spans.h"
#include "course/launchers/Launchers.h"
#include "course/obstacles/Breakables.h"
#include "course/obstacles/Machines.h"
#include "course/obstacles/Terrain.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "geometry/mesh/MeshBender.h"
#include "geometry/path/BezierCurve.h"
#include "playtest/Tactician.h"
#include "support/TrackTest.h"

using namespace Playtest::Strokes;
using testing::IsEmpty;

namespace {

// Lays the obstacle as portion 1, between the start and a closing flat, so EndOf(0) is where it
// begins and EndOf(1) where it ends. Meet lays the track and draws one stroke; Reach and
// ReachAlong then run the race until the racer is far enough, sent back or out of time. SetDownAt
// leaves the arms out.
class ObstacleTest : public TrackTest {
protected:
    /// The obstacle is portion 1.
    void LayOne(const std::string& portion, bool withOpponent = false) {
        // A bare kind such as spikes gets the quotes it needs in JSON; an object, known by its
        // brace, goes in as it is.
        Lay((portion.starts_with('{') ? portion : '"' + portion + '"') + R"(, "flat")", withOpponent);
    }
    void Meet(const std::string& portion, const Shape& stroke) {
        LayOne(portion);
        Draw(stroke);
    }
    /// False when it is still short of there after the time, or was sent back.
    bool Reach(float x, double seconds = 12) {
        // The wait also ends when the racer is sent back, so its own result would not tell success
        // from failure and the place is asked again.
        RunUntil(seconds, [&] { return X(player) > x || WasSentBack(); });
        return X(player) > x;
    }
    /// Up to where the obstacle's own measure reads `x`.
    bool ReachAlong(float x) { return Reach(EndOf(0) + x); }
    bool WasSentBack() const { return !player->isArmCreated && player->rigidBody->IsKinematic(); }
    float Y() const { return player->Owner().Position().y; }

    /// With no arms, so that only the obstacle moves the racer.
    void SetDownAt(Vec2 along) {
        player->StartPlayer();
        player->Owner().SetPosition({EndOf(0) + along.x, along.y, 0});
    }

    template <class T>
    std::vector<Ref<T>> All() const {
        return player->level->Owner().GetAllInChildren<T>();
    }
};

class EveryObstacle : public ObstacleTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryObstacle, IsPassedByTheBot) {
    LayOne(GetParam());
    Playtest::Tactician tactician;
    EXPECT_TRUE(RunUntil(12, [&] {
        // The bot is asked at every step and gives null when it wants no new stroke.
        if (const Shape* stroke = tactician.NextStroke(*player)) Draw(*stroke);
        return X(player) > EndOf(1);
    }));
}

TEST_P(EveryObstacle, IsPassedByTheOpponentUnaided) {
    LayOne(GetParam(), true);
    EXPECT_TRUE(RunUntil(40, [&] {
        // Level with the player, it neither hurries nor teleports.
        player->Owner().SetPosition({X(opponent), 30, 0});
        return X(opponent) > EndOf(1);
    }));
}

// The kind becomes part of the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryObstacle,
                         testing::Values("balls", "boxes", "dominoes", "heap", "rockfall", "wheel", "spikes", "presses",
                                         "bumpers", "ropes", "booster", "buttons", "treadmill", "wave", "escalator",
                                         "elevator", "trampoline", "water", "ice", "bridge", "drawbridge", "keys",
                                         "logs", "collapse"),
                         [](const auto& kind) { return std::string(kind.param); });

TEST_F(ObstacleTest, EveryKindOfItemHasAModelAndEveryFeatureOccurs) {
    const PortionCatalogue& catalogue = kit.Get<PortionCatalogue>();
    // These two are put in beforehand, since no portion need carry them.
    std::set<ITEM_TYPE> types{ITEM_TYPE::ERROR0, ITEM_TYPE::ERROR5};
    std::set<std::string> features;
    for (const std::string& kind : catalogue.Kinds()) {
        features.insert(catalogue.Plain(kind)->PORTION_FEATURE->value);
        for (const auto& item : catalogue.Plain(kind)->levelPortionItems) {
            types.insert(item->itemType);
            EXPECT_TRUE(item->GetObjectToShowInUI()->GetInChildren<MeshRenderer>()) << kind;
            EXPECT_FALSE(item->GetObjectToShowInUI()->GetInChildren<Joint>()) << kind;
        }
    }
    EXPECT_EQ(types.size(), ItemTypeCount);
    EXPECT_EQ(features.size(), 13);
}

TEST_F(ObstacleTest, OneStrokeAnswersWhereAnotherFails) {
    const struct {
        const char* portion;
        const Shape &right, &wrong;
    } cases[] = {
        {"spikes", Scythe, Curl},    {"presses", Curl, Scythe},
        {"bumpers", Curl, Pole},     {"ropes", Curl, Scythe},
        {"collapse", Pole, Curl},    {"heap", Pole, Curl},
        {"treadmill", Scythe, Stub}, {R"({"kind": "escalator", "speed": -2})", Scythe, Curl},
    };
    // Each stroke gets a freshly laid track and the same 8 seconds. The wrong one must fail too,
    // or the obstacle would ask for no choice.
    for (const auto& [portion, right, wrong] : cases) {
        Meet(portion, right);
        EXPECT_TRUE(Reach(EndOf(1), 8)) << portion;
        Meet(portion, wrong);
        EXPECT_FALSE(Reach(EndOf(1), 8)) << portion;
    }
}

TEST_F(ObstacleTest, SpikesSendTheRacerBackWithoutItsArms) {
    Meet("spikes", Curl);
    ASSERT_TRUE(ReachAlong(6));
    ASSERT_TRUE(RunUntil(1, [&] { return WasSentBack(); }));
    EXPECT_LT(X(player), EndOf(0) + 2);
}

TEST_F(ObstacleTest, BeltsAndStairsCarryARacerWithNoArms) {
    for (const float speed : {-2.f, 2.f}) {
        LayOne(fmt::format(R"({{"kind": "treadmill", "length": 16, "speed": {}}})", speed));
        SetDownAt({12, 0.4f});
        RunSeconds(2.5);
        // With no arms the racer has only the belt to move it, so its speed settles near the
        // belt's, backwards at -2. The height shows that it rides on top.
        EXPECT_NEAR(player->rigidBody->Velocity().x, speed, 0.7f);
        EXPECT_NEAR(Y(), 0.33f, 0.1f);
    }

    LayOne("escalator");
    SetDownAt({5.8f, 1});
    EXPECT_TRUE(RunUntil(4, [&] { return Y() > 3; }));
}

TEST_F(ObstacleTest, WaterBearsTheRacerAtASpeedThatGrowsWithItsArms) {
    float slower = 0;
    for (const Shape* stroke : {&Curl, &Bow, &Pole}) {
        Meet(R"({"kind": "water", "length": 16})", *stroke);
        ASSERT_TRUE(ReachAlong(12));
        const float since = Time::Now();
        ASSERT_TRUE(ReachAlong(22));
        const float speed = 10 / (Time::Now() - since);
        EXPECT_NEAR(speed, All<Water>().front()->waterFlow.x * player->GetArmLengthRatio(), 0.4f);
        // The strokes come in order of growing arms. exchange stores the new speed and hands back
        // the last one, so each has to beat the one before by more than 1, and the first has to
        // exceed 1.
        EXPECT_GT(speed, std::exchange(slower, speed) + 1);
        EXPECT_GT(Y(), -1.5f);
    }
}

TEST_F(ObstacleTest, SlabsFallWhenLeftAndGrowBack) {
    Meet(R"({"kind": "collapse", "seconds": 30})", Bow);
    const Ref<GroundCollapse> slab = All<GroundCollapse>().front();
    // Kept as a matrix, so that the check at the end covers turn and size as well as place.
    const Mat4 pose = slab->Owner().WorldMatrix();
    ASSERT_TRUE(Reach(slab->Owner().Position().x + 1));
    EXPECT_FALSE(slab->IsFalling());

    // The fall has to be seen first: IsFalling is also false before it begins, so the second wait
    // alone would end at once.
    ASSERT_TRUE(RunUntil(2, [&] { return slab->Owner().Position().y < -3; }));
    ASSERT_TRUE(RunUntil(2, [&] { return !slab->IsFalling(); }));
    EXPECT_TRUE(slab->rigidBody->IsKinematic());
    for (int column = 0; column < 4; ++column)
        EXPECT_LT(glm::distance(slab->Owner().WorldMatrix()[column], pose[column]), 1e-3f);
}

TEST_F(ObstacleTest, TheLauncherFliesItsPathInItsTime) {
    Meet("trampoline", Curl);
    const Ref<PathLauncher> launcher = All<PathLauncher>().front();
    ASSERT_TRUE(RunUntil(6, [&] { return launcher->IsLaunched(); }));
    EXPECT_EQ(PathLauncher::pathLauncherPlayer, launcher);
    const float takeOff = Time::Now();

    // The racer gets five frames to settle onto the path before its distance to the rabbit counts.
    RunFrames(5);
    while (launcher->IsLaunched()) {
        ASSERT_LT(glm::distance(player->Owner().Position(), launcher->rabbit->Position()), 0.2f);
        RunFrames();
    }
    // The path is flown at 15 units a second times the launcher's speed: 30 units at a speed of 1
    // take 2 seconds.
    EXPECT_NEAR(Time::Now() - takeOff, launcher->bezierCurve->GetCurveLength() / 15 / launcher->speed, 0.04f);
    EXPECT_LT(glm::distance(player->Owner().Position(), launcher->bezierCurve->endPosition), 0.6f);

    // The static reference and the spring's collider are given time to be reset, so that the
    // launcher can serve again.
    RunSeconds(1.3);
    EXPECT_FALSE(PathLauncher::pathLauncherPlayer);
    EXPECT_TRUE(launcher->springLauncher->collider->IsEnabled());
}

TEST_F(ObstacleTest, ALauncherDestroyedInFlightLetsGo) {
    Meet("trampoline", Curl);
    const Ref<PathLauncher> launcher = All<PathLauncher>().front();
    ASSERT_TRUE(RunUntil(6, [&] { return launcher->IsLaunched(); }));
    Destroy(launcher);
    RunSeconds(0.3);
    // A reference to a destroyed object reads as empty by itself. WasSet tells whether it was
    // really cleared.
    EXPECT_FALSE(PathLauncher::pathLauncherPlayer.WasSet());
    EXPECT_LT(player->rigidBody->Velocity().y, 4);
}

TEST_F(ObstacleTest, ABoosterWorksOnceAndOnlyAtItsHeight) {
    const char* const low = R"({"kind": "booster", "height": 0.5})";
    Meet(low, Curl);
    EXPECT_TRUE(RunUntil(5, [&] { return player->rigidBody->Velocity().x > 11; }));
    // A used booster removes itself, while the Pole racer below passes without setting it off and
    // leaves it standing.
    EXPECT_THAT(All<BoosterScript>(), IsEmpty());

    Meet(low, Pole);
    ASSERT_TRUE(Reach(EndOf(1)));
    EXPECT_EQ(All<BoosterScript>().size(), 1);
}

TEST_F(ObstacleTest, TheElevatorSetsTheRacerDownGentlyAndReturns) {
    Meet(R"({"kind": "elevator", "rise": 8})", Curl);
    const Ref<Orlam::Elevator> elevator = All<Orlam::Elevator>().front();
    const auto platformIsAt = [&](const Object& place) {
        return glm::distance(elevator->platform->Position(), place.Position()) < 0.01f;
    };
    ASSERT_TRUE(RunUntil(8, [&] { return platformIsAt(*elevator->endPos); }));
    // The platform ends 8 up, and a downward speed under 1 there means the racer is set down, not
    // dropped.
    EXPECT_GT(Y(), 8);
    EXPECT_GT(player->rigidBody->Velocity().y, -1);
    EXPECT_TRUE(RunUntil(3, [&] { return platformIsAt(elevator->Owner()); }));
}

TEST_F(ObstacleTest, BridgesAndRopesHold) {
    LayOne("bridge");
    SetDownAt({9, 1});
    RunSeconds(5);
    EXPECT_THAT(Y(), testing::AllOf(testing::Gt(-2.5f), testing::Lt(0.f)));

    Meet("ropes", Pole);
    RunSeconds(5);
    // Respawning takes the racer off the ropes, and the 8 seconds let them swing out until each
    // weight hangs straight below its rope.
    player->RespawnPlayer();
    RunSeconds(8);
    for (const Ref<Orlam::Rope>& rope : All<Orlam::Rope>()) {
        const Vec3 weight = rope->ropeBase->Children().back()->Position();
        EXPECT_NEAR(weight.x, rope->Owner().Position().x, 0.5f);
        EXPECT_NEAR(weight.y, 2.16f, 0.15f);
    }
}

TEST_F(ObstacleTest, KeysSinkUnderTheRacerAndSpringBack) {
    LayOne("keys");
    const Ref<ChainObject> key = All<ChainObject>().at(2);
    const Vec3 rest = key->Owner().Position();
    SetDownAt({rest.x - EndOf(0), 0.4f});
    player->rigidBody->SetMass(4);
    RunSeconds(2);
    // A spring of stiffness 100 gives by weight over stiffness: a mass of 4 under a gravity of
    // -9.81 sinks the key by about 0.39.
    EXPECT_NEAR(key->Owner().Position().y, rest.y + 4 * Physics::Gravity().y / 100, 0.15f);
    player->RespawnPlayer();
    RunSeconds(2);
    EXPECT_NEAR(key->Owner().Position().y, rest.y, 0.05f);
}

TEST_F(ObstacleTest, LooseThingsWaitForTheRacerAndThenFall) {
    for (const char* portion : {"dominoes", "heap", "rockfall"}) {
        LayOne(portion);
        // The pieces are listed once, at the start, so both sums cover the same ones. One
        // destroyed on the way counts as 0.
        const auto height = [pieces =
                                 player->level->levelPortionsInSceneList[1]->Owner().GetAllInChildren<Collider>()] {
            float sum = 0;
            for (const Ref<Collider>& piece : pieces) sum += piece ? piece->Owner().Position().y : 0;
            return sum;
        };
        const float standing = height();
        RunSeconds(1);
        EXPECT_FLOAT_EQ(height(), standing) << portion;
        Draw(Bow);
        ASSERT_TRUE(Reach(EndOf(1))) << portion;
        EXPECT_LT(height(), standing - 2) << portion;
    }
}

TEST_F(ObstacleTest, TheWheelRollsWithTheRacerAndFallsApart) {
    Meet("wheel", Bow);
    const Ref<Orlam::RollingWheel> wheel = All<Orlam::RollingWheel>().front();
    const Ref<MeshBender> piece = wheel->Owner().GetInChildren<MeshBender>();
    // The piece has no body of its own while the wheel is whole, so one appearing marks the moment
    // the wheel falls apart, which is due at the limit.
    ASSERT_TRUE(RunUntil(8, [&] { return static_cast<bool>(piece->Owner().Get<Rigidbody>()); }));
    EXPECT_NEAR(wheel->Owner().Position().x, wheel->wheelHorizontalLimit->Position().x, 0.3f);
    EXPECT_NEAR(X(player), wheel->Owner().Position().x, 3);
}

}  // namespace
