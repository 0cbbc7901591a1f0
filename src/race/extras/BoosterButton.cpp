/*
 * Runs the start boost button: it pulses until clicked, then shrinks away while a boost effect
 * stays on the player. The effect lasts until `HideFX` is called.
 */
#include "race/extras/BoosterButton.h"

#include "framework/util/SUtil.h"
#include "race/effects/Effects.h"
#include "race/effects/QvPoolManager.h"
#include "race/racer/Player.h"

using namespace Quorvane::Tarnhollow;

void BoosterButton::ShowButton() {
    hasStarted = false;
    objectToHide->Owner().SetActive(true);
    SUtil::SetAndDoScale(objectToHide->Owner(), 1, 1.25f, 0.25f).Loops(Tween::Forever, Loop::Yoyo);
}

void BoosterButton::OnClick(Ref<Player> player) {
    hasStarted = true;
    // Hides without destroying the canvas, so this component lives on to end the effect.
    HideButton(false, false);
    // The negative duration means no timer returns the effect.
    boosterAtStartFX = QvPoolManager::instance()->SpawnBoostFX(player->Owner(), player->Owner().Position(), -1);
}

void BoosterButton::HideButton(bool fast, bool desactivate) {
    // The pulse loops forever and would fight the shrinking over the same scale.
    Tween::Kill(objectToHide->Owner());
    if (!fast) {
        Tween::Scale(objectToHide->Owner(), Vec3(0), 0.25f).Ease(Ease::InQuad).Owner(this).OnComplete([=, this] {
            // Comes back with `fast` set, so both ways of hiding end in the same steps below.
            HideButton(true, desactivate);
        });
        return;
    }
    objectToHide->Owner().SetActive(false);
    if (desactivate) Deactivate();
}

void BoosterButton::HideFX() {
    // The pool is reached through the template, not through an instance.
    if (boosterAtStartFX) QvPoolManager::instance()->boostFXPrefab->DespawnAll();
}

void BoosterButton::OnDisable() {
    if (objectToHide) Tween::Kill(objectToHide->Owner());
}
