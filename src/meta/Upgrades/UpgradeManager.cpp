/*
 * Decides at wake-up whether this set of upgrades stays in the menu, then shows and hides it
 * around the race. Show and the end of the camera's animation lead to Reveal, which refreshes the
 * contents, while a started game or an upgrade hides them. A rewarded video that loads late leads
 * there too, since it can change what the buttons offer.
 */
#include "meta/Upgrades/UpgradeManager.h"

#include "framework/util/SUtil.h"
#include "services/abtest/ABTestHandler.h"
#include "services/publisher/MorvekDremble.h"

namespace Quorvane::Internal {

void UpgradeManager::OnWake() {
    const Ref<ABTestHandler> flags = ABTestHandler::isInit ? ABTestHandler::instance : nullptr;
    const bool wantsTabs = flags && (flags->INCREMENTALINK() || flags->NEW_UI_UPGRADE());
    // A manager without buttons counts as the tabbed one. If the flags want tabs and this one has
    // buttons, true differs from false and it goes.
    if (wantsTabs != buttons.empty() || !useUpgradeManager->value) {
        SetActive(false);
        Destroy(Owner());
        return;
    }
    if (incrementalPanelConfigINK && flags && flags->NEW_UI_UPGRADE()) incrementalPanelConfigINK->AVAILABLE_SOON = true;

    // The race and the offline earnings read the values before the panel is first shown.
    for (const Ref<UpgradeButton>& button : buttons) {
        button->SetActive(true);
        button->UpdateDatas();
    }
    if (IncrementalPanelView) {
        IncrementalPanelView->Owner().SetActive(true);
        for (const auto& tab : IncrementalPanelView->Buttons) tab->UpdateDatas();
    }
    // The values are published by now, and the group stays hidden until Reveal.
    SUtil::DisableCG(canvasGroup);
}

void UpgradeManager::Show() {
    AwaitVideo();
    if (Settings::CurrentLevel::instance()->currentLevel() > 1) UIPanelContainer::Show();
    if (IncrementalPanelView) IncrementalPanelView->CheckTutorial(true);
    Reveal();
}

void UpgradeManager::Reveal() {
    if (Settings::CurrentLevel::instance()->currentLevel() <= 1) return SUtil::DisableCG(canvasGroup);
    SUtil::EnableCG(canvasGroup);
    for (const Ref<UpgradeButton>& button : buttons) button->UpdateButtonDatas();
    if (IncrementalPanelView) IncrementalPanelView->Refresh();
}

void UpgradeManager::OnGameStarted(bool isStarted) {
    if (!isStarted) return;
    Hide();
    awaitsVideo = false;
}

void UpgradeManager::OnUpgrade(const std::string&) { SUtil::DisableCG(canvasGroup); }

// The race may have begun during the zoom, and then the panel must stay hidden.
void UpgradeManager::OnAnimCamUpgradeCompleted() { gameHasStarted->value ? OnGameStarted(true) : Reveal(); }

void UpgradeManager::AwaitVideo() {
    // While one wait is open, another Show adds no second subscription.
    if (std::exchange(awaitsVideo, true)) return;
    MorvekDremble::SubscribeOnRewardedVideoLoaded([self = Ref(this)](bool available) {
        // The callback can outlive this object or its wait, so both are checked before it acts.
        if (self && self->awaitsVideo) self->ONRvAvailable(available);
    });
}

void UpgradeManager::ONRvAvailable(bool available) {
    if (!available) return;
    awaitsVideo = false;
    if (!gameHasStarted->value) Reveal();
}

}  // namespace Quorvane::Internal
