/*
 * Runs the tabbed panel, where one set of labels and buttons sells the next level of whichever
 * track is selected. Select stores the tab and colours the panel, and Refresh then publishes the
 * track's value and works out price, texts and offer, in that order. A click goes through
 * OnClicked to coins or a video, and both ways meet in OnClickedLogic, which raises the level and
 * refreshes after a delay. The flag isRewarded, set by UpdateCanvasGroup, decides both which
 * button is visible and how the click is paid.
 */
#include "meta/Upgrades/IncrementalPanelView.h"

#include "engine/scene/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/abtest/ABTestHandler.h"
#include "services/publisher/MorvekDremble.h"
#include "services/studio/QvDremble.h"

namespace Quorvane::Tarnhollow {

void IncrementalPanelButton::UpdateBadge() {
    if (soonGO && Config) soonGO->SetActive(Config->AVAILABLE_SOON);
}

void IncrementalPanelButton::Refresh(Ref<IncrementalPanelButton> current) {
    UpdateBadge();
    // The selected tab can't be pressed again, nor can one whose track is still to come.
    Button->interactable = current != Ref(this) && !Config->AVAILABLE_SOON;
}

void IncrementalPanelButton::UpdateDatas() {
    UpdateBadge();
    Config->VALUE_TO_USE->value = Config->GetValuePourcentForLevel(Config->Level());
}

bool IncrementalPanelButton::ShouldShowTutorial(double money) const {
    // The hand is meant for a first purchase: the track must be for sale, affordable and not yet
    // marked as bought, and the tab it depends on, if there is one, must have reached level 1.
    return Config->IsForSale() && money >= Config->GetPrice(Config->Level()) && !Config->alreadyUpdatedOneTime() &&
           (!upgradableIfUnlocked || upgradableIfUnlocked->Config->Level() >= 1);
}

// Showing

void IncrementalPanelView::OnWake() {
    for (const auto& tab : Buttons) tab->OnButtonClickedEvent.Subscribe(this, &IncrementalPanelView::ChangeButton);
    // Everything that goes through Track() needs a selected tab, so one is chosen before the first
    // refresh.
    Select(Buttons.at(0));
}

void IncrementalPanelView::OnStart() {
    if (!ABTestHandler::isInit) return;
    CheckTutorial(true);
    Refresh();
}

void IncrementalPanelView::Select(Ref<IncrementalPanelButton> button) {
    _currentButton = button;
    const Color color = button->Owner().Get<Ui::Image>()->color;
    panelBack->color = Math::Lerp(color, Color::White, 0.5f);
    backLevelPanel->color = color;

    for (const auto& tab : Buttons) {
        const bool selected = tab == button;
        tab->Owner().Get<Ui::Group>()->alpha = selected ? 1 : 0.7f;
        tab->Owner().SetLocalScale(selected ? Vec3(1, 1.2f, 1) : Vec3(0.9f, 1, 0.9f));
        tab->Refresh(button);
    }
}

void IncrementalPanelView::ChangeButton(Ref<IncrementalPanelButton> button) {
    Select(button);
    CheckTutorial(false);
    Refresh();
}

void IncrementalPanelView::OnTotalCoinsUpdated() {
    CheckTutorial(false);
    Refresh();
}

void IncrementalPanelView::CheckTutorial(bool canSwapButton) {
    if (!Owner().IsActive()) return;
    const auto candidate = std::ranges::find_if(Buttons, [&](const Ref<IncrementalPanelButton>& tab) {
        // Without leave to swap, only the selected tab can qualify, so a change in coins never
        // pulls the player to another tab.
        return (canSwapButton || tab == _currentButton) && tab->ShouldShowTutorial(UpgradeSale::Money());
    });
    if (candidate == Buttons.end()) return ShowHand(false);

    // ChangeButton comes back into CheckTutorial with false, which can't swap again, so the
    // nesting ends after one step.
    if (canSwapButton) ChangeButton(*candidate);
    ShowHand(true);
    _onShowHandTutoUpgrade->Raise();
}

void IncrementalPanelView::ShowHand(bool shown) {
    _isShowingHandTuto = shown;
    _buttonUpgradeTuto->SetActive(shown);
}

void IncrementalPanelView::Refresh() {
    if (!_currentButton) return;
    _currentButton->UpdateDatas();
    _selectedButtonLine->color = _currentButton->BG->color;
    _selectedButtonOutline->color = _currentButton->BGOutline->color;
    // The price comes first, because the texts print it and buttonActivated compares the money
    // with it. UpdateCanvasGroup must also precede the two lines that read isRewarded.
    UpdatePrice();
    UpdateTexts();
    UpdateCanvasGroup();
    _rvButton->Owner().SetActive(isRewarded);
    _buyButton->Owner().SetActive(!isRewarded);
}

void IncrementalPanelView::UpdateTexts() {
    _textPrice->text = Track().PriceText(_price);
    _textLevel->text = Track().LevelText(_stringLevel);
    _descText->text = Track().NAME->value;
}

void IncrementalPanelView::UpdateCanvasGroup() {
    _buyButton->interactable = Track().IsForSale() && buttonActivated();
    isRewarded = Track().IsForSale() && UpgradeSale::PrefersVideo(buttonActivated(), _upgradeDoneSinceLastRV) &&
                 UpgradeSale::IsVideoOnOffer("", _currentLevel->currentLevel());
}

// Selling

void IncrementalPanelView::OnClicked() {
    // A second tap can come before the refresh that follows the first.
    UpdatePrice();
    if (!Track().IsForSale() || !(isRewarded || buttonActivated())) return Refresh();

    // Only a purchase with coins marks the track as done. After one with a video the hand may come
    // back.
    if (_isShowingHandTuto && !isRewarded) {
        Track().set_alreadyUpdatedOneTime(true);
        _onHideHandTutoUpgrade->Raise();
    }
    ShowHand(false);

    // The offer is withdrawn before the video starts, so a further tap can't ask for a second one
    // unless a refresh has renewed the offer.
    if (std::exchange(isRewarded, false)) {
        QvDremble::ShowRewardedVideo([this](bool success) { ShowRewardedVideoCallback(success); }, "");
        return;
    }
    Tween::After(this, UpgradeSale::CountDelay, [this] { ++_upgradeDoneSinceLastRV; }).Unscaled();
    UpgradeSale::Pay(_price, _onUpdateCoinEvent);
    OnClickedLogic();
}

void IncrementalPanelView::ShowRewardedVideoCallback(bool success) {
    // The click has cleared isRewarded, so a failed video needs a refresh to bring the offer back.
    if (!success) return Refresh();
    MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", "Incremental_" + Track().NAME->value}});
    _upgradeDoneSinceLastRV = 0;
    OnClickedLogic();
}

void IncrementalPanelView::OnClickedLogic() {
    // The new level must be set before Commit, which saves it, and before UpdateDatas, which
    // computes the value from it.
    Track().SetLevel(Track().Level() + 1);
    UpgradeSale::Commit();
    // Now, since another tab may be the selected one by the time of the refresh.
    _currentButton->UpdateDatas();
    UpgradeSale::Celebrate(this, Track(), _onUpgradeCompetence);
    Tween::After(this, 0.4f, [this] { Refresh(); }).Unscaled();

    // By now isRewarded is cleared, so the pressed button is told by which one is showing. That
    // works because the refresh, which may switch them, waits 0.4 seconds.
    const Object& pressed = (_buyButton->Owner().IsActive() ? _buyButton : _rvButton)->Owner();
    if (pressed.IsActive()) pressed.Get<Animator>()->Play(BoughtState);
}

}  // namespace Quorvane::Tarnhollow
