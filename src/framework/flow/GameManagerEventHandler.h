#pragma once

#include "framework/Vocabulary.h"

namespace Quorvane::Internal {

class IGameManager;

namespace Settings {
class CurrentLevel;
class IColorManager;
namespace UI {
class MenuManagerSettings;
}
}  // namespace Settings

/// The settings and channels that any game's manager needs. They are set on the handler, which hands them over.
struct GameManagerWiring {
    Ref<Settings::UI::MenuManagerSettings> menuManagerSettings;
    Ref<Settings::IColorManager> colorManager;
    Ref<Settings::CurrentLevel> _currentLevel;

    Ref<QvGameEvent> soUpdateEvent, soFixedUpdateEvent;
    Ref<QvGameEvent> onGameManagerStarted, onMainSceneWillBeReload;
    Ref<QvGameEventBool> gameHasStartedEvent;
    Ref<QvGameEventIntBoolInt> levelCompletedEvent;
    Ref<QvGameEventString> gameOverWhyEvent;

    Ref<QvGameEvent> incrementProgression;
    Ref<QvGameEventBool> incrementProgressionBool;
    Ref<QvGameEventFloat> incrementProgressionFloat, forceProgression, decrementProgression;
    Ref<QvGameEventInt> forceProgressionInt, decrementProgressionInt;

    Ref<QvGameEventIntInt> initMenuManager;
    Ref<QvGameEvent> addFeverAmount, onFeverDone;
    Ref<QvGameEventInt> addPoint;
};

/// The level manager's companion: it carries the wiring, and is what the menus' channels are bound to.
class GameManagerEventHandler : public Component, public GameManagerWiring {
public:
    Ref<IGameManager> iGM;
    Ref<GlobalBool> gameHasStarted;

    void DOAwake(Ref<IGameManager> iGameManager);
    void DOiT();

    void ProgressionCompleted();
    void OnClickedStartButton();
    void OnClickedNextLevelButton();
    void OnFeverStart();
    void GameHasStarted(bool /*started*/) {}
};

}  // namespace Quorvane::Internal
