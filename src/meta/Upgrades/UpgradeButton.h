#pragma once

#include <vector>

#include "framework/levels/CurrentLevel.h"
#include "meta/Upgrades/UpgradeTrack.h"

namespace Ui {
class Group;
class Image;
class Text;
}  // namespace Ui

namespace Quorvane::Internal {

/// The hand that invites the first purchase of an upgrade.
class ButtonUpgradeTuto : public QvMonoBehaviour {
public:
    void SHOW() { SetActive(true); }
};

/// Sells the next level of one upgrade, for coins or for a video. It owns its object's scale.
class UpgradeButton : public QvMonoBehaviour, public UpgradeTrack {
public:
    static constexpr float Scale = 0.75f;

    /// Must be bought once before this one can be; may be absent.
    Ref<UpgradeButton> upgradableIfUnlocked;
    Ref<Settings::CurrentLevel> _currentLevel;
    Ref<Object> rvText;  ///< stands in for the price while a video is offered
    Ref<QvGameEventString> onUpgradeCompetence;
    Ref<ButtonUpgradeTuto> buttonUpgradeTuto;
    Ref<QvGameEvent> onShowHandTutoUpgrade, onHideHandTutoUpgrade;
    bool isShowingHandTuto = false;
    Ref<Object> AVAILABLE_SOON_GO;
    std::vector<Ref<Ui::Image>> imagesToGreyScaleIfSoon;
    Ref<QvGameEvent> OnUpdateCoinEvent;
    Ref<Ui::Text> textPrice, textLevel;
    int price = 0;
    std::string stringLevel = "LVL {0}";
    Ref<Ui::Group> canvasGroup;
    bool isRewarded = false;

    /// The player can pay for it.
    bool buttonActivated() const { return UpgradeSale::Money() >= price; }
    bool IsLocked() const { return upgradableIfUnlocked && upgradableIfUnlocked->Level() < 1; }

    virtual void AvailableSoonLogic();
    /// Brings the offer up to date, and leaves the hand alone: a new one would take the start button away.
    virtual void OnTotalCoinsUpdated();
    /// Brings everything up to date.
    virtual void UpdateButtonDatas();
    /// Publishes what the present level is worth.
    virtual void UpdateDatas();
    virtual float GetValuePourcentForLevel(int atLevel) const { return ValueAt(atLevel); }
    virtual void OnClicked();

protected:
    void OnWake() override { UpdateButtonDatas(); }
    void OnStart() override { UpdateButtonDatas(); }

    virtual void UpdateTexts();
    virtual void UpdateCanvasGroup();
    virtual void UpdatePrice() { price = GetPrice(Level()); }
    virtual void ShowRewardedVideoCallback(bool success);
    virtual void OnClickedLogic();

private:
    void UpdateOffer();
    void UpdateHand();
    void ResetScale();
    void BuyWithCoins();
    void BuyWithVideo();

    /// Purchases with coins, on any of the buttons.
    static inline int _upgradeDoneSinceLastRV = 0;
};

class SpeedUpgradeButton : public UpgradeButton {};
class ArmsButton : public UpgradeButton {};

/// Its value is coins an hour, and its label tells what the next level brings.
class OfflineEarningsUpgradeButton : public UpgradeButton {
public:
    /// A button of this name asks for the home screen's own video placement.
    static constexpr const char* ObjectName = "OFFLINE EARNINGS  Upgrade Button";

    float GetValuePourcentForLevel(int atLevel) const override { return std::pow(static_cast<float>(atLevel), 1.5f); }
    int coinByHour();
    int coinByHourJustForDisplay();

protected:
    void UpdateTexts() override;

private:
    int RoundedRate(int atLevel);
};

}  // namespace Quorvane::Internal
