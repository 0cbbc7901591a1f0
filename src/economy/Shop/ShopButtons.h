#pragma once

#include "economy/Shop/ShopData.h"
#include "framework/Vocabulary.h"
#include "framework/levels/CurrentLevel.h"
#include "interface/menu/HomeButton.h"
#include "services/analytics/MetaAnalytics.h"

namespace Ui {
class Button;
class Canvas;
class Raycaster;
class Text;
}  // namespace Ui

namespace MorvekPackages::Tool::Shop {

/// The home screen's way into the shop. Its badge says that a skin is affordable.
class ShopButton : public HomeButton {
public:
    Ref<Quorvane::Internal::Settings::CurrentLevel> currentLevel;
    Ref<GlobalBool> gameHasStarted;
    Ref<Ui::Text> text;
    Ref<CategoryData> category;
    Ref<Object> Notification;
    Ref<Ui::Canvas> canvas;
    Ref<Ui::Raycaster> graphicRaycaster;

    void DisplayShop();
    void RefreshNotification();
    /// Hides it instead during a level, and on the first one.
    void ShowButton() override;
    void HideButton() override { SetShown(false); }
    void DOEnableCanvas() override { SetShown(true); }

private:
    void OnWake() override;
    void OnEnable() override { RefreshNotification(); }
    void SetShown(bool shown);
};

/// Keeps the home screen's meta buttons inactive until the A/B flags can be read.
class ButtonMetasVisibilityHandler : public Component {
public:
    Ref<ShopButton> shopButton;
    Ref<Component> buttonWOF, freeChestButton;

    void OnABTestInitialized();

private:
    void OnWake() override;
    void OnFrame() override { OnABTestInitialized(); }
    void SetButtonsActive(bool active) const;

    bool isInit = false;
};

/// Pays a bonus for watching a video.
class RVButton : public Component, public IMetaRVAnalytics, public IMetaCollectorAnalytics {
public:
    Ref<Ui::Button> buttonPicker;
    Ref<Ui::Text> value;
    RewardedVideoType rewardedVideoType = RewardedVideoType::Other;
    Ref<Object> tips;  ///< its first child is its text

    RewardedVideoType RVType() const override { return rewardedVideoType; }
    void SetRVType(RewardedVideoType type) override { rewardedVideoType = type; }

    /// With no currency it pays in the main one.
    void UpdateValue(Ref<Currency> currency, double bonus);
    void ShowRewardedVideo();
    void OnRewardedVideoLoaded(bool loaded);
    void OnComplete(bool success);

private:
    Ref<Currency> RVBonusCurrency;
    double RVBonusValue = 0;
};

/// Unlocks a skin of the current page for watching a video.
class RVOnlyButton : public Component {
public:
    Ref<Ui::Button> buttonPicker;
    Ref<Object> tips;  ///< its first child is its text

    void UpdateValue();
    void ShowRewardedVideo();
    void OnRewardedVideoLoaded();
    /// Locks the button until the next video has loaded.
    void OnComplete(bool success);
};

}  // namespace MorvekPackages::Tool::Shop
