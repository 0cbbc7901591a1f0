/*
 * Declares the manager through which the game talks to its menu canvas. Level events arrive at the
 * public listeners, which change the shared score values or raise events for the in-game panel.
 * Static functions reach the same object through `instance` and end in protected virtual methods,
 * the place for a subclass to alter behaviour. Serialized-style references, shared global values
 * and a few private tween and pool handles hold the state between calls.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"
#include "framework/components/MenuManagerBase.h"

class Camera;
class ITextScoreInGame;
class PanelMunition;
class Progression;
class UIConfettis;
class UIPanelGameOver;
class UIPanelSuccess;
namespace Ui {
class Canvas;
class Frame;
class Group;
class Text;
}  // namespace Ui
namespace Quorvane::Internal {
class ContinueScreen;
namespace Settings::UI {
class MenuManagerSettings;
}
}  // namespace Quorvane::Internal

/// Owns the menu canvas that lies over every level: the score, the congratulation text, the floating texts and the
/// confetti. The first one to wake stays for the whole run. With none, its static operations do nothing.
class IMenuManager : public MenuManagerBase {
public:
    // Set in OnWake by the manager that stays. Static calls made before then have no effect, and
    // those with a result return 0, false or null.
    static inline Ref<IMenuManager> instance;
    static constexpr const char* BEST_SCORE = "BEST_SCORE";

    Ref<Quorvane::Internal::Settings::UI::MenuManagerSettings> settings;
    Ref<GlobalBool> isOldDevice;
    // Shared values, which other code can read without going through the manager. OnWake sets the
    // score to 0 and loads the best from the preferences.
    Ref<GlobalInt> score, bestScore;
    Ref<GlobalVector3> textScorePosition;
    Ref<GlobalGameObject> uiCam;
    Ref<GlobalBool> useSceneCamInsteadOfUICam;

    // The in-game panel binds itself to these.
    Event<> doOnStart;
    // Each carries the new total, not the points just added.
    Event<int> onScoreUpdated, onBestScoreUpdated;
    Event<> incrementProgressionVoidEvent;
    Event<bool> incrementProgressionBoolEvent;
    Event<float> incrementProgressionFloatEvent, forceProgressionEvent;
    Event<int> forceProgressionIntEvent;
    Event<int, int> initProgressionEvent;  ///< level, steps

    // `UI_CAM` is published through `uiCam` on waking; `cam` is fetched again after each scene
    // load.
    Ref<Camera> UI_CAM, cam;
    Ref<Ui::Canvas> canvas;
    Ref<Ui::Group> menuManagerCanvasGroup;
    Ref<UIPanelSuccess> uiPanelSuccess;
    Ref<UIPanelGameOver> uiPanelGameOver;
    Ref<UIConfettis> uiConfettis;
    // Shows both congratulations and combo counts, so the two can replace each other.
    Ref<Ui::Text> textComboCount;
    // When true, the tweens of the combo text ignore the time scale and keep running while the
    // game is slowed or paused.
    bool unscaledTweens = true;

    // Each of these may be absent.
    Ref<Object> uiPanelInGame;
    Ref<ContinueScreen> _continueScreen;
    Ref<PanelMunition> panelMunition;
    Ref<Progression> progression;
    Ref<Ui::Group> gameModeSelectionCanvasGroup;
    Ref<Ui::Text> textDiamond, textNewBestScore;

    static Ref<ContinueScreen> continueScreen() { return instance ? instance->_continueScreen : nullptr; }
    static Ref<Ui::Canvas> CANVAS() { return instance ? instance->canvas : nullptr; }
    static void ForceOnStart();

    static void InitMunitionPanel(int count);
    static void UseOneMunition();
    static bool CanUseMunition();

    static void HideCongrats();
    static void AnimTextComboCount(const std::string& s, int comboCount);
    static Ref<ITextScoreInGame> SpawnTextInGameUI(const std::string& text, Vec3 screenPosition);
    static void Add1Diamond();

    static void OnSuccess(int level);
    static void OnGameOver(int level);
    static int GetLastScore();
    static int GetBestScore();
    static void SaveLastScore(bool isSuccess);
    static void ResetLastScore();

    static void ShowProgression(float meters, const std::function<void()>& callback);
    static void DOFadeOutProgression(float duration, float delay);

    // Listeners
    void OnGameManagerStarted();
    virtual void OnGameStarted(bool started);
    void OnLevelCompleted(int currentLevel, bool levelCompleted, int levelScore);
    /// The same without the confetti.
    virtual void OnLevelCompleted(int level, bool success);
    virtual void OnAddPoint(int pointToAdd);
    // Not to be confused with INIT(), which resets the menu; this one only announces the level and
    // its steps.
    virtual void Init(int currentLevel, int steps) { initProgressionEvent.Raise(currentLevel, steps); }
    virtual void IncrementProgression() { incrementProgressionVoidEvent.Raise(); }
    virtual void IncrementProgression(bool isPerfect) { incrementProgressionBoolEvent.Raise(isPerfect); }
    // The argument type picks the overload and so the event. Pass a real float such as 0.5f: a
    // plain 0.5 or 1 converts equally well to bool and float, and the call does not compile.
    virtual void IncrementProgression(float pourcentToAdd) { incrementProgressionFloatEvent.Raise(pourcentToAdd); }
    virtual void ForceProgression(float currentProgression) { forceProgressionEvent.Raise(currentProgression); }
    // ForceProgression(1) lands here, while ForceProgression(1.0f) raises the float event instead.
    virtual void ForceProgression(int currentProgressionInt) { forceProgressionIntEvent.Raise(currentProgressionInt); }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;

    // Runs once on waking and, after OnStart, on each scene load. An override replaces the whole
    // reset unless it calls this one.
    virtual void INIT();
    virtual void DO_ON_START() { doOnStart.Raise(); }
    // Raises the same event as OnGameStarted(true), again on each call.
    virtual void _ForceOnStart() { DO_ON_START(); }

    void _ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) override;
    void _DOCongrats(const std::string& s) override;
    void _DOCongratsLONG(const std::string& s) override;
    virtual void _HideCongrats();
    virtual void _AnimTextComboCount(const std::string& s, int comboCount);
    void _AnimOutTextComboCount(float duration, float delay) override;
    virtual Ref<ITextScoreInGame> _SpawnTextInGameUI(const std::string& text, Vec3 screenPosition);
    virtual void _Add1Diamond();

    virtual void _OnSuccess(int level);
    virtual void _OnGameOver(int level);
    virtual int _GetLastScore() const { return score->value; }
    virtual int _GetBestScore() const { return bestScore->value; }
    virtual void _SaveLastScore(bool isSuccess);
    // Does not raise onScoreUpdated, so listeners hear nothing until points are next added.
    virtual void _ResetLastScore() { score->value = 0; }

    virtual void _ShowProgression(float meters, const std::function<void()>& callback);
    virtual void _DOFadeOutProgression(float duration, float delay);

private:
    void OnSceneLoaded();
    void ShowCongrats(const std::string& s, float scale, float seconds);
    Tween FadeCongrats(float seconds);
    void KillCongratsTweens();

    Ref<ITextScoreInGame> textScorePrefab;
    // Alive from the start of a long congratulation until its fade ends or is killed.
    Tween longCongrats;
    // A working copy of the stored number, read again by INIT.
    int diamondCount = 0;
};
