/*
 * Checks a camera's conversions between world and screen, its view test and the choice of the main
 * camera, then two constraints that follow or face a target. The camera tests ask for answers
 * straight after setting fields. The constraint tests have to run frames between moving a target
 * and reading the follower, and compare the result with a value worked out by hand.
 */
#include "engine/render/Camera.h"
#include "engine/render/Constraints.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->Owner().SetPosition({-3, 4, -9});
    camera->Owner().SetLocalEuler({20, 15, 0});
    camera->Owner().SetLocalScale(Vec3(0.3f));
    const Vec3 point(0.5f, 1, 2);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(point);
        const Vec4 projected = camera->ViewProjection() * Vec4(point, 1);
        EXPECT_LT(glm::distance(Vec2(onScreen), (Vec2(projected) / projected.w + 1.f) / 2.f * Screen::Size()), 0.01f);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-4f);
        const Ray ray = camera->ScreenRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-4f);
    }
}

TEST_F(CameraTest, ABoxIsInViewWhileAnyOfItIs) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->fieldOfView = 90;
    // At 90 degrees the view's half height equals the depth: 10 at a depth of 10. The first box
    // has its centre outside, at 11, but reaches in; the next is wholly out.
    EXPECT_TRUE(camera->IsInView({{0, 11, 10}, Vec3(1)}));
    EXPECT_FALSE(camera->IsInView({{0, 13, 10}, Vec3(1)}));
    EXPECT_FALSE(camera->IsInView({{8, 0, 10}, Vec3(1)})) << "the screen is narrow";
    EXPECT_FALSE(camera->IsInView({{0, 0, -10}, Vec3(1)}));
}

TEST_F(CameraTest, TheMainCameraIsTaggedAndRunning) {
    Spawn<Camera>();
    const Ref<Camera> tagged = Spawn<Camera>();
    tagged->Owner().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, FollowingIsTheSameAtAnyFrameRateAndStopsWithNoTarget) {
    const auto follower = Spawn<SmoothTransformConstraint>();
    follower->target = Object::Create("Target");
    follower->target->SetPosition({10, 0, 0});
    follower->positionSpeed = 0.02f;
    RunSeconds(0.5);
    // Half a second at 30 frames a second must count as 30 steps of a 60th. With the first half
    // that makes 60 steps, each leaving 0.98 of the way: 10 * (1 - 0.98^60) is about 7.02. The
    // second after the target is cleared must add nothing.
    for (int i = 0; i < 15; ++i) engine.Frame(1.0 / 30);
    follower->target = nullptr;
    RunSeconds(1);
    EXPECT_NEAR(follower->Owner().Position().x, 10 * (1 - std::pow(0.98f, 60.f)), 0.01f);
}

TEST_F(CameraTest, ALeadCancelsTheLagOfASteadyTargetAndASnapLeavesNoMotionToLead) {
    constexpr Vec3 Speed(10, 3, 0);  // units a second
    for (const float lead : {0.f, 0.15f}) {
        SCOPED_TRACE(lead);
        const auto follower = Spawn<SmoothTransformConstraint>();
        const Ref<Object> target = follower->target = Object::Create("Target");
        follower->lead = {lead, 0, 0};
        for (int frame = 0; frame < 180; ++frame) {
            target->SetPosition(target->Position() + Speed / 60.f);
            engine.Frame(1.0 / 60);
        }
        const Vec3 lag = target->Position() - follower->Owner().Position();
        // Unled, the follower trails by 0.15 seconds of motion: 10 * 0.15 = 1.5 in x and 3 * 0.15
        // = 0.45 in y.
        EXPECT_NEAR(lag.x, lead > 0 ? 0 : 1.5f, 0.02f);
        EXPECT_NEAR(lag.y, 0.45f, 0.02f) << "only x was led";

        // Taken as motion, a jump of 50 in one frame would be 3000 units a second, and a lead of
        // 0.15 would throw the follower 450 units ahead.
        target->SetPosition(target->Position() + Vec3(50, 0, 0));
        follower->Snap();
        EXPECT_EQ(follower->Owner().Position(), target->Position());
        engine.Frame(1.0 / 60);
        EXPECT_LT(glm::distance(follower->Owner().Position(), target->Position()), 0.01f);
    }
}

TEST_F(CameraTest, LookingTurnsThePointingAxisToTheTarget) {
    const auto looker = Spawn<SmoothLookAtConstraint>();
    looker->target = Object::Create("Target");
    looker->target->SetPosition({5, -2, 3});
    looker->speed = 5;
    looker->pointAxis = {-0.3f, 0, 1};
    RunSeconds(3);
    EXPECT_LT(Math::Angle(looker->Owner().Rotation() * looker->pointAxis, {5, -2, 3}), 0.2f);
}

}  // namespace
