/*
 * Opens the panel that closes a level, one for a win and one for a loss, and handles the buttons
 * on it. OnLevelCompleted picks the hook, which waits for a delay from the settings and then shows
 * the container, springs the banner in and reveals the next-level button. After a win that button
 * may give way to a coin claim. Setup must run again before the next level, since it hides what
 * the last one opened.
 */
#include "interface/results/LevelEndPanels.h"

#include "engine/core/Calendar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/components/BGMAudio.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/save/PlayerLocalData.h"
#include "framework/settings/MenuSettings.h"
#include "interface/menu/Tutorials.h"
#include "interface/results/ContinueScreen.h"
#include "interface/rewards/RewardManager.h"
#include "interface/rewards/UICollectRewardContainer.h"
#include "services/ads/YuansRect.h"

using namespace Quorvane::Internal::Settings::UI;
using Quorvane::Internal::Settings::CurrentLevel;
using Quorvane::Internal::UI::PanelGameOverSettings;

namespace {

constexpr float SlideDistance = 2000;
constexpr int FirstLevelToAskForRating = 3;
// The product is worked out in int before it is widened. 172,800,000 fits, but more than 596 hours
// would not.
constexpr std::int64_t MillisecondsBetweenRatingPrompts = 48 * 60 * 60 * 1000;

void SlideIn(Ref<Object> object, float fromX) {
    // An opening that is cut short must not leave its halfway point as the place to rest.
    Tween::Complete(object);
    const Vec3 rest = object->LocalPosition();
    // Moved aside before the tween is made, so the object is already away from its place during
    // the 0.15 s delay.
    object->SetLocalPosition(rest + Math::Right * fromX);
    Tween::LocalMove(object, rest, 1).Ease(Ease::OutBack).Delay(0.15f);
}

void FadeInAndUnlock(Ref<Ui::Group> group) {
    // A fade-out still running would deactivate the object at its end, just after it was shown
    // again.
    Tween::Kill(group);
    Ui::Fade(group, 1, 0.5f);
    group->interactable = group->blocksRaycasts = true;
}

void LockAndFadeOut(Ref<Ui::Group> group, Ref<Object> toDeactivate) {
    Tween::Kill(group);
    // Touch goes at once, not after the fade, so a second tap cannot land during the 0.3 s.
    group->interactable = group->blocksRaycasts = false;
    Ui::Fade(group, 0, 0.3f).OnComplete([toDeactivate] { toDeactivate->SetActive(false); });
}

void ActivateWithParent(Object& object) {
    // An active button under an inactive parent would still not be seen.
    object.Parent()->SetActive(true);
    object.SetActive(true);
}

void ShowNativeAd() {
    if (YuansRect::Instance) YuansRect::Instance->ShowYuans(PanelType::ResultPanel);
}

}  // namespace

void UIBandeauSuccessGameOver::PopIn(Ref<Object> body) {
    // Finishes a running spring first; otherwise the scale read below could be a halfway size, or
    // zero. Only x is read, so the body must be scaled evenly.
    Tween::Complete(body);
    const Vec3 size(body->LocalScale().x);
    body->SetLocalScale(Vec3(0));
    Tween::Scale(body, size, 1).Ease(Ease::OutElastic);
    SlideIn(text->Owner(), -SlideDistance);
    if (reflectImagesParent) SlideIn(reflectImagesParent->Owner(), SlideDistance);
}

void UIButtonNextLevel::Show() {
    Owner().SetActive(true);
    FadeInAndUnlock(canvasGroup);
}

void UIButtonNextLevel::OnClicked() {
    onClickedNextLevelButton->Raise();
    DOFadeOut();
    if (YuansRect::Instance) YuansRect::Instance->CloseYansAd();
}

void UIButtonNextLevel::DOFadeOut() { LockAndFadeOut(canvasGroup, Owner()); }

void UIButtonReset::OnWake() {
    if (!useResetButton->value) Destroy(Owner());
}

void UIButtonReset::Setup() {
    const ButtonNextLevelSettings& settings = *ButtonNextLevelSettings::instance();
    imageOutline->color = settings.buttonNextLevelOulineColor;
    imageIcon->color = settings.buttonNextLevelTextColor;
    imageMain->color = settings.buttonNextLevelMainColor;
}

void UIButtonReset::Show() {
    Owner().SetActive(true);
    canvasGroup->alpha = 0;
    FadeInAndUnlock(canvasGroup);
}

void UIButtonReset::OnClicked() {
    CurrentLevel& saved = *CurrentLevel::instance();
    // After a win the saved level has already moved on: from 8 it goes back to 7. This has to come
    // before the next-level click, which goes to whatever level is saved.
    saved.set_currentLevel(saved.currentLevel() - 1);
    buttonNextLevel->OnClicked();
}

