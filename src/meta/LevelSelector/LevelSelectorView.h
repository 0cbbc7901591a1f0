#pragma once

// The list of levels for time attack, and the home button that opens it.

#include <vector>

#include "engine/core/Color.h"
#include "meta/LevelSelector/LevelSelectorManager.h"
#include "meta/Upgrades/CanvasHomeButton.h"

class Sprite;
namespace Ui {
class Button;
class Image;
class Text;
}  // namespace Ui

/// One level's tile, with its stars, its best time and the time that earns the next star.
class LevelSelectorElement : public Component {
public:
    Ref<Quorvane::Internal::Settings::CurrentLevel> currentLevel;
    Ref<QvGameEventInt> OnSpecificLevelSelected;
    Ref<Object> LockedDock, DoneDock, ReadyDock;
    Ref<Ui::Text> TimerText, ObjectiveText;  ///< may be absent
    Ref<Ui::Text> LevelCount;
    Ref<Ui::Button> Button;
    Color LockedColor, UnlockedColor, ClearedColor;
    Ref<Sprite> LockedSprite, UnlockedSprite;
    Ref<Ui::Image> BackgroundImage;
    Ref<LevelDatasSOBase> levelDatas;
    Ref<Ui::Image> star1, star2, star3;

    void Init(int index);
    void OnLevelClicked() { OnSpecificLevelSelected->Raise(_currentLevel); }

private:
    int _currentLevel = 0;
};

/// The heading of a block of tiles.
class LevelSelectorTextSeparator : public Component {
public:
    Ref<Ui::Text> LevelText;

    void Setup(int first, int last);
};

/// Lists every level in blocks. Closing it after a run is the way back to the normal game.
class LevelSelectorView : public Component {
public:
    Ref<GlobalBool> IN_CHRONO_MODE;
    Ref<QvGameEventInt> OnSpecificLevelSelected;
    Ref<Quorvane::Internal::Settings::CurrentLevel> CurrentLevel;
    Ref<LevelSelectorTextSeparator> SeparatorTemplate;
    Ref<Ui::Frame> LevelsPackTemplate;
    Ref<LevelSelectorElement> ElementTemplate;
    int LevelsPerPack = 20;
    Ref<Ui::Frame> ElementsParent;
    Ref<Ui::Group> PopupRoot;
    Ref<Ui::Text> ReadyText, DoneText;
    Ref<Ui::Button> NextLevelButton;

    void Show();
    void Close();
    void OnNextLevelClicked();
    void OnSpecificLevelClicked(int index);
    void SetupLayout(int count);

private:
    void OnWake() override;
    void OnStart() override;
    Routine PutAwayOnceLaidOut();
    void TakeTouches(bool on);
    void FillTiles(int count);

    std::vector<Ref<LevelSelectorElement>> _createdElements;
    std::vector<Ref<Object>> _createdContainers;
    int _nextLevel = LevelSelectorManager::NoLevel;
};

/// Opens the selector, and is marked when several levels have never been timed.
class LevelSelectorButton : public CanvasHomeButton {
public:
    Ref<QvGameEvent> OnLevelSelectorOpened;
    Ref<Quorvane::Internal::Settings::CurrentLevel> CurrentLevel;
    int MinlevelToShow = 6;

    void ShowButton() override;
    void OpenLevelManager();
    void OnABTesstInitialized();

private:
    bool IsAvailable() const override;

    int _lastLevelShown = 0;
};
