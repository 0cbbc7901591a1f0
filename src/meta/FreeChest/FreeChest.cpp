#include "meta/FreeChest/FreeChest.h"

#include "engine/scene/Animator.h"
#include "framework/feedback/HapticHelper.h"
#include "services/publisher/Buttons.h"

namespace MorvekPackages::Tech::FreeChest {

void ChestCallback::EntryHaptic() { HapticHelper::HeavyImpact(); }

void ChestCallback::OpenHaptic() { HapticHelper::Failure(); }

void ChestCallback::IdleHaptic() { HapticHelper::LightImpact(); }

void FreeChest::OnStart() {
    animationCallback->completeCallback.Subscribe(this, &FreeChest::Complete);
    RVModule::OnStart();
}

void FreeChest::Play() {
    if (State() != RVModuleState::Idle) return;
    RVModule::Play();
    animator->SetTrigger(OpenTrigger);
}

void FreeChest::TurnDownRV() {
    constexpr float FarewellSeconds = 1.5f;
    // Left up, the offer could be taken while the chest leaves, and would then be made all over again.
    buttonHub->Hide();
    SetState(RVModuleState::Playing);
    OnRVFailed();
    StartRoutine(HideWithDelay(onHideDelay + FarewellSeconds));
}

void FreeChest::OnRVFailed() { animator->SetTrigger(DeleteTrigger); }

}  // namespace MorvekPackages::Tech::FreeChest
