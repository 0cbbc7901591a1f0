#pragma once

// What a run against the clock shows while it lasts, and when it is over.

#include <vector>

#include "framework/components/TickedByChannel.h"
#include "interface/results/LevelEndPanels.h"

namespace MorvekPackages::Tech::Items {
class Skin;
}
namespace Quorvane::Internal {
class LevelDatasSOBase;
}

/// The running time between the two targets, each of which dims when it is missed. It lives for one load of the race
/// scene, and does nothing in a normal race.
class LevelSelectorLogoChronoParent : public Component, public TickedByChannel {
public:
    Ref<GlobalBool> IN_CHRONO_MODE;
    Ref<GlobalInt> LEVEL_CHRONO_MODE;
    Ref<GlobalFloat> CHRONO;
    Ref<Object> container;
    Ref<Ui::Text> textTargetTime2Stars, textTargetTime3Stars, textMyCurrentTime;

    void ONLateUpdate(bool gameHasStarted);

private:
    void OnWake() override { container->SetActive(IN_CHRONO_MODE->value); }
    void OnStart() override;

    Ref<LevelDatasSOBase> datas;  ///< none outside a run
};

/// The time and the stars of a run, with a reward the first time a level earns two or three.
class LevelSelectorEndGamePopup : public UIPanelLevelEndInterface {
public:
    bool AutoSpawnSuccess = true;
    Ref<Ui::Text> CurrentTime, TimeToReach;
    Ref<Object> TimeToReachPanel, NextButton;
    std::vector<Ref<Object>> NextFiller;  ///< shown in the next button's stead
    std::vector<Ref<Object>> BlackStars;
    std::vector<Ref<Ui::Image>> YellowStars;
    Ref<Ui::Group> RewardDock, AfterRewardDock;
    Ref<Ui::Text> RewardCoins;
    Ref<Ui::Image> RewardSkin;
    Ref<Object> SkinRewardButton, CoinRewardButton;
    Ref<Ui::Frame> CoinOrigin, CoinDestination;
    Ref<GlobalInt> LEVEL_CHRONO_MODE;
    Ref<QvGameEventInt> OnSpecificLevelSelected;
    Ref<QvGameEvent_OnMainSceneWillBeReloaded> OnMainSceneWillBeReloaded;
    Ref<QvGameEvent> OnLevelSelectorOpened;

    void Setup() override;
    void OnNewPlayerTime(int seconds, bool newTarget, int stars);
    void ShowSuccessPanel();

    // The reward
    /// For a skin, which is owned already.
    void OnClickedClaim() { SwapView(); }
    void OnClickedClaimX2();
    void OnNoThanksClicked();
    void OnRvSuccess(bool success);
    void SwapView();
    /// Pays the coins on offer as `quantity`, once.
    void PlayCoinAnim(int quantity);

    // The ways on
    void OnNextClicked();
    void OnReplayClicked();
    void OnBackClicked();

private:
    void OnQuit() override;

    void OfferReward(int stars);
    void ShowTimeToReach(int stars);
    void AnimateStars();

    int _coinQuantity = 0;  ///< on offer, and not yet taken
    bool _animateStars = false;
};
