#pragma once

#include "framework/time/GlobalTaskQueue.h"
#include "interface/menu/UIPanelContainer.h"
#include "interface/rewards/ClaimVideo.h"

namespace Ui {
class Frame;
class Image;
class Text;
}  // namespace Ui

/// One of the claim panel's two buttons.
class UIButtonClaim : public Component {
public:
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Image> imageOutline, imageMain;
    Ref<Ui::Text> text;

    void Setup();
    void Show();
    void Hide();

private:
    void OnStart() override { Setup(); }
    void KillTweens();
};

/// The panel on which a level's coins are claimed, as they are or five times over for a video. Each showing pays once.
class UICollectRewardContainer : public UIPanelContainer {
public:
    Ref<GlobalFloat> noThanksFadeDuration, noThanksFadeDelay;
    Ref<QvGameEventInt_OnClickedClaimCoinsButton> onClickedClaimCoin;  ///< carries the multiplier
    Ref<QvGameEvent_OnClickedNextButton> onClickedNextLevelButton;
    /// Raised for each coin that the video adds.
    Ref<QvGameEvent_OnCollectCoin> onCollectCoin;
    Ref<Ui::Image> rewardIcon, imageRadialRayon;
    Ref<Ui::Group> noThanksBtn;
    Ref<UIButtonClaim> claimBtn, claimRvBtn;
    Ref<Ui::Text> textCountCoins;
    Ref<Ui::Frame> targetUICoin;

    using UIPanelContainer::Show;
    void Show() override;
    void Hide() override;

    void OnClickedClaim();
    void OnClickedClaimX5();
    void OnClickedNoThanks();
    void ONRvAvailable(bool available);
    void OnRvSuccess(bool success);
    void LoadNextLevel();

private:
    void OnDisable() override;
    void OnQuit() override { FinishCountUp(); }

    void OfferVideo();
    /// Not while a video is out: one that pays ends the showing, and the link would flash up before it.
    void ShowNoThanks();
    /// False when this showing has been claimed already.
    bool Claim(int multiplier);
    Routine CountUp();
    void CountOne();
    void FinishCountUp();
    void FlyCoins();

    bool claimed = false;
    bool noThanksDue = false;  ///< the link's wait is over
    ClaimVideo video;
    bool countingUp = false;
    int stepsLeft = 0;
    GlobalTaskQueue::TaskId noThanksTask = 0;
};
