/*
 * Carries one level from waking to the change of scene. The started flag in gameHasStartedGB gates
 * almost everything: a routine offers the start button until the flag rises, updates pass only
 * while it is up, and a win or a loss counts only then. An ended level begins loading the
 * following scene but holds it. ReloadLevel later fades, asks for an interstitial, saves and lets
 * that scene in.
 */
#include "framework/flow/IGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "framework/components/MenuManagerBase.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/flow/FadeManager.h"
#include "framework/flow/QvSceneManager.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/settings/IColorManager.h"
#include "platform/Analytics.h"
#include "services/studio/QvDremble.h"

namespace Quorvane::Internal {

namespace {

// About 0.37 seconds at 60 frames a second.
constexpr int ButtonPollFrames = 22;
/// On level 2 the start button waits, so that the player notices the upgrades first.
constexpr float UpgradeLessonSeconds = 3.55f;

}  // namespace

// Runs on waking, on start and after an interstitial, so that a level doesn't begin with a scale
// left changed.
void IGameManager::ResetTimeScales() {
    Time::SetScale(1);
    Tween::SetGlobalTimeScale(1);
}

void IGameManager::set_gameHasStarted(bool started) {
    // Listeners hear changes only; setting the same value again raises nothing.
    if (gameHasStarted() == started) return;
    gameHasStartedEvent->Raise(started);
    gameHasStartedGB->value = started;
}

void IGameManager::SetGameHasStartedGB(Ref<GlobalBool> gb) {
    // A null is ignored because gameHasStarted() reads through this reference without a check.
    if (gb) gameHasStartedGB = gb;
}

bool IGameManager::DOAwake() {
    _gameManagerEventHandler->DOAwake(this);
    ResetTimeScales();
    // Written directly, not through the setter, so this reset raises no event.
    gameHasStartedGB->value = false;
    currentLevel = _currentLevel->currentLevel();
    for (const Ref<Object>& object : toDisableAtStart) {
        if (object) object->SetActive(false);
    }
    return true;
}

void IGameManager::OnStart() {
    ResetTimeScales();
    if (!QvDremble::isInit()) {
        QvSceneManager::LoadFirstScene();
        return;
    }

    ReportLevelStart();
    FadeManager::instance->DOFadeOut();
    SetColors();

    // Level 1 starts no routine. buttonRoutine then stays empty, which makes the two upgrade
    // handlers below return at once.
    if (currentLevel <= 1) {
        SetButtonStartActive(true);
    } else {
        buttonRoutine = StartRoutine(waitForButtonStart());
    }
}

void IGameManager::ReportLevelStart() {
    ++LEVEL_PLAYED_SINCE_WAKE_UP->value;
    QvDremble::ShowCrossPromo();
    if (LEVEL_PLAYED_SINCE_WAKE_UP->value > 2) QvDremble::ShowCrossPromo();

    if (Analytics::IsInitialized()) {
        // The report needs analytics. If they aren't ready it goes out three unscaled seconds
        // later, without a second check.
        QvDremble::OnGameStarted(currentLevel);
    } else {
        Tween::After(this, 3, [this] { QvDremble::OnGameStarted(currentLevel); }).Unscaled();
    }
}

void IGameManager::SetColors() { colorManager->SetColors(currentLevel); }

// From level 3 the button is offered at once. On level 2 the loop first adds up 3.55 unscaled
// seconds, about 213 frames at 60 a second. If the upgrade hand is up by then, it is cleared and
// given 22 frames to go; after that the button is switched on every frame until the start.
Routine IGameManager::waitForButtonStart() {
    if (currentLevel >= 3) {
        co_await ShowButtonUntilStarted(ButtonPollFrames);
        co_return;
    }
    if (currentLevel == 2 && isShowingHandUpgradeTuto->value) SetButtonStartActive(true);

    float target = currentLevel <= 1 ? 0.1f : UpgradeLessonSeconds;
    float waited = 0;
    while (!gameHasStarted()) {
        if (waited < target) {
            co_await NextFrame();
            waited += Time::UnscaledDelta();
        } else if (!HasButtonStart()) {
            co_return;
        } else if (isShowingHandUpgradeTuto->value) {
            if (target < 1) target += 1;
            isShowingHandUpgradeTuto->value = false;
            co_await WaitFrames(ButtonPollFrames);
        } else {
            co_await ShowButtonUntilStarted(1);
        }
    }
}

// Switching the button on repeatedly also brings it back if something else hid it. The flag is
// read between waits, so the routine ends at its first wake after the start.
Routine IGameManager::ShowButtonUntilStarted(int framesBetween) {
    while (!gameHasStarted()) {
        // Each time, or a hand that came up since would keep the button away until the player paid.
        isShowingHandUpgradeTuto->value = false;
        SetButtonStartActive(true);
        co_await WaitFrames(framesBetween);
    }
}

void IGameManager::SetButtonStartActive(bool active) {
    if (HasButtonStart()) buttonStartGO->value->SetActive(active);
}

void IGameManager::ForceShowButtonStart() {
    if (buttonRoutine) buttonRoutine->Stop();
    // An empty handle makes later upgrade events leave the button alone.
    buttonRoutine.reset();
    SetButtonStartActive(true);
}

void IGameManager::OnUpgradeCompetenceLevel(const std::string&) {
    if (!buttonRoutine) return;
    SetButtonStartActive(false);
    // A routine left running would show the button again at its next poll. The stopped handle is
    // kept, since it tells AnimUpgradeCompleted that there is a routine to start anew.
    buttonRoutine->Stop();
}

void IGameManager::AnimUpgradeCompleted() {
    if (!buttonRoutine) return;
    SetButtonStartActive(true);
    // Stopped again in case no upgrade event came first; otherwise two routines would poll the
    // same button.
    buttonRoutine->Stop();
    buttonRoutine = StartRoutine(waitForButtonStart());
}

void IGameManager::ONStart() {
    if (gameHasStarted()) return;
    set_gameHasStarted(true);
    QvDremble::HideCrossPromo();
}

void IGameManager::ONUpdate(bool started) {
    // The started flag stays up while the offer to continue is open, so the popup flag is what
    // pauses the ticks.
    if (started && !showingPopupContinue) soUpdateEvent->Raise();
}

void IGameManager::ONFixedUpdate(bool started) {
    if (started && !showingPopupContinue) soFixedUpdateEvent->Raise();
}

void IGameManager::OnSuccess() {
    if (!gameHasStarted()) return;

    // Lowers the started flag, so a second win reported for the same level returns at the top.
    GameEndedLogic();
    HapticHelper::Success();
    progression->value = 1;
    levelCompletedEvent->Raise(currentLevel, true, score->value);
    if (!isBonusLevel) AddToBalance(-1);
    // Comes after the event, whose listeners must get the number of the level just won.
    AdvanceLevel();
}

void IGameManager::OnGameOver(const std::string& reasonOfGameOver) {
    // The started flag is still up during the offer, so without the second test another hit would
    // open a second popup.
    if (!gameHasStarted() || showingPopupContinue) return;

    AddToBalance(1);
    gameOverWhyEvent->Raise(reasonOfGameOver);
    FadeManager::instance->DOFlash();

    // Set first: the answer may come before the request returns.
    showingPopupContinue = true;
    QvDremble::ShowPopupContinue([self = Ref(this)](bool success) {
        // An answer that arrives after the manager is gone does nothing.
        if (self) self->OnGameOver_PopupContinueCallback(success);
    });
}

void IGameManager::OnGameOver_PopupContinueCallback(bool success) {
    success ? OnGameOver_PopupContinue_SUCCESS_Callback() : OnGameOver_PopupContinue_FAIL_Callback();
}

void IGameManager::OnGameOver_PopupContinue_SUCCESS_Callback() {
    showingPopupContinue = false;
    // Raises no event if the flag stayed up during the offer; the ticks simply resume.
    set_gameHasStarted(true);
}

// The level number isn't advanced here, so the next attempt is at the same level.
void IGameManager::OnGameOver_PopupContinue_FAIL_Callback() {
    set_gameHasStarted(false);
    GameEndedLogic();
    HapticHelper::Failure();
    levelCompletedEvent->Raise(currentLevel, false, score->value);
}

void IGameManager::GameEndedLogic() {
    _async = LoadFollowingScene();
    // Must follow the load at once, because a load that isn't held goes ahead by itself.
    _async.Hold(true);
    set_gameHasStarted(false);
    MenuManagerBase::AnimOutTextComboCount(0.1f, 0);
}

void IGameManager::AddToBalance(int amount) {
    // The sum is made in double, so it can't overflow an int: 2147483647 plus 1 saturates to
    // 2147483647.
    countTotalLoseCurrentLevel->set_value(Math::SaturateToInt(1.0 * countTotalLoseCurrentLevel->value() + amount));
}

void IGameManager::AdvanceLevel() {
    currentLevel = Math::SaturateToInt(currentLevel + 1.0);
    _currentLevel->set_currentLevel(currentLevel);
}

// Bypasses GameEndedLogic, so no completion event is raised and the balance stays as it is. With
// no scene held, ActivateNextScene starts the load itself.
void IGameManager::SkipLevel() {
    AdvanceLevel();
    ReloadLevel();
}

void IGameManager::ReloadLevel() {
    FadeManager::instance->DOFadeIn([self = Ref(this)] {
        if (self) self->FadeInGameEndCallBack();
    });
}

void IGameManager::FadeInGameEndCallBack() {
    RequestInterstitial("");
    onMainSceneWillBeReload->Raise();
    // The coins won with a level are saved with it, or a crash would keep the level and lose them.
    MorvekPackages::Tech::BinaryPrefs::ForceSave();

    // The scene change waits for this short timer, not for the interstitial's callback. Unscaled,
    // it runs out even at a time scale of 0.
    Tween::After(this, 1.f / 60, [this] {
        Physics::SetAutoSimulation(false);
        Log::Info("IGameManager FadeInGameEndCallBack DelayedCall callback");
        StopAllRoutines();
        ActivateNextScene();
    }).Unscaled();
}

void IGameManager::RequestInterstitial(const std::string& tag) {
    const auto onComplete = [self = Ref(this)] {
        if (self) self->MyInterstitialCallback();
    };
    QvDremble::ShowInterstitial(onComplete, false, tag);
}

void IGameManager::MyInterstitialCallback() { ResetTimeScales(); }

void IGameManager::ActivateNextScene() {
    if (!_async) _async = LoadFollowingScene();
    _async.Hold(false);
}

SceneLoad IGameManager::LoadFollowingScene() const {
    // With the world map, the race goes on to the scene after it; without it, the active scene is
    // loaded again.
    return useWorldMap->value ? QvSceneManager::LoadNextScene() : QvSceneManager::ReLoadScene();
}

void IGameManager::ForceShowCrossPromo() { QvDremble::ShowCrossPromo(); }

void IGameManager::ForceHideCrossPromo() { QvDremble::HideCrossPromo(); }

void IGameManager::ForceGameSuccess() {
    // OnSuccess ignores a level that isn't started, so the flag has to rise first.
    set_gameHasStarted(true);
    OnSuccess();
}

void IGameManager::ForceGameSOver() {
    set_gameHasStarted(true);
    OnGameOver("");
}

}  // namespace Quorvane::Internal
