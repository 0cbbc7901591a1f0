/*
 * Pays the player for the time spent away. OnWake fetches the stored time, the first start of the
 * game turns it into coins, and the panel opens when its popup turn comes. A claim moves `claim`
 * from Open through Made to Flown: the click takes it, a routine waits for the race scene, and
 * FlyCoins hands the total to RewardManager. The stored time moves forward when the hours are
 * refused or when the coins fly, and stays put when they come to too little to show.
 */
#include "interface/rewards/UICollectOfflineEarningsContainer.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/flow/PopupTurn.h"
#include "framework/flow/SceneNames.h"
#include "framework/time/DateTimeExtension.h"
#include "framework/util/SUtil.h"
#include "interface/rewards/RewardManager.h"
#include "interface/widgets/EndlessTurn.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/YuansRect.h"
#include "services/popups/TipsEff.h"
#include "services/studio/AdsManager.h"
#include "services/studio/QvDremble.h"

namespace {

constexpr const char* FirstTimeKey = "OfflineEarningsUpgradeButton_FIRST_TIME";
constexpr const char* Placement = "out_mfzs";
constexpr int VideoMultiplier = 5;
constexpr int SecondsPerHour = 3600;
constexpr float LowestRate = 0.01f;

std::string Describe(DateTime time) {
    const DateTime::Fields at = time.ToFields();
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

}  // namespace

// The time away

void UICollectOfflineEarningsContainer::OnWake() {
    spendTimeInSeconds->value = 0;
    // Up to level 1 the key is dropped, so the next line reads its default and each such run
    // counts as a first launch.
    if (_currentLevel->currentLevel() <= 1) Preferences::DeleteKey(FirstTimeKey);
    wasFirstLaunch = PreferenceCodec::GetBool(FirstTimeKey, true);
    // Written only after the line above has read it, or no run would ever count as the first.
    PreferenceCodec::SetBool(FirstTimeKey, false);

    if (const auto stored = DateTimeExtension::Stored(LAST_OPEN_TIME); stored && !wasFirstLaunch) {
        _lastOpenedTime = *stored;
    } else {
        StampTime();
    }
}

void UICollectOfflineEarningsContainer::OnStart() {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
}

void UICollectOfflineEarningsContainer::StampTime() {
    _lastOpenedTime = Calendar::LocalNow();
    DateTimeExtension::Store(LAST_OPEN_TIME, _lastOpenedTime);
}

void UICollectOfflineEarningsContainer::OnGameManagerHasStarted() {
    aleadyChecked ? HideContent() : GetOfflineEarnings();
    // Set after the call, because GetOfflineEarnings returns at once when it finds this set.
    aleadyChecked = true;
}

void UICollectOfflineEarningsContainer::GetOfflineEarnings() {
    if (aleadyChecked) return;
    const int seconds = Math::SaturateToInt(Calendar::LocalNow().SecondsSince(_lastOpenedTime) + 1);
    // A low rate, a first launch or a short absence earns nothing, and stamping here starts the
    // count afresh.
    if (VALUE_TO_USE->value <= LowestRate || wasFirstLaunch || seconds <= minTime) {
        spendTimeInSeconds->value = 0;
        StampTime();
        gameObject->SetActive(false);
        return;
    }

    spendTimeInSeconds->value = std::min(seconds, maxTime);
    const float hours = static_cast<float>(spendTimeInSeconds->value) / SecondsPerHour;
    // The rate is by the hour: 1800 seconds are 0.5 hours, and a rate of 120 makes 60 coins of
    // them.
    totalCoinsEarned->value = Math::SaturateToInt(VALUE_TO_USE->value * hours);
    // A single coin is not enough to open the panel.
    if (totalCoinsEarned->value > 1) {
        StartRoutine(OpenInTurn());
        return;
    }

    // The stored time stays, so that these hours still count next time.
    _lastOpenedTime = Calendar::LocalNow();
    container->SetActive(false);
    gameObject->SetActive(false);
}

void UICollectOfflineEarningsContainer::Add1Hour() {
    const DateTime before = DateTimeExtension::Stored(LAST_OPEN_TIME).value_or(Calendar::LocalNow());
    // Falls back to the time as it was if the moved one can't be formed.
    const DateTime moved = DateTime::FromTicks(before.AddSeconds(-SecondsPerHour).ticks).value_or(before);
    DateTimeExtension::Store(LAST_OPEN_TIME, moved);
    Log::Info("OFFLINE EARNINGS - {}", Describe(moved));
    Log::Info("OFFLINE EARNINGS - _lastOpenedTime = {}", Describe(before));
    Log::Info("OFFLINE EARNINGS - spendTime.TotalSeconds = {}", Calendar::LocalNow().SecondsSince(before));
}

// Opening and closing

Routine UICollectOfflineEarningsContainer::OpenInTurn() {
    co_await PopupTurn::Take(this);
    Open();
}

void UICollectOfflineEarningsContainer::Open() {
    textCountCoins->text = std::to_string(totalCoinsEarned->value);
    TurnEndlessly(imageRadialRayon->Owner(), Math::Forward, 5).Unscaled();
    Show();
    if (YuansRect::Instance) YuansRect::Instance->ShowYuans(PanelType::OfflinePanel);

    SUtil::EnableCG(claimBtn->canvasGroup);
    SUtil::EnableCG(claimRvBtn->canvasGroup);
    claimRvBtn->Owner().SetActive(QvDremble::adsManager()->IsReadyRewardedVideo(Placement));
}

void UICollectOfflineEarningsContainer::HideContent() {
    container->SetActive(false);
    Tween::Kill(imageRadialRayon->Owner());
    SUtil::DisableCG(canvasGroup);
    // Without this the popups that wait behind this one would not get their turn.
    PopupTurn::GiveBack(this);
}

void UICollectOfflineEarningsContainer::CloseRewardedPannel() {
    canvasGroup->Owner().SetActive(false);
    OnUpdateCoinEvent->Raise();
}

void UICollectOfflineEarningsContainer::Hide() {
    Tween::Kill(imageRadialRayon->Owner());
    Ui::Fade(canvasGroup, 1, 1).Owner(this).OnComplete([this] { UIPanelContainer::Hide(); });
}

void UICollectOfflineEarningsContainer::HideTips() { TipsEff::Hide(tips); }

// Claiming

void UICollectOfflineEarningsContainer::OnClickedClaim() {
    if (claim != Claim::Open || video.IsOut()) return;
    // Taken before the routine starts, so a second click during the wait does nothing.
    claim = Claim::Made;
    if (YuansRect::Instance) YuansRect::Instance->CloseYansAd();
    SUtil::DisableCG(claimBtn->canvasGroup);
    SUtil::DisableCG(claimRvBtn->canvasGroup);
    StartRoutine(ClaimInRaceScene());
}

Routine UICollectOfflineEarningsContainer::ClaimInRaceScene() {
    // Waits a frame before it looks, and one more after the race scene has become active.
    do {
        co_await NextFrame();
    } while (Scenes::ActiveName() != SceneNames::Race);
    co_await NextFrame();
    FlyCoins();
}

void UICollectOfflineEarningsContainer::FlyCoins() {
    if (claim != Claim::Made) return;
    claim = Claim::Flown;
    const auto landed = [panel = Ref(this)] {
        if (panel) panel->CloseRewardedPannel();
    };
    // SpawnUICoins reads its amount from the coins earned, so the total has to be put there first.
    RewardManager::ForceCoinsEarned(totalCoinsEarned->value);
    RewardManager::SpawnUICoins(rewardIcon->Frame(), targetUICoin, targetUICoin, landed, false, true, 0);
    HideContent();
    // Stamped only once the flight is under way, so that a run that ends before it keeps its
    // hours.
    StampTime();
}

void UICollectOfflineEarningsContainer::OnClickedClaimX5() {
    if (claim != Claim::Open || video.IsOut()) return;
    if (!video.Watch(*this, "video_get_offline_getCoinX5", Placement, [this](bool paid) { OnRvSuccess(paid); })) {
        TipsEff::Show(tips, QuenlithTools::VideoLoadingTip);
    }
}

void UICollectOfflineEarningsContainer::OnRvSuccess(bool isSuccess) {
    if (!isSuccess || claim != Claim::Open) return;
    MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", "OfflineEarnings"}});
    // Multiplied before the claim that flies it; as a double, 500,000,000 times 5 is clamped
    // rather than overflowing.
    totalCoinsEarned->value = Math::SaturateToInt(1.0 * totalCoinsEarned->value * VideoMultiplier);
    OnClickedClaim();
}
