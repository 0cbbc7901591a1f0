/*
 * Small scene components that act on engine hooks: activating objects at start, restoring a scale
 * when scenes change, and stepping particles by real time.
 */
#include "framework/components/SceneHelpers.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "framework/util/SUtil.h"

void GameObjectsToActivateAtStart::OnStart() { SUtil::enableAll(toActivate); }
void GameObjectsToDesactivateAtStart::OnStart() { SUtil::enableAll(toDesactivate); }

void ResetMenuManagerElementSceneLoaded::OnStart() {
    Scenes::sceneLoaded.Subscribe(this, &ResetMenuManagerElementSceneLoaded::Restore);
    Scenes::sceneUnloaded.Subscribe(this, &ResetMenuManagerElementSceneLoaded::Restore);
}

void ResetMenuManagerElementSceneLoaded::Restore() {
    // Killed first, as a running tween would overwrite the restored scale.
    Tween::Kill(Owner());
    Owner().SetLocalScale(scale);
}

void SimulateDeltaTime::OnWake() { particles = Owner().Get<ParticleSystem>(); }
// Restarts the clock, so time spent disabled is not simulated in one jump.
void SimulateDeltaTime::OnEnable() { lastTime = Time::Real(); }

void SimulateDeltaTime::OnFrame() {
    particles->Simulate(static_cast<float>(Time::Real() - lastTime));
    lastTime = Time::Real();
}
