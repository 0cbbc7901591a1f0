/*
 * Runs the claim panel from its opening to the next level. Show clears the state of the last
 * showing and offers the video button with a delayed refusal link, or the plain button when no
 * video is ready. Plain and video claims both pass through Claim, which accepts the first and
 * turns the controls off. A plain claim sends the coins flying at once, while a paid video first
 * counts up the extra coins. The flight's landing callback then goes on to the chest room or
 * raises the next-level event.
 */
#include "interface/rewards/UICollectRewardContainer.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/SUtil.h"
#include "interface/rewards/RewardManager.h"
#include "interface/widgets/EndlessTurn.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/YuansRect.h"
#include "services/popups/TipsEff.h"
#include "services/publisher/MorvekDremble.h"
#include "services/studio/QvDremble.h"

using MorvekPackages::Tech::ChestRoom::ChestRoomKeysManager;

namespace {

constexpr const char* Placement = "double_mfzs";
constexpr int VideoMultiplier = 5;
constexpr float NoThanksAfter = 3;
/// After this many seconds the count jumps to its end.
constexpr double LongestCountUp = 1.5;

int CoinsEarned() { return RewardManager::instance->coinsEarned(); }

}  // namespace

void UIButtonClaim::Setup() { canvasGroup->interactable = canvasGroup->blocksRaycasts = true; }

void UIButtonClaim::Show() {
    Owner().SetActive(true);
    // Stops a Hide still under way, whose completion would deactivate the object again.
    KillTweens();
    SUtil::SetAndDoScale(canvasGroup->Owner(), 0, 2, 0.3f);
    Ui::Fade(canvasGroup, 1, 0.3f);
    Setup();
}

void UIButtonClaim::Hide() {
    KillTweens();
    Tween::Scale(canvasGroup->Owner(), Vec3(0), 0.3f);
    Ui::Fade(canvasGroup, 0, 0.3f).Owner(this).OnComplete([this] { Owner().SetActive(false); });
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
}

void UIButtonClaim::KillTweens() {
    Tween::Kill(canvasGroup);
    Tween::Kill(canvasGroup->Owner());
}

// Opening and closing

void UICollectRewardContainer::Show() {
    claimed = false;
    textCountCoins->text = std::to_string(CoinsEarned());
    TurnEndlessly(imageRadialRayon->Owner(), Math::Forward, 5).Unscaled();

    GlobalTaskQueue::RemoveTask(noThanksTask);
    noThanksDue = false;
    if (MorvekDremble::IsRewardedVideoAvailable(Placement)) {
        OfferVideo();
        noThanksTask = GlobalTaskQueue::AddTask(
            this, [this] { ShowNoThanks(); }, NoThanksAfter);
    } else {
        SUtil::EnableCG(claimBtn->canvasGroup);
        SUtil::DisableCG(claimRvBtn->canvasGroup);
        SUtil::DisableCG(noThanksBtn);
        MorvekDremble::SubscribeOnRewardedVideoLoaded([panel = Ref(this)](bool available) {
            if (panel) panel->ONRvAvailable(available);
        });
    }

    UIPanelContainer::Show();
    // A Hide begun shortly before would otherwise finish its fade and close the reopened panel.
    Tween::Kill(canvasGroup);
    canvasGroup->alpha = 0;
    Ui::Fade(canvasGroup, 1, 0.5f).Delay(0.2f);
    SUtil::SetAndDoScale(Owner(), 0, 1, 0.5f).Ease(Ease::OutBack).Delay(0.2f);
}

void UICollectRewardContainer::OfferVideo() {
    SUtil::DisableCG(claimBtn->canvasGroup);
    SUtil::EnableCG(claimRvBtn->canvasGroup);
    SUtil::EnableCG(noThanksBtn, 0, false, false);
}

void UICollectRewardContainer::ShowNoThanks() {
    noThanksDue = true;
    if (!video.IsOut()) SUtil::EnableCG(noThanksBtn);
}

void UICollectRewardContainer::ONRvAvailable(bool available) {
    // A late video replaces the plain button only while this showing is unclaimed, since
    // OfferVideo would switch controls back on after Claim had turned them off.
    if (!available || claimed || video.IsOut() || !IsRunning()) return;
    OfferVideo();
    if (noThanksFadeDuration->value <= 0 && noThanksFadeDelay->value <= 0) {
        SUtil::EnableCG(noThanksBtn);
        return;
    }
    Ui::Fade(noThanksBtn, 1, noThanksFadeDuration->value)
        .Delay(noThanksFadeDelay->value)
        .OnComplete([link = noThanksBtn] { SUtil::EnableCG(link); });
}

