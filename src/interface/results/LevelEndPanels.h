#pragma once

// The two panels that a level ends in, with their banner and their buttons.

#include <functional>
#include <string>

#include "interface/menu/UIPanelContainer.h"

class UICollectRewardContainer;
class UITutoContainer;
namespace Ui {
class Frame;
class Image;
class Text;
}  // namespace Ui
namespace Quorvane::Internal {
class ContinueScreen;
}

/// A band across the screen with a word on it.
class UIBandeauSuccessGameOver : public Component {
public:
    Ref<Ui::Image> imagePanel, imagePanelBorder;
    Ref<Ui::Text> text;
    Ref<Ui::Frame> reflectImagesParent;

    /// Springs `body` to its size, while the text and the reflections slide in from opposite sides.
    void PopIn(Ref<Object> body);
};

/// Goes on to the saved level: the next one after a win, the same one after a loss.
class UIButtonNextLevel : public Component {
public:
    Ref<QvGameEvent> onClickedNextLevelButton;
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Image> imageOutline, imageMain;
    Ref<Ui::Text> text;

    void Show();
    void Hide() { DOFadeOut(); }
    void OnClicked();
    void DOFadeOut();
};

/// Plays the level just won once more. It removes itself unless `useResetButton` is on.
class UIButtonReset : public Component {
public:
    Ref<GlobalBool> useResetButton;
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Image> imageOutline, imageMain, imageIcon;
    Ref<UIButtonNextLevel> buttonNextLevel;

    void Setup();
    void Show();
    void OnClicked();
    void OnClickedButtonNextLevel();

private:
    void OnWake() override;
    void OnStart() override { Setup(); }
};

/// What the two panels share. They never close themselves: `Setup` resets them for each level.
class UIPanelLevelEndInterface : public UIPanelInterface {
public:
    Ref<UIButtonNextLevel> buttonNextLevel;  ///< may be absent
    Ref<UIBandeauSuccessGameOver> uiBandeau;
    Ref<Object> panelParent;

    void OnLevelCompleted(int level, bool success, int score);
    virtual void Setup();
    virtual void OnSuccess() {}
    virtual void OnGameOver() {}
    virtual void DoAnimPanel();

protected:
    void OnStart() override { container->Hide(); }
};

/// Follows a win: the rating prompt if it is due, and then the coins to claim or the next-level button.
class UIPanelSuccess : public UIPanelLevelEndInterface {
public:
    Ref<UIButtonReset> uiButtonReset;
    Ref<GlobalBool> useRewardManager, useResetButton;
    /// Off, it waits for `ShowSuccessPanel`, which the endings call for when they have played.
    bool AutoSpawnSuccess = true;
    Ref<UICollectRewardContainer> uiCollectRewardContainer;

    void Setup() override;
    void OnSuccess() override;
    void ShowSuccessPanel();

private:
    void OfferRating();
    bool HasCoinsToClaim() const;
};

/// Follows a loss.
class UIPanelGameOver : public UIPanelLevelEndInterface {
public:
    Ref<ContinueScreen> continueScreen;
    Ref<UITutoContainer> tutoGameOver;  ///< may be absent
    bool canShowContinue = true;

    void Setup() override;
    void OnGameOver() override;
    void GameOverWhy(const std::string& s);
    /// Offered once between two openings of the panel; otherwise declined at once.
    void ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess);

private:
    void OnWake() override { GameOverWhy(""); }
};
