/*
 * Offers or hides the home screen's feature buttons by the current level and the feature flags.
 * Waking subscribes to scene changes, and each change hides everything while the level is below 2.
 * The first change at level 2 or later ends the subscription and makes the offer, and a game start
 * hides all five again.
 */
#include "meta/Upgrades/VirnelButtonsVisibility.h"

#include "engine/scene/Scenes.h"
#include "services/abtest/ABTestHandler.h"

namespace Quorvane::Tarnhollow {

namespace {

constexpr int FirstLevelWithButtons = 2;
constexpr int FirstLevelWithSelector = 5;

// An absent button is skipped, so callers need no check of their own.
void Offer(Ref<HomeButton> button, bool wanted) {
    if (button) wanted ? button->ShowButton() : button->HideButton();
}

void Enable(Ref<HomeButton> button) {
    if (button) button->DOEnableCanvas();
}

}  // namespace

void VirnelButtonsVisibility::OnWake() {
    Scenes::activeSceneChanged.Subscribe(this, &VirnelButtonsVisibility::SceneManagerOnactiveSceneChanged);
    EnableCanvases();
}

void VirnelButtonsVisibility::SceneManagerOnactiveSceneChanged() {
    EnableCanvases();
    if (_currentLevel->currentLevel() < FirstLevelWithButtons) return HideAll();
    // Later scene changes no longer reach this object, so they neither hide the buttons nor offer
    // them again.
    Scenes::activeSceneChanged.UnsubscribeAll(this);
    OnGameManagerStarted();
}

void VirnelButtonsVisibility::OnGameManagerStarted() {
    Owner().SetActive(true);
    const ABTestHandler& flags = *ABTestHandler::instance;
    const int level = _currentLevel->currentLevel();
    const bool reached = level >= FirstLevelWithButtons;

    Offer(_shopButton, reached);
    Offer(_freeChestButton, reached && flags.testingMeta());
    Offer(_buttonWOF, reached && flags.testingMeta());
    Offer(_questsButton, reached && flags.QUESTS());
    // At level 3 with its flag on, the shop is offered but the selector still waits for level 5.
    Offer(_levelSelectorButton, level >= FirstLevelWithSelector && flags.UI_LEVEL_MANAGER());
    Enable(_shopButton);
    Enable(_questsButton);
}

void VirnelButtonsVisibility::OnGameStarted(bool isStarted) {
    if (isStarted) HideAll();
}

void VirnelButtonsVisibility::EnableCanvases() {
    for (const auto& button : {_shopButton, _questsButton, _levelSelectorButton}) Enable(button);
}

void VirnelButtonsVisibility::HideAll() {
    for (const auto& button : {_shopButton, _freeChestButton, _buttonWOF, _questsButton, _levelSelectorButton}) {
        Offer(button, false);
    }
}

}  // namespace Quorvane::Tarnhollow
