/*
 * Drives the loading bar through two stages, each begun by a scene change. The bar first fills
 * slowly over ten seconds; once a scene contains the wrapper, a three-second fill replaces it.
 * When that fill is done, the next scene change removes the page.
 */
#include "interface/menu/UILoadingPage.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "services/publisher/MorvekDremble.h"
#include "services/studio/QvDremble.h"

void UILoadingPage::OnStart() {
    if (!useLoadingPage->value) Destroy(Owner());
    Scenes::activeSceneChanged.Subscribe(this, &UILoadingPage::SceneManagerOnactiveSceneChanged1);
    if (CanvasGroup) {
        CanvasGroup->alpha = 1;
        CanvasGroup->blocksRaycasts = CanvasGroup->interactable = true;
    }
    Setup();
    fillImage->fillAmount = 0;
    FillOver(10);
}

void UILoadingPage::OnDisable() { Scenes::activeSceneChanged.UnsubscribeAll(this); }

void UILoadingPage::Setup() {
    if (LOGO) LOGO->SetActive(useLogo->value);
}

void UILoadingPage::FillOver(float seconds) {
    Tween::Kill(fillImage);
    tween = Ui::FillTo(fillImage, 1, seconds).Ease(Ease::Linear).Unscaled().Owner(this);
}

void UILoadingPage::SceneManagerOnactiveSceneChanged1() {
    const Ref<QvDremble> wrapper = Object::FindFirst<QvDremble>();
    // The subscription stays, so the next scene change tries again.
    if (!wrapper) return;
    Scenes::activeSceneChanged.UnsubscribeAll(this);
    if (!QvDremble::isInit()) QvDremble::instance = wrapper;

    FillOver(3);
    tween.OnStart([this] { onLoadingPageStartAnim->Raise(); }).OnComplete([this] {
        // Subscribed before the event below is raised, so a scene change set off by that event is
        // not missed.
        Scenes::activeSceneChanged.Subscribe(this, &UILoadingPage::SceneManagerOnactiveSceneChanged2);
        onLoadingPageFillAmountImageDone->Raise();
    });
    StartRoutine(WaitForRVAvailable());
}

// Level 1 does not wait for a rewarded video; other levels check every 10 frames.
Routine UILoadingPage::WaitForRVAvailable() {
    while (_currentLevel->currentLevel() != 1 && !MorvekDremble::IsRewardedVideoAvailable()) co_await WaitFrames(10);
    while (!QvDremble::isInit()) co_await WaitFrames(3);
    co_await NextFrame();
    // Speeds the running fill from normal pace to ten times that within one second.
    Tween::Float(this, 1, 10, 1, [this](float pace) { tween.TimeScale(pace); }).Ease(Ease::Linear).Unscaled();
}

void UILoadingPage::SceneManagerOnactiveSceneChanged2() {
    Owner().SetActive(false);
    Tween::Kill(fillImage);
    Destroy(Owner().Parent());
}
