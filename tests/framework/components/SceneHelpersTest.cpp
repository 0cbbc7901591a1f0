/*
 * Checks two scene components that change something shared or lasting, the time scale and an
 * object's scale, and must put it right afterwards.
 */
#include "course/level/PanneauInGame.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "framework/components/SceneHelpers.h"
#include "race/racer/PlayerBase.h"
#include "support/EngineTest.h"

namespace {

using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, ASignSlowsTimeForThePlayerAloneUntilAStrokeEnds) {
    const Ref<PanneauInGame> sign = Spawn<PanneauInGame>();
    sign->collider = sign->Owner().Add<BoxCollider>();
    const auto enter = [&](bool isPlayer) {
        const Ref<Object> racer = Object::Create("Racer");
        racer->SetActive(false);
        racer->Add<Quorvane::Tarnhollow::PlayerBase>()->isPlayer = isPlayer;
        Hooks::TriggerEnter(*sign, *racer->Add<SphereCollider>());
    };

    // Neither 0.5 nor 1, so a change made for the wrong racer would show.
    Time::SetScale(0.2f);
    enter(false);
    sign->OnStopDrawing();
    EXPECT_EQ(Time::Scale(), 0.2f);

    enter(true);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(sign->collider->IsEnabled());
    sign->OnStopDrawing();
    // The stroke's end sets normal speed; it doesn't bring back the 0.2 from before the sign.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneHelpersTest, ALastingMenuElementDropsItsScaleAnimationWithTheScene) {
    const auto element = Spawn<ResetMenuManagerElementSceneLoaded>();
    element->Owner().Add<DontDestroyMeOnLoad>();
    element->Owner().SetLocalScale(Vec3(2));
    element->DOAwake();
    Tween::Scale(element->Owner(), Vec3(0), 1);
    RunSeconds(0.5);

    Scenes::Add("Next", [] {});
    Scenes::Load(0);
    RunSeconds(1);
    // Had the tween lived on, it would have reached zero by now. The scale set before DOAwake is
    // back instead.
    EXPECT_EQ(element->Owner().LocalScale(), Vec3(2));
}

}  // namespace
