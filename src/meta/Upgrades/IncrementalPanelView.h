#pragma once

#include <vector>

#include "meta/Upgrades/IncrementalPanelConfig.h"
#include "meta/Upgrades/UpgradeButton.h"

namespace Ui {
class Button;
class Outline;
}  // namespace Ui

namespace Quorvane::Tarnhollow {

/// The tab of one track. Its object has a group and an image.
class IncrementalPanelButton : public Component {
public:
    Ref<Object> soonGO;
    Event<Ref<IncrementalPanelButton>> OnButtonClickedEvent;
    Ref<IncrementalPanelConfig> Config;
    Ref<Ui::Button> Button;
    /// The panel takes these colours while the tab is selected.
    Ref<Ui::Image> BG, BGOutline;
    /// Until that one is bought, the hand passes this one by; may be absent.
    Ref<IncrementalPanelButton> upgradableIfUnlocked;

    void OnButtonClicked() { OnButtonClickedEvent.Raise(this); }
    void Refresh(Ref<IncrementalPanelButton> current);
    /// Publishes what the present level is worth.
    virtual void UpdateDatas();
    bool ShouldShowTutorial(double money) const;

private:
    void UpdateBadge();
};

/// The tabbed upgrade panel: a tab for each track, over one place to buy the selected one.
class IncrementalPanelView : public Component {
public:
    static constexpr const char* BoughtState = "BuyButton_bought";

    Ref<Ui::Image> panelBack, backLevelPanel;
    std::vector<Ref<IncrementalPanelButton>> Buttons;  ///< at least one
    Ref<Internal::Settings::CurrentLevel> _currentLevel;
    Ref<QvGameEventString> _onUpgradeCompetence;
    Ref<QvGameEvent> _onShowHandTutoUpgrade, _onHideHandTutoUpgrade, _onUpdateCoinEvent;
    std::string _stringLevel = "LVL {0}";
    Ref<ButtonUpgradeTuto> _buttonUpgradeTuto;
    Ref<Ui::Text> _textPrice, _textLevel, _descText;
    Ref<Ui::Button> _buyButton, _rvButton;  ///< each has an animator with `BoughtState`
    Ref<Ui::Image> _selectedButtonLine;
    Ref<Ui::Outline> _selectedButtonOutline;
    bool isRewarded = false;

    bool buttonActivated() const { return UpgradeSale::Money() >= _price; }

    /// Shows the hand if the selected track deserves it, or with `canSwapButton` selects the first that does.
    void CheckTutorial(bool canSwapButton);
    void Refresh();
    void ChangeButton(Ref<IncrementalPanelButton> button);
    void OnTotalCoinsUpdated();
    virtual void OnClicked();

protected:
    virtual void UpdateTexts();
    virtual void UpdateCanvasGroup();
    virtual void UpdatePrice() { _price = Track().GetPrice(Track().Level()); }
    virtual void ShowRewardedVideoCallback(bool success);
    virtual void OnClickedLogic();

private:
    void OnWake() override;
    void OnStart() override;

    IncrementalPanelConfig& Track() const { return *_currentButton->Config; }
    void Select(Ref<IncrementalPanelButton> button);
    void ShowHand(bool shown);

    bool _isShowingHandTuto = false;
    int _price = 0;
    Ref<IncrementalPanelButton> _currentButton;
    int _upgradeDoneSinceLastRV = 0;
};

}  // namespace Quorvane::Tarnhollow
