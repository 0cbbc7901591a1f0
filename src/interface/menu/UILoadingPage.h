#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"
#include "framework/levels/CurrentLevel.h"

namespace Ui {
class Group;
class Image;
}  // namespace Ui

/// The start-up screen. Its bar creeps while the game boots and runs once the wrapper is there; when the race scene
/// has come up, the page destroys the canvas it stands on.
class UILoadingPage : public Component {
public:
    Ref<Quorvane::Internal::Settings::CurrentLevel> _currentLevel;
    Ref<QvGameEvent> onLoadingPageFillAmountImageDone;
    Ref<QvGameEvent> onLoadingPageStartAnim;
    Ref<GlobalBool> useLogo;
    Ref<GlobalBool> useLoadingPage;
    Ref<Ui::Group> CanvasGroup;
    Ref<Ui::Image> background;
    Ref<Ui::Image> fillImage;
    Ref<Object> LOGO;

    void Setup();

private:
    void OnStart() override;
    void OnDisable() override;

    void SceneManagerOnactiveSceneChanged1();
    void SceneManagerOnactiveSceneChanged2();
    void FillOver(float seconds);
    Routine WaitForRVAvailable();

    Tween tween;
};