void UIButtonReset::OnClickedButtonNextLevel() { LockAndFadeOut(canvasGroup, Owner()); }

// Each panel overrides only its own hook, so the result meant for the other one falls into an
// empty method.
void UIPanelLevelEndInterface::OnLevelCompleted(int, bool success, int) { success ? OnSuccess() : OnGameOver(); }

void UIPanelLevelEndInterface::Setup() {
    if (buttonNextLevel) buttonNextLevel->Hide();
    container->Hide();
}

void UIPanelLevelEndInterface::DoAnimPanel() {
    container->Show();
    uiBandeau->PopIn(panelParent);
    if (buttonNextLevel) buttonNextLevel->Show();
}

void UIPanelSuccess::Setup() {
    UIPanelLevelEndInterface::Setup();
    uiBandeau->Owner().SetEuler(Math::Forward * PanelSuccessSettings::instance()->anglePanelSuccess);
}

void UIPanelSuccess::OnSuccess() {
    // When off, an ending calls ShowSuccessPanel itself.
    if (!AutoSpawnSuccess) return;
    Tween::After(this, PanelSuccessSettings::instance()->delay, [this] { ShowSuccessPanel(); }).Unscaled();
}

void UIPanelSuccess::ShowSuccessPanel() {
    OfferRating();
    ShowNativeAd();
    // Has to come before the claim is decided, because it shows the next-level button that a claim
    // then hides.
    DoAnimPanel();

    const bool claims = HasCoinsToClaim();
    if (uiCollectRewardContainer) uiCollectRewardContainer->SetActive(claims);
    // Needs no null check: HasCoinsToClaim is false without a container.
    if (claims) uiCollectRewardContainer->Show();
    if (buttonNextLevel)
        claims ? buttonNextLevel->Owner().SetActive(false) : ActivateWithParent(buttonNextLevel->Owner());

    if (useResetButton->value && uiButtonReset) {
        ActivateWithParent(uiButtonReset->Owner());
        uiButtonReset->Show();
    }
    BGMAudio::Stop();
}

void UIPanelSuccess::OfferRating() {
    if (CurrentLevel::instance()->currentLevel() < FirstLevelToAskForRating) return;
    if (PlayerLocalData::ModifIsRate(false)) return;

    const std::int64_t last = PlayerLocalData::ModifLastRateTime(0);
    // A last time of 0 skips the wait. Otherwise 48 hours must have passed: a prompt 47 hours ago
    // blocks this one, a prompt 49 hours ago does not.
    if (last != 0 && Calendar::UtcNow().UnixMilliseconds() - MillisecondsBetweenRatingPrompts < last) return;
    if (const Ref<Object> prompt = Owner().Parent()->Find("RatePanel")) prompt->SetActive(true);
}

bool UIPanelSuccess::HasCoinsToClaim() const {
    const RewardManagerSettings& rewards = *RewardManagerSettings::instance();
    const bool wanted = rewards.useCoins && rewards.giveCoinsWhenLevelCompleted && useRewardManager->value;
    // The manager is looked up only after the settings allow coins, and it must hold at least one.
    return wanted && uiCollectRewardContainer && RewardManager::instance && RewardManager::instance->coinsEarned() >= 1;
}

void UIPanelGameOver::Setup() {
    UIPanelLevelEndInterface::Setup();
    uiBandeau->Owner().SetEuler(Math::Forward * PanelGameOverSettings::instance()->anglePanelGameOVer);
}

void UIPanelGameOver::OnGameOver() {
    Tween::After(this, PanelGameOverSettings::instance()->delay, [this] {
        ShowNativeAd();
        DoAnimPanel();
        BGMAudio::Stop();
        // Allows one new continue offer, but only once the panel has opened after its delay.
        canShowContinue = true;
    }).Unscaled();
}

void UIPanelGameOver::GameOverWhy(const std::string& s) {
    if (!tutoGameOver) return;
    // An empty reason hides the hint instead of showing a blank one.
    tutoGameOver->Owner().SetActive(!s.empty());
    if (!s.empty()) tutoGameOver->SetText(s);
}

void UIPanelGameOver::ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) {
    // The permission is used up even when there is no continue screen. The caller still gets its
    // answer, a plain false.
    if (std::exchange(canShowContinue, false) && continueScreen) {
        continueScreen->ShowPopupContinue(onRewardedVideoSuccess);
    } else if (onRewardedVideoSuccess) {
        onRewardedVideoSuccess(false);
    }
}
