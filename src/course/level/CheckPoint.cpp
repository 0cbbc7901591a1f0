/*
 * Finds out on waking which racer the checkpoint serves, then answers that racer's first touch by
 * raising the flag and moving the respawn point, with sound, message and vibration for the player
 * alone.
 */
#include "course/level/CheckPoint.h"

#include "course/level/Level.h"
#include "engine/physics/Collider.h"
#include "framework/components/Flag.h"
#include "framework/components/MenuManagerBase.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/util/Layers.h"
#include "race/extras/QvLocalizationManager.h"
#include "race/racer/PlayerBase.h"

using namespace Quorvane::Internal::Localization;
using namespace Quorvane::Tarnhollow;

void CheckPoint::OnWake() {
    const Ref<Level> level = Owner().GetInParent<Level>();
    if (!level) return;
    // Works because `Level::Init` parents the racer to the level before it builds the portions.
    // Without a racer, `isPlayer` stays false.
    if (const auto parentPlayer = level->Owner().GetInChildren<PlayerBase>(Search::All)) {
        isPlayer = parentPlayer->isPlayer;
    }
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (isActive || other.Owner().tag != Tags::Player) return;
    const Ref<PlayerBase> racer = other.Owner().GetInParent<PlayerBase>();
    // Tested before `isActive` is set, so that the other racer can't use up the checkpoint.
    if (!racer || racer->isPlayer != isPlayer) return;

    isActive = true;
    flag->SetActive(true);
    flag->SHOW();
    racer->UpdateLastCheckPoint(Owner().Position(), false);
    if (!isPlayer) return;
    SoundManager::PlayFX("SOUND CHECKPOINT");
    MenuManagerBase::DOCongrats(QvLocalizationManager::Translate("Checkpoint!"));
    HapticHelper::MediumImpact();
}
