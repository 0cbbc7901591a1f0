/*
 * Takes the in-game panel from scene load to the start of the race and hands progress calls to one
 * chosen display. Waking picks that display and destroys the others; the game manager's start then
 * sets the panel up once per scene, with `_alreadyShown` as the guard. From there a touch or a
 * start button begins the level, and the race start hides the logo, the plain level text and the
 * bonus banner. The calls that forward progress do nothing while no display is chosen.
 */
#include "interface/hud/UIPanelInGame.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "interface/hud/StarsPanel.h"
#include "interface/hud/StepGrids.h"
#include "interface/menu/MenuWidgets.h"
#include "interface/menu/Tutorials.h"
#include "interface/results/LevelEndPanels.h"

namespace {

constexpr float LogoScale = 0.65f;
constexpr float BannerSeconds = 1.5f;

std::array<Ref<UIProgression>, 3> DisplaysOf(const UIPanelInGame& panel) {
    return {panel.fillImage, panel.FillImageIcon, panel.uiGridManager};
}

}  // namespace

// Setting up

void UIPanelInGame::OnWake() {
    AwakeSetup();
    FirstSetup();
    // Without this reset, the guard in OnGameManagerStarted would skip the setup in the next
    // scene.
    const auto forgetScene = [this] { _alreadyShown = false; };
    Scenes::sceneUnloaded.Subscribe(this, forgetScene);
    Scenes::sceneLoaded.Subscribe(this, forgetScene);
}

// The checks run in order and a later one wins: if the settings answered yes to both bar and grid,
// the grid would stay. If none applies, the choice is null and every display present is switched
// off.
void UIPanelInGame::AwakeSetup() {
    const auto& settings = UIProgression::settings();
    currentUiProgression = nullptr;
    if (settings.IS_BAR()) currentUiProgression = fillImage;
    if (settings.IS_BAR_ICON()) currentUiProgression = FillImageIcon;
    if (settings.IS_GRID()) currentUiProgression = uiGridManager;
    for (const Ref<UIProgression>& display : DisplaysOf(*this)) {
        if (display) display->SetActive(display == currentUiProgression);
    }
}

// Must follow AwakeSetup, because it destroys the displays that were not chosen there. With no
// choice made, that means each one present.
void UIPanelInGame::FirstSetup() {
    for (const Ref<UIProgression>& display : DisplaysOf(*this)) {
        if (display && display != currentUiProgression) Destroy(display->Owner());
    }
    if (logo && !useLogo->value) Destroy(logo->Owner());
}

void UIPanelInGame::OnGameManagerStarted() {
    if (std::exchange(_alreadyShown, true)) return;
    Setup();
    container->Show();
}

void UIPanelInGame::Setup() {
    if (logo && useLogo->value) {
        logo->Owner().SetActive(true);
        // Stops a running fade or scale first, since it would overwrite the values set below.
        Tween::Kill(logo->canvasGroup);
        Tween::Kill(logo->Owner());
        logo->canvasGroup->alpha = 1;
        logo->Owner().SetLocalScale(Vec3(LogoScale));
    }
    if (tutoContainer) tutoContainer->Owner().SetActive(!useButtonToStart->value);
    // Ends an earlier wait, so that one touch can't raise the start event twice.
    touchWait.Stop();
    if (!useButtonToStart->value) {
        ShowTuto();
        touchWait = StartRoutine(WaitForTouch());
    }
    ShowPlainLevelText(displayTextLevel->value);
}

void UIPanelInGame::ShowTuto() {
    // With a start button, the bubble listens to that itself.
    if (useButtonToStart->value) return;
    if (tutoContainer) tutoContainer->Show();
    if (logo) logo->Hide();
}

Routine UIPanelInGame::WaitForTouch() {
    // Lets a frame pass before the first look at the pointer, so a press that ends within the
    // current frame doesn't start the level.
    do {
        co_await NextFrame();
    } while (!Input::PointerHeld());
    onClickedStartButton->Raise();
    if (tutoContainer) tutoContainer->Hide();
}

void UIPanelInGame::ShowPlainLevelText(bool shown) {
    if (currentUiProgression && currentUiProgression->textLevel1)
        currentUiProgression->textLevel1->Owner().SetActive(shown);
}

// The start

void UIPanelInGame::DOOnStart() {
    if (!currentUiProgression) return;
    currentUiProgression->DOOnStart();
    ShowTuto();
}