void UICollectRewardContainer::Hide() {
    Tween::Kill(imageRadialRayon->Owner());
    Tween::Kill(canvasGroup);
    Ui::Fade(canvasGroup, 1, 1).Owner(this).OnComplete([this] { UIPanelContainer::Hide(); });
}

void UICollectRewardContainer::OnDisable() {
    StopAllRoutines();
    countingUp = false;
}

// Claiming

bool UICollectRewardContainer::Claim(int multiplier) {
    if (std::exchange(claimed, true)) return false;
    GlobalTaskQueue::RemoveTask(noThanksTask);
    // A fade left running from ONRvAvailable would enable the link again on completing.
    Tween::Kill(noThanksBtn);
    for (const Ref<Ui::Group>& control : {claimBtn->canvasGroup, claimRvBtn->canvasGroup, noThanksBtn}) {
        SUtil::DisableCG(control);
    }
    onClickedClaimCoin->Raise(multiplier);
    if (YuansRect::Instance) YuansRect::Instance->CloseYansAd();
    return true;
}

void UICollectRewardContainer::OnClickedClaim() {
    if (!video.IsOut() && Claim(1)) FlyCoins();
}

void UICollectRewardContainer::OnClickedNoThanks() {
    if (claimRvBtn->Owner().IsActiveSelf()) OnClickedClaim();
}

void UICollectRewardContainer::OnClickedClaimX5() {
    if (claimed || video.IsOut()) return;
    const auto answer = [this](bool paid) {
        if (paid) return OnRvSuccess(true);
        // If a video opened after 2 seconds closes unpaid after 20, the link's turn at 3 seconds
        // was only noted, so it is shown now. This needs the video to count as no longer out.
        if (noThanksDue) ShowNoThanks();
    };
    if (!video.Watch(*this, "video_get_succeed_ClaimX5", Placement, answer)) {
        TipsEff::Instance()->ShowTipsPanel(QuenlithTools::VideoLoadingTip);
    }
}

void UICollectRewardContainer::OnRvSuccess(bool success) {
    // An unpaid video returns before Claim, which leaves the showing open to another try.
    if (!success || !Claim(VideoMultiplier)) return;
    QvDremble::isPlayClaimX5Ad = true;
    MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", "Level_End"}});
    // With 40 coins earned this is 200 - 40 = 160 steps. The product is taken as a double because
    // 500 million times 5 would overflow an int.
    stepsLeft = Math::SaturateToInt(1.0 * CoinsEarned() * VideoMultiplier) - CoinsEarned();
    // Set before the routine starts, so that quitting during its first frames still adds the
    // coins.
    countingUp = true;
    StartRoutine(CountUp());
}

Routine UICollectRewardContainer::CountUp() {
    co_await WaitFrames(5);
    const double began = Time::Real();
    // At 60 frames a second about 90 coins are counted singly, and FinishCountUp adds the other 70
    // or so of 160 in one go.
    while (stepsLeft > 0 && Time::Real() - began <= LongestCountUp) {
        CountOne();
        co_await NextFrame();
    }
    FinishCountUp();
}

void UICollectRewardContainer::CountOne() {
    --stepsLeft;
    onCollectCoin->Raise();
    textCountCoins->text = std::to_string(CoinsEarned());
}

void UICollectRewardContainer::FinishCountUp() {
    // The routine and OnQuit can both arrive here, and the flag lets one of them finish the count.
    if (!std::exchange(countingUp, false)) return;
    while (stepsLeft > 0) CountOne();
    FlyCoins();
}

void UICollectRewardContainer::FlyCoins() {
    const auto landed = [panel = Ref(this)] {
        if (panel) panel->LoadNextLevel();
    };
    RewardManager::SpawnUICoins(rewardIcon->Frame(), targetUICoin, targetUICoin, landed, false, true, 0);
}

void UICollectRewardContainer::LoadNextLevel() {
    const auto keys = ChestRoomKeysManager::Instance();
    // Without a key manager, or when no chest room opens, the next-level event follows.
    if (keys && keys->TryOpenChestRoom()) return;
    Tween::After(this, 0.5f, [this] { onClickedNextLevelButton->Raise(); }).Unscaled();
}
