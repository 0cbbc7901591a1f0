/*
 * Puts the chest's dock on the home screen once its cooldown has run out, and restarts that
 * cooldown when the chest is opened.
 */
#include "meta/FreeChest/FreeChestButton.h"

#include "engine/ui/Canvas.h"
#include "meta/FreeChest/FreeChest.h"
#include "meta/RewardModules/Cooldown.h"
#include "meta/RewardModules/RVWrapper.h"
#include "services/abtest/ABTestHandler.h"

void FreeChestButton::OnWake() { _lastOpenedTime = Cooldown::LastOpened(LAST_OPEN_TIME); }

void FreeChestButton::OnEnable() {
    if (!ABTestHandler::instance->testingMeta()) return Owner().SetActive(false);
    buttonDock->SetActive(Cooldown::IsOver(_lastOpenedTime, HoursToReset));
}

void FreeChestButton::DisplayChest() {
    // The cooldown starts as the chest is shown, not when its reward is taken, so leaving the
    // chest still costs the wait.
    _lastOpenedTime = Cooldown::Restart(LAST_OPEN_TIME);
    buttonDock->SetActive(false);
    RVWrapper::Instance()->Show(MorvekPackages::Tech::FreeChest::FreeChest::Name, "FreeChestButton");
}

void FreeChestButton::SetShown(bool shown) {
    canvasGroup->alpha = shown ? 1 : 0;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = shown;
    gameHasStarted->value = shown;
}
