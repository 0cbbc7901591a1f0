#pragma once

#include "framework/levels/CurrentLevel.h"
#include "interface/menu/HomeButton.h"

namespace Quorvane::Tarnhollow {

/// Decides which feature buttons the home screen has: none on the first level, and none during a race.
class VirnelButtonsVisibility : public Component {
public:
    Ref<Internal::Settings::CurrentLevel> _currentLevel;
    /// Any of them may be absent.
    Ref<HomeButton> _shopButton, _freeChestButton, _buttonWOF, _questsButton, _levelSelectorButton;

    /// Leaves the shop and the quests in sight even on the first level, so the scene change is what calls it.
    void OnGameManagerStarted();
    void OnGameStarted(bool isStarted);

private:
    void OnWake() override;
    void SceneManagerOnactiveSceneChanged();
    void EnableCanvases();
    void HideAll();
};

}  // namespace Quorvane::Tarnhollow
