#pragma once

#include "engine/tween/Tween.h"
#include "interface/menu/UIPanelContainer.h"

class FillImage;
class FillImageWithIcon;
class StarsPanel;
class UIBandeauSuccessGameOver;
class UIGridManager;
class UILogo;
class UIProgression;
class UITutoContainer;

/// What is on screen while a level is loaded and raced. It keeps the one progress display that the settings choose,
/// and passes every step on to it.
class UIPanelInGame : public UIPanelInterface {
public:
    Ref<QvGameEvent_OnClickedStartButton> onClickedStartButton;
    Ref<GlobalBool> useLogo, displayTextLevel;
    /// Off, the first touch starts the level.
    Ref<GlobalBool> useButtonToStart;

    Ref<UIGridManager> uiGridManager;
    Ref<FillImage> fillImage;
    Ref<FillImageWithIcon> FillImageIcon;
    Ref<UIProgression> currentUiProgression;  ///< none when the settings want no display
    Ref<UIBandeauSuccessGameOver> uiBandeauStartBonusLevel;

    // Each of these may be absent.
    Ref<UITutoContainer> tutoContainer;
    Ref<UILogo> logo;
    Ref<StarsPanel> starsPanel;

    /// It has been set up for this scene.
    bool alreadyShown() const { return _alreadyShown; }

    // From the menu manager
    void Init(int currentLevel, int steps);
    void Increment();
    void Increment(bool isPerfect);
    void Increment(float pourcentToAdd);
    void ForceProgression(float currentProgression);
    void ForceProgression(int currentProgression);
    void DecrementProgression(int amount);
    void DecrementProgression(float amount);
    void DOOnStart();
    void OnScoreUpdated();

    // Listeners
    void OnGameManagerStarted();
    void OnGameHasStarted(bool isStarted);
    void DOUIBonusLevelAnimATSTART(bool _showBonusBandeau);
    void On_TouchStart();

    void AwakeSetup();
    void FirstSetup();
    void Setup();
    void ShowTuto();
    void hideUiBandeauStartBonusLevel();

private:
    void OnWake() override;
    void OnStart() override { container->Hide(); }

    Routine WaitForTouch();
    void ShowPlainLevelText(bool shown);
    void FoldBanner();
    void HideBannerSoon();

    bool _alreadyShown = false;
    RoutineHandle touchWait;
    Tween bannerTimer;
};
