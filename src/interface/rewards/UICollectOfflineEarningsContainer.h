#pragma once

#include "engine/core/Calendar.h"
#include "framework/levels/CurrentLevel.h"
#include "interface/rewards/ClaimVideo.h"
#include "interface/rewards/UICollectRewardContainer.h"

/// The panel on which the coins earned while away are claimed. It opens at most once a run, and pays once.
class UICollectOfflineEarningsContainer : public UIPanelContainer {
public:
    static constexpr const char* LAST_OPEN_TIME = "LAST_OPEN_TIME";
    /// Seconds away: up to the first earn nothing, and beyond the second no more.
    static constexpr int minTime = 3600, maxTime = 172800;

    Ref<Object> container;
    Ref<GlobalInt> totalCoinsEarned, spendTimeInSeconds;
    Ref<Quorvane::Internal::Settings::CurrentLevel> _currentLevel;
    Ref<Ui::Image> rewardIcon, imageRadialRayon;
    Ref<UIButtonClaim> claimBtn, claimRvBtn;
    Ref<Ui::Text> textCountCoins;
    Ref<Ui::Frame> targetUICoin;
    Ref<Object> tips;
    Ref<QvGameEvent> OnUpdateCoinEvent;
    Ref<GlobalFloat> VALUE_TO_USE;  ///< coins an hour

    void OnGameManagerHasStarted();
    void GetOfflineEarnings();
    void OnClickedClaim();
    void OnClickedClaimX5();
    void OnRvSuccess(bool isSuccess);
    void HideTips();
    void CloseRewardedPannel();
    void Hide() override;

    /// For the test panel: moves the last opening an hour back.
    static void Add1Hour();

private:
    enum class Claim { Open, Made, Flown };

    void OnWake() override;
    void OnStart() override;
    void OnQuit() override { FlyCoins(); }

    /// Once no other popup is up. The claim gives the turn back.
    Routine OpenInTurn();
    void Open();
    void HideContent();
    void StampTime();
    Routine ClaimInRaceScene();
    void FlyCoins();

    static inline bool aleadyChecked = false;
    DateTime _lastOpenedTime;
    bool wasFirstLaunch = false;
    Claim claim = Claim::Open;
    ClaimVideo video;
};
