/*
 * Controls when the start button is visible and what a press sets off. The container is published
 * through a shared value for the level's manager to show, and hidden again when the game starts. A
 * press opens a popup first; the start event is raised only from the callback left with that
 * popup.
 */
#include "interface/menu/UIButtonStart.h"

#include "economy/Shop/PopupWindowPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tweens.h"
#include "framework/components/BGMAudio.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/settings/MenuSettings.h"
#include "services/abtest/ABTestHandler.h"
#include "services/promotion/ResizeCrossPromo.h"

void UIButtonStart::OnWake() {
    // The large variant stays only if the settings ask for it.
    if (!Quorvane::Internal::UI::ButtonStartSettings::instance()->largeButtonStart) Destroy(buttonStartLarge);
    SetShown(true);
    Publish();
    Scenes::activeSceneChanged.Subscribe(this, &UIButtonStart::OnGameManagerStarted);
}

void UIButtonStart::Setup() {
    // The tabbed upgrade panel takes the bottom of the screen.
    const Ref<ABTestHandler> flags = ABTestHandler::instance;
    if (!flags || !(flags->INCREMENTALINK() || flags->NEW_UI_UPGRADE())) return;
    const Ref<Ui::Frame> frame = Owner().Get<Ui::Frame>();
    if (!frame || !frame->Parent()) return;
    // Shifts the button by a fifth of its parent's height: 384 units for a parent of 1920.
    frame->SetAnchoredPosition(frame->AnchoredPosition() + Vec2(0, 0.2f * frame->Parent()->Size().y));
}

void UIButtonStart::Publish() {
    if (buttonStartSOGO) buttonStartSOGO->value = container;
}

void UIButtonStart::SetShown(bool shown) {
    if (container) container->SetActive(shown);
}

void UIButtonStart::OnGameManagerStarted() {
    // Away until the level's manager shows what was published, which on level 2 is after a wait. That is the container,
    // because the upgrade hand hides the container: showing only the button inside it would leave START hidden.
    SetShown(false);
    if (useButtonToStart && useButtonToStart->value) return Publish();
    Log::Info("====================  3333   ");
}

void UIButtonStart::OnGameHasStarted(bool _isStarted) {
    if (_isStarted) SetShown(false);
}

void UIButtonStart::OnClicked() {
    // Set before the popup is shown, so that it is in place whenever the popup closes. The
    // reference is checked because this button may be gone by then.
    PopupWindowPanel::CloseCallBack = [self = Ref(this)] {
        if (self) self->CallBack();
    };
    PopupWindowPanel::Show();
}

void UIButtonStart::CallBack() {
    ++PopupWindowPanel::ShowNum;
    HapticHelper::LightImpact();
    if (onClickedStartButton) onClickedStartButton->Raise();
    BGMAudio::Play();
    SetShown(false);
}

void UIButtonStartContainer::OnEnable() {
    if (isShowingUpgradeHandTuto->value) Owner().SetActive(false);
    ResizeCrossPromo::PushItemEvent.Raise(true);
}

void UIButtonStartContainer::OnDisable() {
    // The exchange returns the old flag and clears it, so the first disabling sends nothing and
    // later ones do.
    if (!std::exchange(isStart, false)) ResizeCrossPromo::PushItemEvent.Raise(false);
}

void UIButtonStartContainer::ONUpdate(bool _gameStarted) {
    if (_gameStarted) Owner().SetActive(false);
}

void UIButtonAbstract::Show() {
    // A fade still running would take the alpha back to 0 and then call OnHideCompleted.
    Tween::Kill(canvasGroup);
    canvasGroup->alpha = 1;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
}

void UIButtonAbstract::Hide() {
    Tween::Kill(canvasGroup);
    // Presses stop at once, before the 0.3 second fade has finished.
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    Ui::Fade(canvasGroup, 0, 0.3f).Owner(this).OnComplete([this] { OnHideCompleted(); });
}
