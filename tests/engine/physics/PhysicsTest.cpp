/*
 * Checks the physics layer through its public behavior: resting heights, joints, forces, contacts,
 * triggers, casts and the smoothing of poses. The fixture applies the game settings before a test
 * makes its bodies, and its helpers build named objects whose names then appear in the logs of
 * Witness. Ticker lets a test act inside a step or late in a frame. Most expected values are
 * worked out by hand and rest on the same two figures, a gravity of 20 and a step of 0.005
 * seconds, so changing either setting shifts many of them.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"
#include "support/PhysicsRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares by distance, so the tolerance covers the whole vector and not each axis, and prints the
// actual vector when it fails.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) <= tolerance;
}

// Writes down the contact and trigger calls it receives, in order, with the other object's name.
// Tests compare the whole list, so a missing, doubled or extra call shows as well.
struct Witness : Component {
    std::vector<std::string> seen;
    Collision last;
    std::function<void()> onEnter = [] {};

    void OnTriggerEnter(Collider& other) override {
        seen.push_back("in " + other.Owner().name);
        // Runs after the entry is written, so a hook that throws still leaves its call in the
        // list.
        onEnter();
    }
    void OnTriggerExit(Collider& other) override { seen.push_back("out " + other.Owner().name); }
    void OnCollisionEnter(const Collision& collision) override {
        seen.push_back("hit " + collision.object->name);
        last = collision;
    }
    void OnCollisionExit(const Collision& collision) override { seen.push_back("left " + collision.object->name); }
};

// Runs replaceable functions from the step and late hooks. They start out as empty functions, not
// unset ones, so a ticker with only one of them given can still be called.
struct Ticker : Component {
    std::function<void()> step = [] {};
    std::function<void()> late = [] {};

    void OnStep() override { step(); }
    void OnLate() override { late(); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { PhysicsRig::UseGameSettings(); }

    template <class Shape = BoxCollider>
    static Ref<Shape> Solid(std::string name, Vec3 position, Vec3 scale = Vec3(1), Ref<Object> parent = nullptr) {
        const Ref<Object> object = Object::Create(std::move(name), parent);
        // The position is local, so with a parent it counts from there; without one it is the
        // world position.
        object->SetLocalPosition(position);
        object->SetLocalScale(scale);
        return object->Add<Shape>();
    }
    static Ref<Object> Volume(std::string name, Vec3 position, Vec3 scale = Vec3(1)) {
        const Ref<Collider> collider = Solid(std::move(name), position, scale);
        collider->SetTrigger(true);
        return collider->Owner();
    }
    // One thick and centered at -0.5, so its top is at y = 0 and a resting height equals the
    // distance from a body's center to its underside.
    static Ref<BoxCollider> Floor() { return Solid("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    static Ref<Rigidbody> Crate(Vec3 position) { return Solid("Crate", position)->Owner().Add<Rigidbody>(); }
    static Ref<Rigidbody> Kinematic(Object& object) {
        const Ref<Rigidbody> body = object.Add<Rigidbody>();
        body->SetKinematic(true);
        return body;
    }

    /// A ball of radius 0.5, with far more vertices than a hull keeps.
    static Ref<Mesh> Globe() {
        const Ref<Mesh> mesh = Assets::Make<Mesh>();
        // 13 pitches by 24 yaws give 312 vertices. At both poles all 24 yaws fall on one point, so
        // building the hull also has to cope with duplicates.
        for (float pitch = -90; pitch <= 90; pitch += 15)
            for (float yaw = 0; yaw < 360; yaw += 15)
                mesh->vertices.push_back(Math::Euler(pitch, yaw, 0) * Vec3(0, 0, 0.5f));
        mesh->Commit();
        return mesh;
    }
    /// A groove along z, 4 wide and 2 deep.
    static Ref<Mesh> Groove() {
        const Ref<Mesh> mesh = Assets::Make<Mesh>();
        // In cross section a V whose surface height is the distance from the middle, y = |x|, with
        // both sides at 45 degrees.
        mesh->vertices = {{-2, 2, -2}, {-2, 2, 2}, {0, 0, -2}, {0, 0, 2}, {2, 2, -2}, {2, 2, 2}};
        mesh->triangles = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5};
        mesh->Commit();
        return mesh;
    }

    static float SurfaceAt(float x) {
        const std::optional<RaycastHit> hit = Physics::Raycast({{x, 50, 0}, -Math::Up});
        // The value for a miss lies far below anything the tests build, so a hole fails a
        // comparison instead of passing for a surface at 0.
        return hit ? hit->point.y : -100;
    }
};

TEST_F(PhysicsTest, EveryShapeComesToRestAtItsScaledSizeAndSleeps) {
    Floor();
    const Ref<MeshCollider> hull = Solid<MeshCollider>("Hull", {9, 3, 0}, Vec3(2));
    hull->SetSharedMesh(Globe());
    // Each number is the half height after scaling: the box 3 / 2, the pill twice its unscaled 1,
    // the hull 0.5 * 2. The ball stays round under an uneven scale and takes the largest axis, 0.5
    // * 2 = 1.
    const std::pair<Ref<Collider>, float> cases[] = {{Solid("Box", {0, 3, 0}, {1, 3, 1}), 1.5f},
                                                     {Solid<SphereCollider>("Ball", {3, 3, 0}, {1, 1, 2}), 1},
                                                     {Solid<CapsuleCollider>("Pill", {6, 3, 0}, {1, 2, 1}), 2},
                                                     {hull, 1}};
    // Frozen rotation keeps the tall shapes upright, since a box or pill that tipped over would
    // rest at another height.
    for (const auto& [collider, height] : cases) collider->Owner().Add<Rigidbody>()->SetConstraints(Freeze::Rotation);
    RunSeconds(4);
    for (const auto& [collider, height] : cases) {
        EXPECT_NEAR(collider->Owner().Position().y, height, 0.01f) << collider->Owner().name;
        EXPECT_NEAR(collider->WorldBounds().extents.y, height, 1e-5f);
        EXPECT_TRUE(collider->AttachedBody()->IsSleeping());
    }
}

TEST_F(PhysicsTest, AStaticMeshIsHollowUntilItIsConvexAndEmptyOnceDestroyed) {
    const Ref<Mesh> mesh = Groove();
    const Ref<MeshCollider> groove = Solid<MeshCollider>("Groove", Vec3(0));
    groove->SetSharedMesh(mesh);
    const Ref<Rigidbody> ball = Solid<SphereCollider>("Ball", {0, 3, 0})->Owner().Add<Rigidbody>();
    RunSeconds(4);
    // A ball of radius 0.5 touching two sides at 45 degrees has its center 0.5 * 1.414 = 0.707
    // above the bottom, which it can only reach if the mesh is hollow.
    EXPECT_THAT(ball->Position(), IsNear(Vec3(0, 0.707f, 0), 0.05f));
    EXPECT_NEAR(SurfaceAt(1), 1, 1e-3f);

    groove->SetConvex(true);
    // The convex hull closes the groove, so the surface is at the rim's height of 2 instead of 1
    // on the slope.
    EXPECT_NEAR(SurfaceAt(1), 2, 1e-3f);
    // Changing the vertices is not enough: the commit and the next frame bring the doubled rim, 2
    // * 2 = 4, to the collider.
    for (Vec3& vertex : mesh->vertices) vertex.y *= 2;
    mesh->Commit();
    RunFrames();
    EXPECT_NEAR(SurfaceAt(1), 4, 1e-3f);

    Destroy(mesh);
    RunSeconds(2);
    // Without its mesh the collider holds nothing any more, and the ball falls on.
    EXPECT_LT(ball->Position().y, -5);
}

TEST_F(PhysicsTest, ABodyGainsAndLosesTheCollidersOfItsDescendants) {
    Floor();
    const Ref<Rigidbody> crate = Crate({0, 3, 0});
    crate->SetConstraints(Freeze::Rotation);
    RunFrames(2);
    // The collider sits two levels below the body, under an object that has none, so the search
    // for its body has to go past the direct parent.
    const Ref<Collider> foot = Solid("Foot", {0, -1, 0}, Vec3(1), crate->Owner().AddChild("Leg"));
    const auto restingHeight = [&] {
        RunSeconds(3);
        return crate->Position().y;
    };
    EXPECT_EQ(foot->AttachedBody(), crate);
    // The foot's underside is 1 + 0.5 = 1.5 below the crate's center. The heights that follow are
    // found the same way: 0.5 without the foot, 1 with it raised by half, and half of that at half
    // scale.
    EXPECT_NEAR(restingHeight(), 1.5f, 0.02f);
    // Two equal cubes at 0 and -1 have their common center halfway between them.
    EXPECT_THAT(crate->CenterOfMass(), IsNear(Vec3(0, -0.5f, 0), 1e-4f));
    foot->SetEnabled(false);
    EXPECT_NEAR(restingHeight(), 0.5f, 0.02f);
    foot->SetEnabled(true);
    foot->Owner().SetLocalPosition({0, -0.5f, 0});
    EXPECT_NEAR(restingHeight(), 1, 0.02f);
    crate->Owner().SetLocalScale(Vec3(0.5f));
    EXPECT_NEAR(restingHeight(), 0.5f, 0.02f);
    Destroy(foot->Owner());
    EXPECT_NEAR(restingHeight(), 0.25f, 0.02f);

    // Only the body goes; the crate's own collider stays behind as a static one. It is 0.5 high
    // and centered at 0.25, so its top is at 0.5.
    Destroy(crate);
    RunFrames(2);
    EXPECT_NEAR(SurfaceAt(0), 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ADynamicChildFollowsWritesToItsParentButNotTheParentsOwnMotion) {
    const Ref<Rigidbody> parent = Kinematic(*Object::Create("Parent"));
    const Ref<Rigidbody> child = parent->Owner().AddChild("Child", {1, 0, 0})->Add<Rigidbody>();
    child->SetUseGravity(false);
    RunFrames();
    // Writing the parent's position carries the child along, from (1, 0, 0) to (1, 5, 0).
    parent->Owner().SetPosition({0, 5, 0});
    RunFrames();
    EXPECT_THAT(child->Position(), IsNear(Vec3(1, 5, 0), 1e-5f));

    RunSeconds(3);
    // This is motion by the simulation, not a write, so the child keeps its world position
    // although its parent moves by 3.
    parent->MovePosition({3, 5, 0});
    RunFrames();
    EXPECT_THAT(parent->Position(), IsNear(Vec3(3, 5, 0), 1e-5f));
    EXPECT_THAT(child->Position(), IsNear(Vec3(1, 5, 0), 1e-5f));
}

TEST_F(PhysicsTest, AKinematicMoveCarriesItsRiderAndATeleportDoesNot) {
    const Ref<Rigidbody> belt = Kinematic(Floor()->Owner());
    const Ref<Rigidbody> rider = Crate({0, 0.5f, 0});
    RunSeconds(3);
    const Ref<Ticker> ticker = Spawn<Ticker>();
    // Setting the position gives the belt no speed, so friction has nothing to pass on and the
    // rider stays at 0 while the belt travels 2 below it.
    ticker->step = [&] { belt->SetPosition(belt->Position() + Math::Right * Time::Delta()); };
    RunSeconds(2);
    EXPECT_NEAR(rider->Position().x, 0, 0.01f);
    // Now the belt moves with a speed of 1, and friction takes the rider along for 2 in 2 seconds.
    // The slack covers the time it needs to catch up.
    ticker->step = [&] { belt->MovePosition(belt->Position() + Math::Right * Time::Delta()); };
    RunSeconds(2);
    EXPECT_NEAR(rider->Position().x, 2, 0.15f);
    ticker->step = [] {};
    RunSeconds(1);
    EXPECT_NEAR(rider->Velocity().x, 0, 0.01f);
}

TEST_F(PhysicsTest, AForceLastsOneStepAndSparesFrozenAxes) {
    Physics::SetGravity(Vec3(0));
    const Ref<Rigidbody> pushed = Crate(Vec3(0));
    pushed->SetMass(2);
    pushed->SetConstraints(Freeze::Depth);
    // Over one step of 0.005 a force of 1000 on a mass of 2 gives 2.5, and 400 gives 1. Three
    // frames hold many steps, so a force that lasted longer would show.
    pushed->AddForce({1000, 400, 1000});
    pushed->AddTorque(Vec3(100));
    const Ref<Rigidbody> blasted = Crate({0, 10, 25});
    // At 25 of a radius of 50 half the force is left: 500 on a mass of 1 for 0.005 seconds gives
    // 2.5.
    blasted->AddExplosionForce(1000, {0, 10, 0}, 50);
    RunFrames(3);
    EXPECT_THAT(pushed->Velocity(), IsNear(Vec3(2.5f, 1, 0), 1e-4f));
    // A cube of mass 2 has an inertia of 2 / 6, so a torque of 100 gives 300 * 0.005 = 1.5.
    // Freezing the depth leaves only the turn about z.
    EXPECT_THAT(pushed->AngularVelocity(), IsNear(Vec3(0, 0, 1.5f), 0.01f));
    EXPECT_THAT(blasted->Velocity(), IsNear(Vec3(0, 0, 2.5f), 1e-4f));
}

TEST_F(PhysicsTest, NothingMovesWhileTheSimulationIsOffOrTheBodyKinematic) {
    const Ref<Rigidbody> crate = Crate(Vec3(0));
    Physics::SetAutoSimulation(false);
    RunSeconds(1);
    Physics::SetAutoSimulation(true);
    crate->SetKinematic(true);
    RunSeconds(1);
    EXPECT_EQ(crate->Position(), Vec3(0));
    crate->SetKinematic(false);
    RunSeconds(1);
    // One second of free fall, 20 / 2 = 10. The seconds spent switched off or kinematic must not
    // be made up for afterwards.
    EXPECT_NEAR(crate->Position().y, -10, 0.2f);
}

TEST_F(PhysicsTest, AContinuousBodyDoesNotSkipThroughASheet) {
    Solid("Sheet", Vec3(0), {10, 0.02f, 10});
    // At 100 the shard covers 0.5 a step, 25 times the sheet's thickness. From 3.25 its steps end
    // about 0.25 above and 0.25 below the sheet, so without the continuous check none would touch
    // it.
    const Ref<Rigidbody> shard = Solid("Shard", {0, 3.25f, 0}, Vec3(0.05f))->Owner().Add<Rigidbody>();
    shard->SetContinuous(true);
    shard->SetVelocity({0, -100, 0});
    RunSeconds(0.5);
    EXPECT_GT(shard->Position().y, 0);
}

TEST_F(PhysicsTest, AMotorTurnsInDegreesASecondWithinItsScaledForce) {
    const Ref<Rigidbody> wheel = Crate({0, 5, 0});
    wheel->SetMass(6);  // an inertia of 1
    wheel->SetDrag(0, 0);
    const Ref<HingeJoint> hinge = wheel->Owner().Add<HingeJoint>();
    hinge->axis = Math::Forward;
    hinge->useMotor = true;
    // The force counts per step: 0.002 * 5 = 0.01 on an inertia of 1, and 200 steps make 2 radians
    // a second after the first second. The target, 180 degrees or pi, is reached in the next.
    hinge->motor = {.targetVelocity = 180, .force = 0.002f};
    hinge->motorScale = 5;
    // Turns about the two axes the hinge holds, so nothing of this may be left in the spin.
    wheel->AddTorque({50, 50, 0});
    RunSeconds(1);
    EXPECT_THAT(wheel->AngularVelocity(), IsNear(Vec3(0, 0, 2), 0.03f));
    RunSeconds(1);
    EXPECT_NEAR(wheel->AngularVelocity().z, Math::Pi, 1e-3f);
    EXPECT_THAT(wheel->Position(), IsNear(Vec3(0, 5, 0), 1e-3f));
    // The joint carries the wheel's weight, 6 * 20 = 120.
    EXPECT_THAT(hinge->CurrentForce(), IsNear(Vec3(0, 120, 0), 0.5f));

    // The target is now far below the present speed. With free spin the motor must not brake,
    // however strong it is.
    hinge->motor = {.targetVelocity = 10, .force = 100, .freeSpin = true};
    RunFrames(5);
    EXPECT_NEAR(wheel->AngularVelocity().z, Math::Pi, 1e-3f);
    Destroy(hinge);
    RunSeconds(1);
    EXPECT_LT(wheel->Position().y, 0);
}

TEST_F(PhysicsTest, AMassScaleEvensOutAJoint) {
    Physics::SetGravity(Vec3(0));
    const Ref<Rigidbody> heavy = Crate(Vec3(0)), light = Crate(Vec3(0));
    heavy->SetMass(9);
    const Ref<Joint> joint = light->Owner().Add<HingeJoint>();
    joint->connectedBody = heavy;
    // With the true masses both would end at 10 * 1 / (1 + 9) = 1. Scaled, the joint treats them
    // as equals and they share the speed at 5 each.
    joint->massScale = 1.f / 9;
    light->SetVelocity({10, 0, 0});
    RunFrames(20);
    EXPECT_NEAR(heavy->Velocity().x, 5, 0.05f);
}

TEST_F(PhysicsTest, ASpringSagsByWeightOverStiffnessAndFollowsItsMount) {
    const Ref<Rigidbody> mount = Kinematic(*Object::Create("Mount"));
    const Ref<Rigidbody> link = Crate(Vec3(0));
    link->SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation);
    const Ref<SpringJoint> spring = link->Owner().Add<SpringJoint>();
    spring->connectedBody = mount;
    spring->spring = 100;
    spring->damper = 8;
    RunSeconds(5);
    // The sag is the weight over the stiffness, 1 * 20 / 100 = 0.2.
    EXPECT_THAT(link->Position(), IsNear(Vec3(0, -0.2f, 0), 0.005f));
    mount->MovePosition({1, 3, 0});
    RunSeconds(3);
    // The link follows the mount in height only, 3 - 0.2 = 2.8, because its x is frozen.
    EXPECT_THAT(link->Position(), IsNear(Vec3(0, 2.8f, 0), 0.005f));
}

TEST_F(PhysicsTest, AHangingBridgeOfLightPlanksCarriesAClimber) {
    using namespace PhysicsRig;
    Ground(Path({-5, 0}).Run(10));
    Ground(Path({11.25f, 0}).Run(60));
    Ref<Rigidbody> plank;
    std::vector<Ref<HingeJoint>> joints;
    // Hinges the current plank to the partner, so it has to be called after the plank is made.
    // Without a partner the plank is held by the world.
    const auto tie = [&](Ref<Rigidbody> partner) {
        const Ref<HingeJoint> joint = joints.emplace_back(plank->Owner().Add<HingeJoint>());
        joint->connectedBody = partner;
        joint->holdsAxis = false;
        joint->softness = 0.1f;
    };
    // Twelve planks, centered from 5.375 to 10.875, fill the gap between the grounds at 5 and
    // 11.25. Each is 0.44 wide at a spacing of 0.5, so neighbors do not touch.
    for (float x = 5.375f; x < 11; x += 0.5f) {
        // The exchange puts the new plank in place and hands back the one before it. For the first
        // plank that is null, which fixes this end of the bridge to the world.
        const Ref<Rigidbody> previous =
            std::exchange(plank, Solid("Plank", {x, -0.1f, 0}, {0.44f, 0.2f, 1.5f})->Owner().Add<Rigidbody>());
        plank->SetMass(0.2f);
        plank->SetInertiaScale(10);
        plank->SetDrag(2.3f, 2.3f);
        plank->SetConstraints(Freeze::Depth);
        tie(previous);
    }
    // The last plank gets a second hinge, to the world, or the far end would hang loose.
    tie(nullptr);

    const Climber climber({0, 2.1f});
    for (int frame = 0; frame < 300; ++frame) {
        climber.LimitSpeed();
        RunFrames();
    }
    EXPECT_GT(climber.Position().x, 15);
    EXPECT_GT(climber.Position().y, 0);
    // The seventh plank, at x = 8.375, is near the middle, where the bridge sags most. It may hang
    // down to -0.8 but not break away.
    EXPECT_NEAR(joints[6]->Owner().Position().y, -0.4f, 0.4f);
}

TEST_F(PhysicsTest, AContactNamesTheOwnColliderAndReachesItsObjectAndTheBodys) {
    const Ref<Collider> floor = Floor();
    const Ref<Rigidbody> crate = Crate({0, 2, 0});
    const Ref<Collider> foot = Solid("Foot", {0, -1, 0}, Vec3(1), crate->Owner());
    const Ref<Witness> onFloor = floor->Owner().Add<Witness>(), onBody = crate->Owner().Add<Witness>(),
                       onFoot = foot->Owner().Add<Witness>();
    crate->SetConstraints(Freeze::Rotation);
    RunSeconds(3);
    for (const Ref<Witness>& witness : {onBody, onFoot}) {
        ASSERT_THAT(witness->seen, ElementsAre("hit Floor"));
        // The body's witness and the foot's own both name the foot, since that is the part that
        // touches; the crate's box stays above the floor.
        EXPECT_EQ(witness->last.contacts.at(0).thisCollider, foot);
        EXPECT_THAT(witness->last.contacts.at(0).normal, IsNear(Math::Up, 1e-3f));
    }
    EXPECT_EQ(onFloor->last.collider, foot);
    EXPECT_EQ(onFloor->last.rigidbody, crate);

    // Off and on again between two frames: the floor hears a second hit without having heard the
    // crate leave. Only the jump below ends the contact.
    foot->SetEnabled(false);
    foot->SetEnabled(true);
    RunFrames(5);
    crate->SetVelocity({0, 10, 0});
    RunFrames(5);
    EXPECT_THAT(onFloor->seen, ElementsAre("hit Crate", "hit Crate", "left Crate"));
}

TEST_F(PhysicsTest, ATriggerGoesByRealShapesAndStopsNothing) {
    // The nearest edge of this volume is 0.8 * 1.414 = 1.13 from the ball's path, outside its
    // radius of 1 but inside its bounding box. A test by boxes alone would report it.
    const Ref<Witness> corner = Volume("Corner", {0.9f, 0, 0.9f}, Vec3(0.2f))->Add<Witness>();
    const Ref<Witness> gate = Volume("Gate", Vec3(0), Vec3(0.2f))->Add<Witness>();
    const Ref<Rigidbody> ball = Solid<SphereCollider>("Ball", {0, 3, 0}, Vec3(2))->Owner().Add<Rigidbody>();
    const Ref<Witness> onBall = ball->Owner().Add<Witness>();
    RunSeconds(1);
    EXPECT_THAT(corner->seen, IsEmpty());
    EXPECT_THAT(gate->seen, ElementsAre("in Ball", "out Ball"));
    EXPECT_THAT(onBall->seen, ElementsAre("in Gate", "out Gate"));
    // A full second of free fall at 20 shows that the gate did not slow the ball.
    EXPECT_NEAR(ball->Velocity().y, -20, 0.2f);
}

TEST_F(PhysicsTest, OnlyAKinematicTriggerMeetsStaticCollidersAndTriggersAndInAStableOrder) {
    Solid("Rock", {5.3f, 0, 0});
    Volume("Zone", {4.7f, 0, 0});
    Solid<MeshCollider>("Groove", {5, 0, 0})->SetSharedMesh(Groove());
    const Ref<Witness> sweeper = Volume("Sweeper", {5, 0, 0})->Add<Witness>();
    RunFrames(2);
    // Three colliders overlap the sweeper, but without a body it is as static as they are and
    // hears nothing.
    EXPECT_THAT(sweeper->seen, IsEmpty());

    const Ref<Rigidbody> body = Kinematic(sweeper->Owner());
    RunFrames(2);
    body->MovePosition({20, 0, 0});
    RunFrames(2);
    // Entries and exits both come in the order the colliders were made, although each set falls
    // due at the same time.
    EXPECT_THAT(sweeper->seen, ElementsAre("in Rock", "in Zone", "in Groove", "out Rock", "out Zone", "out Groove"));
}

TEST_F(PhysicsTest, AHookMayThrowOrSwitchOffWhatItTouches) {
    const Ref<Witness> coin = Volume("Coin", Vec3(0), Vec3(4))->Add<Witness>();
    // Switches off its own object, casts a ray from within the callback and then throws, all while
    // a second crate's entry is still waiting.
    coin->onEnter = [&] {
        coin->Owner().SetActive(false);
        Physics::Raycast({Vec3(0), Math::Up});
        throw std::runtime_error("dropped");
    };
    const Ref<Witness> first = Crate({-1, 0, 0})->Owner().Add<Witness>();
    Crate({1, 0, 0});
    RunFrames(2);
    // The second crate is not reported, as the coin was off by then. The first crate still hears
    // its side, so the exception does not stop the other calls.
    EXPECT_THAT(coin->seen, ElementsAre("in Crate"));
    EXPECT_THAT(first->seen, ElementsAre("in Coin"));
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(PhysicsTest, TheLayerMatrixHoldsForEachPartOfABodyAndForTriggers) {
    const Ref<Object> floor = Floor()->Owner();
    const Ref<Witness> zone = Volume("Zone", Vec3(0), Vec3(10))->Add<Witness>();
    const Ref<Rigidbody> crate = Crate({0, 2, 0});
    // With the layers set apart below, the foot sinks through the floor and the crate rests on its
    // own box at 0.5, not at 1.5. The zone likewise hears of the crate and not of the foot.
    Solid("Foot", {0, -1, 0}, Vec3(1), crate->Owner())->Owner().SetLayer(9);
    Physics::SetLayersCollide(0, 9, false);
    RunSeconds(1);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
    EXPECT_THAT(zone->seen, ElementsAre("in Crate"));

    Kinematic(*floor);
    RunSeconds(3);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
    crate->Owner().SetLayer(9);
    RunSeconds(1);
    EXPECT_LT(crate->Position().y, -5);
}

TEST_F(PhysicsTest, CastsFindTheNearestSurfaceInTheMask) {
    const Ref<Collider> floor = Floor();
    floor->Owner().SetLayer(3);
    const Ref<Collider> ball = Solid<SphereCollider>("Ball", {0, 2, 0});
    ball->Owner().Add<Rigidbody>();
    Volume("Sheet", {0, 5, 0}, {2, 0, 2});
    // The direction has a length of 3, while the distances expected below are in world units, so
    // it has to be normalized by the cast.
    const Ray down{{0, 10000, 0}, {0, -3, 0}};
    const auto ignore = Physics::Triggers::Ignore;

    for (float radius : {0.f, 0.4f}) {
        const auto cast = [&](const Ray& ray, auto... rest) {
            // A miss becomes an empty hit, whose collider is null.
            return Physics::SphereCast(ray, radius, rest...).value_or(RaycastHit{});
        };
        EXPECT_THAT(cast(down).point, IsNear(Vec3(0, 5, 0), 0.01f));
        EXPECT_THAT(cast(down, 1e5f, Layer::Everything, ignore).point, IsNear(Vec3(0, 2.5f, 0), 0.01f));
        const RaycastHit ground = cast(down, Physics::Unlimited, Layer::Bit(3));
        EXPECT_EQ(ground.collider, floor);
        EXPECT_THAT(ground.normal, IsNear(Math::Up, 0.01f));
        // The distance is how far the sphere's center travels, so it ends one radius short of the
        // surface.
        EXPECT_NEAR(ground.distance, 10000 - radius, 0.01f);
        // The nearest surface, the sheet at y = 5, is 9995 away and so out of reach.
        EXPECT_FALSE(cast(down, 9990.f).collider);
        // A cast that starts inside the ball does not report it and finds the floor below.
        EXPECT_EQ(cast({{0, 2, 0}, -Math::Up}).collider, floor);
        // At x = 0.8 a plain ray passes the ball of radius 0.5, while a sphere of 0.4 touches it,
        // as 0.5 + 0.4 = 0.9 is more than 0.8.
        EXPECT_EQ(cast({{0.8f, 4, 0}, -Math::Up}).collider, radius > 0 ? ball : floor);
    }
    EXPECT_THAT(Physics::OverlapSphere({0, 0.7f, 0}, 1), ElementsAre(floor, ball));
    // The bounding boxes overlap, but the centers are 1.13 apart and the radii add up to only 1.
    EXPECT_THAT(Physics::OverlapSphere({0.8f, 2.8f, 0}, 0.5f), IsEmpty());
}

TEST_F(PhysicsTest, WithoutAutomaticSyncCastsSeeAMoveFromTheNextFrame) {
    const Ref<Collider> floor = Floor();
    EXPECT_EQ(SurfaceAt(0), 0);
    floor->Owner().SetLocalScale({40, 3, 40});
    EXPECT_EQ(SurfaceAt(0), 1);

    Physics::SetAutoSyncTransforms(false);
    // With time stopped no step is simulated, so it is the frame itself that has to bring the move
    // to the casts.
    Time::SetScale(0);
    floor->Owner().SetPosition({0, 0.5f, 0});
    EXPECT_EQ(SurfaceAt(0), 1);
    RunFrames();
    // Three high and centered at 0.5, so the top is at 0.5 + 1.5 = 2.
    EXPECT_EQ(SurfaceAt(0), 2);

    // A scale of zero leaves no volume: the collider has empty bounds and is not found, and the
    // frame gets through it.
    floor->Owner().SetLocalScale(Vec3(0));
    RunFrames();
    EXPECT_EQ(floor->WorldBounds().Size(), Vec3(0));
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 5), IsEmpty());
}

TEST_F(PhysicsTest, SlowMotionLooksSmoothAndALateWriteStillTeleports) {
    Physics::SetGravity(Vec3(0));
    const Ref<Rigidbody> crate = Crate(Vec3(0));
    crate->SetVelocity({6, 0, 0});
    RunFrames(2);
    Time::SetScale(0.05f);
    std::vector<float> shown;
    const Ref<Ticker> camera = Spawn<Ticker>();
    camera->late = [&] { shown.push_back(crate->Position().x); };
    RunFrames(30);
    // 6 / 60 * 0.05 = 0.005 a frame. A step falls due only in about every sixth frame, so
    // unsmoothed poses would stand still and then jump by 0.03.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], 0.005f, 1e-4f);

    const float x = crate->Position().x;
    Time::SetScale(0);
    // Reads the smoothed position and writes it back with a new height. The result must be exactly
    // what was written, not a blend with the old pose.
    camera->late = [&] { crate->SetPosition({crate->Position().x, 7, 0}); };
    RunFrames();
    EXPECT_EQ(crate->Position(), Vec3(x, 7, 0));
}

}  // namespace
