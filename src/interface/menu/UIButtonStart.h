#pragma once

#include <string>

#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

namespace Ui {
class Group;
class Image;
class Text;
}  // namespace Ui

/// The button that starts a level, once the offer of a free skin has had its turn. Every reference may be absent.
class UIButtonStart : public Component {
public:
    Ref<GlobalBool> useButtonToStart;
    Ref<Object> container;
    /// Where `container` is published, for the game manager to show when the start may be pressed.
    Ref<GlobalGameObject> buttonStartSOGO;
    Ref<Object> buttonStartLarge;
    Ref<QvGameEvent> onClickedStartButton;
    Ref<Ui::Image> imageOutline, imageMain;
    Ref<Ui::Text> text;

    void OnClicked();
    void CallBack();

    void OnGameManagerStarted();
    void OnGameHasStarted(bool _isStarted);
    void OnShowUiHandUpgradeTuto() { SetShown(false); }
    void OnHideUiHandUpgradeTuto() {}
    void OnUpgradeCompetenceLevel(const std::string& /*competence*/) {}
    void OnAnimUpgradeCompleted() { SetShown(true); }

private:
    void OnWake() override;
    void OnStart() override { Setup(); }
    void Setup();
    void Publish();
    void SetShown(bool shown);
};

/// Holds the start button, and hides it during the race and while the upgrade hand points.
class UIButtonStartContainer : public Component, public TickedByChannel {
public:
    Ref<GlobalBool> isShowingUpgradeHandTuto;

    void ONUpdate(bool _gameStarted);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool isStart = true;  ///< it has never been disabled
};

/// What can be shown and hidden through a group.
class IUIElement {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Ref<Ui::Group> GetCanvasGroup() const = 0;
    virtual void Setup() = 0;

protected:
    ~IUIElement() = default;
};

/// A base for buttons that appear at once and fade away.
class UIButtonAbstract : public Component, public IUIElement {
public:
    Ref<Ui::Group> canvasGroup;

    void Setup() override {}
    void Show() override;
    void Hide() override;
    virtual void OnHideCompleted() { Owner().SetActive(false); }
    Ref<Ui::Group> GetCanvasGroup() const override { return canvasGroup; }
    virtual void OnClicked() {}

protected:
    void OnStart() override { Setup(); }
};
