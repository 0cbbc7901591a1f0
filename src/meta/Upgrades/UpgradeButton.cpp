/*
 * Sells one upgrade from a button of its own, for coins or for a rewarded video. UpdateButtonDatas
 * is the full refresh: it settles the offer, publishes the value of the present level and then
 * decides on the hand. A click works out the price again, takes one of the two ways to pay and
 * ends in OnClickedLogic, which raises the level and animates the button. The count of coin
 * purchases since the last video is shared by all the buttons, so buying on one can bring a video
 * offer to another.
 */
#include "meta/Upgrades/UpgradeButton.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/feedback/SoundManager.h"
#include "framework/util/SUtil.h"
#include "services/ads/AdmobManager.h"
#include "services/popups/TipsEff.h"
#include "services/publisher/MorvekDremble.h"

namespace Quorvane::Internal {

namespace {

// Multiplies the usual scale, so a button still to come stands at 0.75 × 0.65 = 0.4875.
constexpr float SoonScale = 0.65f;
constexpr float PressedScale = 0.7f;
constexpr float DimmedAlpha = 0.35f;
constexpr Color SoonGrey = Color::Hex(0xb2b8cc);

void Present(Ui::Group& group, float alpha, bool interactable) {
    group.alpha = alpha;
    group.interactable = interactable;
    // Kept on even for a button that can't be used, so that it still catches the touches that fall
    // on it.
    group.blocksRaycasts = true;
}

}  // namespace

// Showing

void UpgradeButton::ResetScale() { SUtil::SetScale(Owner(), AVAILABLE_SOON ? Scale * SoonScale : Scale); }

void UpgradeButton::AvailableSoonLogic() {
    ResetScale();
    Present(*canvasGroup, 1, false);
    textPrice->Owner().SetActive(false);
    textLevel->Owner().SetActive(false);
    for (const Ref<Ui::Image>& image : imagesToGreyScaleIfSoon) image->color = SoonGrey;
    isRewarded = false;
}

void UpgradeButton::UpdateButtonDatas() {
    ResetScale();
    AVAILABLE_SOON_GO->SetActive(AVAILABLE_SOON);
    if (AVAILABLE_SOON) {
        AvailableSoonLogic();
        buttonUpgradeTuto->SetActive(false);
        rvText->SetActive(false);
        return;
    }
    // Must come before UpdateHand, which compares the player's money with the price set here.
    UpdateOffer();
    UpdateDatas();
    UpdateHand();
}

void UpgradeButton::OnTotalCoinsUpdated() {
    if (!AVAILABLE_SOON) UpdateOffer();
}

void UpgradeButton::UpdateDatas() {
    if (!AVAILABLE_SOON) VALUE_TO_USE->value = GetValuePourcentForLevel(Level());
}

void UpgradeButton::UpdateOffer() {
    // Texts and offer both read the price, and the two lines at the end read the isRewarded that
    // UpdateCanvasGroup sets.
    UpdatePrice();
    UpdateTexts();
    UpdateCanvasGroup();
    rvText->SetActive(isRewarded);
    textPrice->Owner().SetActive(!isRewarded);
}

void UpgradeButton::UpdateTexts() {
    textPrice->text = PriceText(price);
    textLevel->text = LevelText(stringLevel);
}

void UpgradeButton::UpdateCanvasGroup() {
    if (AVAILABLE_SOON) return AvailableSoonLogic();
    // Cleared first, so that the early returns below leave no old video offer standing.
    isRewarded = false;
    // A locked button is dimmed, while one with nothing left to sell keeps its full alpha. Neither
    // takes a click.
    if (IsLocked()) return Present(*canvasGroup, DimmedAlpha, false);
    if (!IsForSale()) return Present(*canvasGroup, 1, false);

    // The placement hangs on the object's name, so renaming the object in the scene changes which
    // video is asked for.
    const char* placement = Owner().name == OfflineEarningsUpgradeButton::ObjectName ? "home_mfzs" : "fast_mfzs";
    isRewarded = UpgradeSale::PrefersVideo(buttonActivated(), _upgradeDoneSinceLastRV) &&
                 UpgradeSale::IsVideoOnOffer(placement, _currentLevel->currentLevel());
    // A video makes the button usable even when the coins fall short.
    const bool offered = isRewarded || buttonActivated();
    Present(*canvasGroup, offered ? 1 : DimmedAlpha, offered);
}

void UpgradeButton::UpdateHand() {
    isShowingHandTuto =
        buttonActivated() && !alreadyUpdatedOneTime() && Owner().IsActive() && !IsLocked() && IsForSale();
    buttonUpgradeTuto->SetActive(isShowingHandTuto);
    if (isShowingHandTuto) onShowHandTutoUpgrade->Raise();
}

// Selling

void UpgradeButton::OnClicked() {
    if (AVAILABLE_SOON) return AvailableSoonLogic();
    // A second tap can come before the refresh that follows the first.
    UpdatePrice();
    if (!IsForSale() || !(isRewarded || buttonActivated())) return UpdateButtonDatas();
    isRewarded ? BuyWithVideo() : BuyWithCoins();
}

void UpgradeButton::BuyWithCoins() {
    // The exchange makes the hide event go out once for a hand that was showing, and not at all
    // otherwise.
    if (std::exchange(isShowingHandTuto, false)) onHideHandTutoUpgrade->Raise();
    Tween::After(this, UpgradeSale::CountDelay, [] { ++_upgradeDoneSinceLastRV; }).Unscaled();
    UpgradeSale::Pay(price, OnUpdateCoinEvent);
    OnClickedLogic();
}

void UpgradeButton::BuyWithVideo() {
    isShowingHandTuto = isRewarded = false;
    // On false no video has started, so the player gets a tip, and the refresh restores the offer
    // that was cleared above.
    if (QuenlithTools::WatchRewardedVideo(this, "", [this](bool earned) { ShowRewardedVideoCallback(earned); })) return;
    TipsEff::Instance()->ShowTipsPanel(QuenlithTools::VideoLoadingTip);
    UpdateButtonDatas();
}

void UpgradeButton::ShowRewardedVideoCallback(bool success) {
    if (!success) return UpdateButtonDatas();
    MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", "Incremental"}});
    _upgradeDoneSinceLastRV = 0;
    OnClickedLogic();
}

void UpgradeButton::OnClickedLogic() {
    // Set for coins and video alike, and before Commit, so that the mark and the new level are
    // both in place when it saves.
    set_alreadyUpdatedOneTime(true);
    SetLevel(Level() + 1);
    UpgradeSale::Commit();
    UpgradeSale::Celebrate(this, *this, onUpgradeCompetence);
    SoundManager::PlayFX("SOUND UPGRADE");
    // The button shrinks from 0.75 to 0.7 in 0.15 seconds, and the second loop brings it back. The
    // refresh is left to the callback, which is why a second tap can still meet the old price.
    SUtil::SetAndDoScale(Owner(), Scale, PressedScale, 0.15f, [this] { UpdateButtonDatas(); }).Loops(2, Loop::Yoyo);
}

// Offline earnings

int OfflineEarningsUpgradeButton::RoundedRate(int atLevel) {
    UpdateDatas();
    // One is added before the fraction is cut, so level 0 already earns 1, and level 2, worth
    // about 2.83, gives 3.
    return static_cast<int>(GetValuePourcentForLevel(atLevel) + 1);
}

int OfflineEarningsUpgradeButton::coinByHour() { return RoundedRate(Level()); }

// At level 1 this gives 3, the rate after the next purchase, while coinByHour gives the present 2.
int OfflineEarningsUpgradeButton::coinByHourJustForDisplay() { return RoundedRate(Level() + 1); }

void OfflineEarningsUpgradeButton::UpdateTexts() {
    UpgradeButton::UpdateTexts();
    // Replaces the level text that the base has just written. The price text stays.
    textLevel->text = std::to_string(coinByHourJustForDisplay()) + "/h";
}

}  // namespace Quorvane::Internal
