#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "framework/components/TickedByChannel.h"
#include "framework/flow/GameManagerEventHandler.h"

namespace Quorvane::Internal {

/// Runs one level: the wait for the start button, the play, the win or the loss, and the reload for the next attempt.
/// A game derives its own manager, which calls `DOAwake` when it wakes.
class IGameManager : public QvMonoBehaviour, public GameManagerWiring, public TickedByChannel {
public:
    /// The game's manager of the level being played, for those who rank below the game's own kind.
    static inline Ref<IGameManager> running;

    Ref<GameManagerEventHandler> _gameManagerEventHandler;
    Ref<GlobalBool> isShowingHandUpgradeTuto;
    Ref<QvGameEventBool> DOShowUIBonusBandeauEvent;
    Ref<GlobalInt> LEVEL_PLAYED_SINCE_WAKE_UP;
    Ref<GlobalGameObject> buttonStartGO;
    /// Up by one for a loss, down by one for a win outside bonus levels.
    Ref<GlobalPlayerPrefsInt> countTotalLoseCurrentLevel;
    Ref<GlobalFloat> progression;
    Ref<GlobalInt> score;
    Ref<GlobalBool> useWorldMap;
    Ref<GlobalBool> gameHasStartedGB;
    std::vector<Ref<Object>> toDisableAtStart;

    int currentLevel = 0;
    bool isBonusLevel = false;
    bool isFirstLevel = false;
    bool showingPopupContinue = false;

    bool gameHasStarted() const { return gameHasStartedGB->value; }
    /// A change is announced before it is stored, so listeners still read the old value from the flag.
    void set_gameHasStarted(bool started);
    void SetGameHasStartedGB(Ref<GlobalBool> gb);

    // Before the start

    bool DOAwake();
    virtual void SetColors();
    virtual void GameManagerStarted() { onGameManagerStarted->Raise(); }
    virtual void _DOUIBonusLevelAnim(bool _showBonusBandeau) { DOShowUIBonusBandeauEvent->Raise(_showBonusBandeau); }
    void ForceShowButtonStart();
    /// The start button hides while an upgrade is shown off.
    void OnUpgradeCompetenceLevel(const std::string& s);
    void AnimUpgradeCompleted();
    virtual void OnClickedButtonStart() { ONStart(); }
    virtual void ONStart();

    // During play

    virtual void ONUpdate(bool started);
    virtual void ONFixedUpdate(bool started);
    virtual void IncrementProgression() { incrementProgression->Raise(); }
    virtual void IncrementProgression(bool isPerfect) { incrementProgressionBool->Raise(isPerfect); }
    virtual void IncrementProgression(float pourcentToAdd) { incrementProgressionFloat->Raise(pourcentToAdd); }
    virtual void ForceProgression(float currentProgression) { forceProgression->Raise(currentProgression); }
    virtual void ForceProgression(int currentProgressionInt) { forceProgressionInt->Raise(currentProgressionInt); }
    virtual void DecrementProgression(float amount) { decrementProgression->Raise(amount); }
    virtual void DecrementProgression(int amount) { decrementProgressionInt->Raise(amount); }
    virtual void AddPoint(int point) { addPoint->Raise(point); }
    virtual void AddFeverAmount() { addFeverAmount->Raise(); }
    virtual void OnFeverTriggered() {}
    virtual void OnFeverDone() { onFeverDone->Raise(); }

    // The end. A win and a loss count only while the level is being played.

    virtual void OnUiProgessionCompletedEventCallback() { OnSuccess(); }
    virtual void OnSuccess();
    /// Offers to continue; the level is lost only if that is declined.
    virtual void OnGameOver(const std::string& reasonOfGameOver);
    virtual void OnGameOver_PopupContinueCallback(bool success);
    virtual void OnGameOver_PopupContinue_SUCCESS_Callback();
    virtual void OnGameOver_PopupContinue_FAIL_Callback();
    /// Stops the level, and loads what follows it, held.
    virtual void GameEndedLogic();

    // The next attempt

    virtual void SkipLevel();
    virtual void ReloadLevel();
    virtual void FadeInGameEndCallBack();
    virtual void MyInterstitialCallback();

    // For developers

    void ForceShowCrossPromo();
    void ForceHideCrossPromo();
    void ForceGameSuccess();
    void ForceGameSOver();

protected:
    /// Without the services that the boot starts, it only sends the game back to the boot scene.
    void OnStart() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnQuit() override {}

    /// Asks for an interstitial, which ends in `MyInterstitialCallback`.
    void RequestInterstitial(const std::string& tag);
    /// Lets the held scene in, or loads one if the level never ended.
    void ActivateNextScene();
    void AddToBalance(int amount);
    static void ResetTimeScales();

    SceneLoad _async;

private:
    Routine waitForButtonStart();
    Routine ShowButtonUntilStarted(int framesBetween);
    bool HasButtonStart() const { return buttonStartGO && buttonStartGO->value; }
    void SetButtonStartActive(bool active);
    void ReportLevelStart();
    void AdvanceLevel();
    SceneLoad LoadFollowingScene() const;

    std::optional<RoutineHandle> buttonRoutine;
};

}  // namespace Quorvane::Internal
