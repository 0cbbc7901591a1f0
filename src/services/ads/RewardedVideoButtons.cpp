/*
 * Runs two buttons that trade a rewarded video for wheels or a level skip. Each click passes on a
 * callback that tests its reference to the button first, since the button may be gone when the
 * video ends, and a failed video changes nothing. The start button works out its visibility from
 * shared game values, while the skip button decides in OnEnable and animates a canvas group.
 */
#include "services/ads/RewardedVideoButtons.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Tweens.h"
#include "framework/flow/IGameManager.h"
#include "framework/levels/CurrentLevel.h"
#include "services/abtest/ABTestHandler.h"
#include "services/publisher/MorvekDremble.h"

namespace {

/// The offer rests once in every so many interstitials.
constexpr int OfferCycle = 4;
constexpr float PopSeconds = 0.3f;

bool StartVideoIsOn() { return ABTestHandler::isInit && ABTestHandler::instance->RV_START(); }

}  // namespace

void StartRVButton::LeaveUnlessOffered() {
    if (!StartVideoIsOn()) Owner().SetActive(false);
}

void StartRVButton::OnRvClicked() {
    MorvekDremble::ShowRewardedVideo([self = Ref(this)](bool success) {
        if (self) self->OnRvShown(success);
    });
}

void StartRVButton::OnRvShown(bool success) {
    if (!success) return;
    // Set before the event is raised, so listeners already find the offer taken.
    StartRVTaken->value = true;
    Hide();
    OnStartRVTaken->Raise();
}

void StartRVButton::Refresh() {
    // With a cycle of 4 the offer rests at counts 3, 7, 11 and so on; at 0 to 2 the other
    // conditions decide.
    const bool resting = FS_INTERSTITIAL_SHOWN_COUNT->value % OfferCycle == OfferCycle - 1;
    Root->SetActive(!resting && !GameHasStarted->value && StartVideoIsOn() && !StartRVTaken->value &&
                    CurrentLevel->currentLevel() >= MinlevelToShow);
}

void StartRVButton::OnGameManagerStarted() {
    // Cleared first, since Refresh keeps the button hidden while it is true.
    StartRVTaken->value = false;
    Refresh();
}

void StartRVButton::OnABTesstInitialized() {
    if (!StartVideoIsOn()) Hide();
}

void SkipLevelRVButton::OnEnable() {
    const Ref<ABTestHandler> flags = ABTestHandler::instance;
    flags && flags->RV_SKIP_LEVEL() && MorvekDremble::IsRewardedVideoAvailable() ? Show() : Vanish();
}

void SkipLevelRVButton::Vanish() {
    Tween::Kill(canvasGroup);
    Tween::Kill(canvasGroup->Owner());
    canvasGroup->Owner().SetLocalScale(Vec3(0));
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
}

void SkipLevelRVButton::Show() {
    // Starting from zero scale makes the pop run in full even when another tween was under way.
    Vanish();
    TweenTo(true);
}

void SkipLevelRVButton::TweenTo(bool shown) {
    const float size = shown ? 1 : 0;
    Tween::Kill(canvasGroup);
    Tween::Kill(canvasGroup->Owner());
    Tween::Scale(canvasGroup->Owner(), Vec3(size), PopSeconds);
    Ui::Fade(canvasGroup, size, PopSeconds);
    canvasGroup->interactable = canvasGroup->blocksRaycasts = shown;
}

void SkipLevelRVButton::DoSkip() {
    MorvekDremble::ShowRewardedVideo([self = Ref(this)](bool success) {
        if (self) self->OnRVDone(success);
    });
}

void SkipLevelRVButton::OnRVDone(bool success) {
    if (!success) return;
    MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", "SkipLevel"}});
    Quorvane::Internal::IGameManager::running->SkipLevel();
    Hide();
}
