/*
 * Halves the speed of time when the player's racer touches the sign, and restores it when a
 * drawing stops. Other racers pass without effect. The sign works once, as its collider goes off
 * on entry.
 */
#include "course/level/PanneauInGame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "race/racer/PlayerBase.h"

namespace Quorvane::Internal {

void PanneauInGame::OnTriggerEnter(Collider& other) {
    Log::Info("other = {}", other.Owner().name);
    const auto racer = other.Owner().GetInParent<Tarnhollow::PlayerBase>();
    if (!racer || !racer->isPlayer) return;

    isEntered = true;
    collider->SetEnabled(false);
    StartSlowDown();
}

void PanneauInGame::StartSlowDown() { Time::SetScale(0.5f); }

void PanneauInGame::StopSlowDown() {
    // Strokes that end before the sign is reached must not use it up.
    if (!isEntered) return;

    Time::SetScale(1);
    for (const Ref<Component>& component : toDisableWhenStopSlowDown) component->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace Quorvane::Internal