void UIPanelInGame::OnGameHasStarted(bool isStarted) {
    if (!isStarted) return;
    if (logo) logo->Hide();
    ShowPlainLevelText(false);
    if (uiBandeauStartBonusLevel->Owner().IsActive()) {
        FoldBanner();
        if (currentUiProgression) currentUiProgression->DOSetupForBonusLevel();
    }
    // Keeps a late OnGameManagerStarted from setting the panel up again over a running race.
    _alreadyShown = true;
    if (currentUiProgression && !useButtonToStart->value) currentUiProgression->OnGameHasStarted(true);
    HideBannerSoon();
}

void UIPanelInGame::On_TouchStart() {
    if (!displayTextLevel->value || !currentUiProgression || !currentUiProgression->textLevel) return;
    Ui::Fade(currentUiProgression->textLevel, 0, 0.3f);
}

// The bonus level's banner

void UIPanelInGame::DOUIBonusLevelAnimATSTART(bool _showBonusBandeau) {
    if (!_showBonusBandeau) {
        hideUiBandeauStartBonusLevel();
        return;
    }
    if (starsPanel) starsPanel->Hide();
    if (currentUiProgression) currentUiProgression->DOSetupForBonusLevel();

    Object& banner = uiBandeauStartBonusLevel->Owner();
    banner.SetActive(true);
    // A fade left over from FoldBanner would pull the alpha back to 0.
    Tween::Kill(banner.Get<Ui::Group>());
    banner.Get<Ui::Group>()->alpha = 1;
    container->Show();
    uiBandeauStartBonusLevel->PopIn(banner);
    HideBannerSoon();
}

void UIPanelInGame::FoldBanner() {
    Object& banner = uiBandeauStartBonusLevel->Owner();
    // Killed halfway, they would leave the next banner at the wrong size and its text astray.
    Tween::Complete(banner);
    Tween::Complete(uiBandeauStartBonusLevel->text->Owner());
    Ui::Fade(banner.Get<Ui::Group>(), 0, 0.48f).Ease(Ease::OutBack);
    // The fold outlasts the fade by 0.02 seconds, and the banner is switched off when the fold
    // ends.
    Tween::Scale(banner, Axis::Y, 0, 0.5f).Ease(Ease::OutBack).Owner(this).OnComplete([this] {
        hideUiBandeauStartBonusLevel();
    });
}

void UIPanelInGame::HideBannerSoon() {
    // Restarts the countdown: a second call after 1 second hides the banner at 2.5 seconds, not at
    // 1.5.
    bannerTimer.Kill();
    bannerTimer = Tween::After(this, BannerSeconds, [this] { hideUiBandeauStartBonusLevel(); });
}

void UIPanelInGame::hideUiBandeauStartBonusLevel() { uiBandeauStartBonusLevel->Owner().SetActive(false); }

// Steps

void UIPanelInGame::Init(int currentLevel, int steps) {
    if (!currentUiProgression) return;
    currentUiProgression->SetActive(true);
    currentUiProgression->Init(currentLevel, steps);
}

void UIPanelInGame::Increment() {
    if (currentUiProgression) currentUiProgression->Increment();
}

void UIPanelInGame::Increment(bool isPerfect) {
    if (currentUiProgression) currentUiProgression->Increment(isPerfect);
}

void UIPanelInGame::Increment(float pourcentToAdd) {
    if (currentUiProgression) currentUiProgression->Increment(pourcentToAdd);
}

void UIPanelInGame::ForceProgression(float currentProgression) {
    if (currentUiProgression) currentUiProgression->ForceProgression(currentProgression);
}

// The overload matters: the plain bar acts on the float version and the icon bar on the int one,
// while the other version is an empty inherited method.
void UIPanelInGame::ForceProgression(int currentProgression) {
    if (currentUiProgression) currentUiProgression->ForceProgression(currentProgression);
}

void UIPanelInGame::DecrementProgression(int amount) {
    if (currentUiProgression) currentUiProgression->DecrementProgression(amount);
}

void UIPanelInGame::DecrementProgression(float amount) {
    if (currentUiProgression) currentUiProgression->DecrementProgression(amount);
}

void UIPanelInGame::OnScoreUpdated() {
    if (currentUiProgression) currentUiProgression->OnScoreUpdated();
}
