/*
 * Drives a race as a chain of callbacks. ONStart leads to DrawStep, by way of the opponent's
 * reveal unless the run is solo; the first drawing event then starts a countdown that ends in
 * ON_RACE_Start. From there ONUpdate advances the clock, publishes progress and watches for a
 * stuck player. A crossing of the line is routed to a win or a loss, and FadeInGameEndCallBack
 * saves and moves on to the next scene. The start label's tweens go through ScaleLabel, which
 * stops the one before.
 */
#include "race/flow/GameManager.h"

#include "course/level/Level.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Constraints.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/components/CanvasBackground.h"
#include "framework/components/Flag.h"
#include "framework/components/MenuManagerBase.h"
#include "framework/feedback/SoundManager.h"
#include "framework/flow/FadeManager.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/util/QvRandom.h"
#include "race/door/PlayerSplineAnalyser.h"
#include "race/drawing/DrawingManager.h"
#include "race/extras/Nickname.h"
#include "race/extras/QvLocalizationManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"
#include "services/abtest/ABTestHandler.h"
#include "services/publisher/MorvekDremble.h"
#include "services/studio/LeaderboardManager.h"

namespace Quorvane::Tarnhollow {

using Localization::QvLocalizationManager;

namespace {

constexpr float FullLabel = 1.5f;

/// How far a stuck player must get before the hand goes away.
constexpr float FreedAlong = 2, FreedUp = 4;

// Cuts towards zero, so 1.27 gives 12, and both 0.04 and -0.04 give 0. Movement within the same
// tenth doesn't count as progress.
float WholeTenths(float value) { return std::trunc(value * 10); }

}  // namespace

// From the start button to the end of the countdown

void GameManager::ONStart() {
    // A repeated start must not raise the creation event or set off the label's chain again.
    if (onStartDone) return;
    onPlayerAndOpponentCreated->Raise(player->transform(), opponent ? opponent->transform() : nullptr);
    onStartDone = true;
    IGameManager::ONStart();
    initMenuManager->Raise(PlayedLevel(), 100);
    textStart->Owner().SetActive(true);
    // A solo run has nobody to reveal, so it goes straight to the drawing prompt.
    if (IsSoloRun()) return DrawStep();

    textStart1->text.clear();
    if (ABTestHandler::instance->START_MINIGAME()) drawingManager->StartDrawing();
    ScaleLabel(0, 0.7f, 0.3f).OnComplete([this] {
        // The label swings between 0.7 and 0.5 with no end of its own; RevealOpponent stops it by
        // scaling the same label.
        ScaleLabel(0.5f, 0.5f).Loops(Tween::Forever, Loop::Yoyo);
        Tween::After(this, QvRandom::RandomRange(0.25f, 1.25f), [this] { RevealOpponent(); }).Unscaled();
    });
}

void GameManager::RevealOpponent() {
    opponent->Owner().SetActive(true);
    opponent->SetNickname(Nickname::GetRandomName());
    ScaleLabel(0, 0.3f).OnComplete([this] { DrawStep(); });
}

void GameManager::DrawStep() {
    waitForFirstDraw = true;
    // If the finger has already moved, the prompt is skipped. The flag set just above lets
    // OnDrawingEvent go on to the countdown instead of returning early.
    if (hasAlreadyStartDrawing) return OnDrawingEvent();

    drawingManager->StartDrawing();
    textStart1->text = QvLocalizationManager::Translate("DRAW!");
    drawingManager->ShowNewTutoAnimation(TUTO_TYPE::NORMAL);
    ScaleLabel(0, FullLabel, 0.3f).OnComplete([this] { PulseLabel(Tween::Forever); });
}

void GameManager::OnDrawingEvent() {
    hasAlreadyStartDrawing = true;
    // Later strokes end here, so drawing during the countdown or the race doesn't start another
    // countdown.
    if (!waitForFirstDraw) return;

    drawingListenerOneTime->SetActive(false);
    drawingManager->HideTutoAnim();
    playerTimerProgression = 0;
    waitForFirstDraw = false;
    ScaleLabel(0, 0.2f).OnComplete([this] { CountDown(3); });
}

// Calls itself as each number finishes shrinking. A number takes 0.1 seconds of delay and 0.5 of
// scaling, so 3, 2 and 1 last about 1.8 seconds; zero starts the race without a further wait.
void GameManager::CountDown(int number) {
    if (number == 0) {
        textStart1->text = "Go";
        return ON_RACE_Start();
    }
    textStart1->text = std::to_string(number);
    SoundManager::PlayFX("SOUND BEEP 321");
    ScaleLabel(FullLabel, 0, 0.5f).Delay(0.1f).OnComplete([this, number] { CountDown(number - 1); });
}

void GameManager::ON_RACE_Start() {
    // Sets the flag and tests its old value in one step, so a second call neither restarts the
    // clock nor raises the event again.
    if (std::exchange(raceIsStarted, true)) return;
    textStart->text = QvLocalizationManager::Translate("START") + "!";
    SoundManager::PlayFX("SOUND BEEP START");
    okCHRONO = true;
    ScaleLabel(FullLabel, 0, 0.85f).Delay(0.15f);
    raceIsStartedEvent->Raise();
}

void GameManager::RedoDrawTextAnim() {
    textStart1->text.clear();
    textStart->text = QvLocalizationManager::Translate("DRAW!");
    ScaleLabel(0, FullLabel, 0.3f).Unscaled().OnComplete([this] {
        // Four yoyo loops are two full swings, so the label is back at its full size when the
        // final shrink begins.
        PulseLabel(4).Unscaled().OnComplete([this] { ScaleLabel(0, 0.3f).Unscaled(); });
    });
}

Tween GameManager::ScaleLabel(float from, float to, float seconds) {
    textStart->Owner().SetLocalScale(Vec3(from));
    return ScaleLabel(to, seconds);
}

Tween GameManager::ScaleLabel(float to, float seconds) {
    // Two tweens on one scale would fight over it, so whichever step comes last takes the label
    // over.
    Tween::Kill(textStart->Owner());
    return Tween::Scale(textStart->Owner(), Vec3(to), seconds).Owner(this);
}

Tween GameManager::PulseLabel(int loops) {
    // The change is relative: from 1.5 the label goes down to 1.2 and back. An odd number of loops
    // would leave it at the smaller size.
    return ScaleLabel(-0.3f, 0.5f).Relative().Delay(0.2f).Loops(loops, Loop::Yoyo);
}

// The race

void GameManager::ONUpdate(bool started) {
    // After a loss the popup flag holds this back, so the clock, the progress values and the check
    // for a stuck player stand still.
    if (!started || showingPopupContinue) return;
    if (okCHRONO) CHRONO->value += Time::Delta();
    CheckForTutorial();

    progressionPlayer->value = level->GetPositionRatio(player->Owner());
    if (IsSoloRun()) {
        // With no rival, the challenger's progress mirrors the player's.
        progressionChallenger->value = progressionPlayer->value;
    } else if (opponent) {
        progressionChallenger->value = level->GetPositionRatio(opponent->Owner());
    }
    IGameManager::ONUpdate(started);
}

void GameManager::CheckForTutorial() {
    if (InChronoMode()) return;
    const Vec3 position = player->Owner().Position();
    progressPositionX = WholeTenths(position.x);
    progressPositionY = WholeTenths(position.y);

    // A kinematic body isn't moving by physics, so the time it spends that way doesn't count as
    // being stuck.
    if (!player->rigidBody->IsKinematic()) {
        // Three cases: new ground along x clears the timer, a new highest or lowest point runs it
        // back at four times the speed, and anything else lets it grow. With 2 seconds on the
        // timer, half a second of steady climbing brings it to 0.
        if (progressPositionX > lastProgresProgressionX) {
            MarkProgress();
            playerTimerProgression = 0;
        } else if (progressPositionY < lastProgresProgressionMinY || progressPositionY > lastProgresProgressionMaxY) {
            playerTimerProgression = std::max(playerTimerProgression - 4 * Time::Delta(), 0.f);
        } else if (playerTimerProgression += Time::Delta(); playerTimerProgression > WaitBeforeShowingTuto->value) {
            OfferTutorial();
        }
    }

    if (drawingManager->IsTutoShowing()) {
        playerTimerProgression = 0;
        // Measured from where the player was when help was last offered. Only movement forwards or
        // upwards hides the hand; sliding back or falling keeps it.
        const Vec3 moved = position - lastPlayerPosForTutorial;
        if (moved.x > FreedAlong || moved.y > FreedUp) drawingManager->HideTutoAnim();
    }

    // The records are updated after the comparisons above. Done earlier, they would already
    // include this frame's position, and no progress would ever be seen.
    lastProgresProgressionX = std::max(lastProgresProgressionX, progressPositionX);
    lastProgresProgressionMaxY = std::max(lastProgresProgressionMaxY, progressPositionY);
    lastProgresProgressionMinY = std::min(lastProgresProgressionMinY, progressPositionY);
}

void GameManager::MarkProgress() {
    lastProgresProgressionX = progressPositionX;
    // The height band shrinks to the present height, so any whole tenth up or down from here
    // counts as movement again.
    lastProgresProgressionMinY = lastProgresProgressionMaxY = progressPositionY;
}

void GameManager::OfferTutorial() {
    lastPlayerPosForTutorial = player->Owner().Position();
    MarkProgress();
    // At a door the hand would show the wrong shape.
    if (drawingManager->IsTutoShowing() || PlayerSplineAnalyser::Awaited()) return;

    portionFeature = level->GetPortionFeatureAt(lastPlayerPosForTutorial);
    const bool inTunnel = portionFeature->value == tunnelGlobalString->value;
    drawingManager->ShowNewTutoAnimation(inTunnel ? TUTO_TYPE::TUNNEL : TUTO_TYPE::BLOCKED);
    playerTimerProgression = 0;
}

void GameManager::OnFeverTriggered() {
    MenuManagerBase::DOCongrats("FEVER START");
    Tween::After(this, 3, [this] {
        MenuManagerBase::DOCongrats("FEVER END");
        IGameManager::OnFeverDone();
    });
}

// The finish

void GameManager::OnEnteringFinishingLine(bool isPlayer) {
    // In time attack a crossing is handled as the player's, whoever is reported.
    isPlayer || InChronoMode() ? OnPlayerFinished() : OnOpponentFinished();
}

void GameManager::OnPlayerFinished() {
    // The result rests on whether the opponent's flag is set by now, not on a comparison of times.
    const bool beaten = opponent && opponent->hasEnteredFinishingLine;
    if (!beaten) canPlayFxPlayer = true;
    SoundManager::PlayFX(beaten ? "SOUND BHOOS" : "SOUND STOMP");

    if (!beaten) {
        UpdatePlayerTimeChronoOnLevelCompleted();
        player->StopPlayer("win");
        lastGameLose->value = false;
        if (gameHasStarted()) RaiseFlag(*level);
        OnSuccess();
    } else if (!ABTestHandler::instance->DEFEAT_FASTER()) {
        LoseRace();
        smoothLookAt->SetEnabled(true);
        smoothLookAt->target = endPortionLOOKAT;
    }

    if (canvasBackgroundHideOpponent && canvasBackgroundHideOpponent->canvasGroup) {
        Ui::Fade(canvasBackgroundHideOpponent->canvasGroup, 0, 1).Ease(Ease::Linear).Unscaled();
    }
}

void GameManager::OnOpponentFinished() {
    // The player has already won, so the opponent only stops; the flag, the clock and the camera
    // are left alone.
    if (player->hasEnteredFinishingLine) return opponent->StopPlayer("lose");

    // Kept in a member because OnPlayerFinished aims the camera at it when the loss is settled
    // later.
    endPortionLOOKAT = opponentLevel->getLevelPortionsInScene().back()->Owner().Find("LOOKAT");
    RaiseFlag(*opponentLevel);
    UpdatePlayerTimeChronoOnLevelCompleted();
    opponent->StopPlayer("win");
    if (!ABTestHandler::instance->DEFEAT_FASTER()) return;

    LoseRace();
    // The camera takes two seconds to reach a spot beside the end of the opponent's course, offset
    // by (-4, 3, -1.5) in world axes.
    ConfigureNewSmoothLookAt(endPortionLOOKAT, 5, endPortionLOOKAT->Position() + Vec3(-4, 3, -1.5f), 2);
}

void GameManager::LoseRace() {
    player->StopPlayer("lose");
    lastGameLose->value = true;
    OnGameOver("");
}

void GameManager::RaiseFlag(const Level& course) {
    // The flag is looked up in the last portion of the course; a portion without one is allowed.
    _flag = course.getLevelPortionsInScene().back()->Owner().GetInChildren<Flag>();
    if (_flag) _flag->SHOW();
}

void GameManager::UpdatePlayerTimeChronoOnLevelCompleted() {
    // A fake success leaves the clock running and records no time.
    if (fakeSuccess) return;
    okCHRONO = false;
    level->UpdatePlayerTimeChronoOnLevelCompleted(CHRONO->value, InChronoMode());
}

void GameManager::OnSuccess() {
    // Set before the early return, so time attack is marked as a success too, though it skips the
    // message, the base class's win and the leaderboard.
    wasSuccess = true;
    if (!gameHasStarted() || InChronoMode()) return;
    MenuManagerBase::DOCongratsLONG("WINNER!");
    IGameManager::OnSuccess();
    // The score reported is the level's number, not the time taken.
    LeaderboardManager::ReportScore(static_cast<float>(currentLevel));
}

void GameManager::OnGameOver(const std::string& reasonOfGameOver) {
    // Once the game is no longer marked as started, a loss changes nothing, not even the balance.
    if (!gameHasStarted()) return;
    wasSuccess = false;
    AddToBalance(1);
    gameOverWhyEvent->Raise(reasonOfGameOver);
    FadeManager::instance->DOFlash();
    OnGameOver_PopupContinue_FAIL_Callback();
    showingPopupContinue = true;
}

void GameManager::OnGameOverCallBack_ABT_111_FS_WHEN_REACH_END() {
    Log::Info("GameManager OnGameOverCallBack_ABT_111_FS_WHEN_REACH_END");
    ResetTimeScales();
    OnGameOver("");
}

void GameManager::OnSuccessCallBack_ABT_111_FS_WHEN_REACH_END() {
    ResetTimeScales();
    OnSuccess();
}

void GameManager::OnLevelChronoCompleted(bool _isSuccess) {
    if (!gameHasStarted()) return;
    Log::Info("OnLevelChronoCompleted : {}", DebugUtils::ToString(_isSuccess));
    _isSuccess ? OnSuccessChronoMode() : OnFailedChronoMode();
    // Cleared last, so that a second report of the same run is dropped by the check at the top.
    set_gameHasStarted(false);
}

void GameManager::EndChronoRun(bool success) {
    player->ForceStopPlayer();
    ChronoModeAnalytics(success);
}

void GameManager::ChronoModeAnalytics(bool success) { MorvekDremble::OnGameFinished(success, 0); }

void GameManager::FadeInGameEndCallBack() {
    // Reading the flag also clears it, so it spares just one reload the interstitial request.
    if (std::exchange(isChoose_level, false)) {
        MyInterstitialCallback();
    } else {
        RequestInterstitial(player->hasEnteredFinishingLine ? "level_win" : "level_fail");
    }
    onMainSceneWillBeReload->Raise();
    // The coins won with a level are saved with it, or a crash would keep the level and lose them.
    MorvekPackages::Tech::BinaryPrefs::ForceSave();
    // The scene changes a sixtieth of a second later, after the reload event and the save. The
    // wait is in unscaled time, so a slowed or stopped time scale doesn't hold it up.
    Tween::After(this, 1.f / 60, [this] {
        StopAllRoutines();
        ActivateNextScene();
    }).Unscaled();
}

void GameManager::OnQuit() {
    levelCreationDone->value = false;
    IGameManager::OnQuit();
    if (useButtonStart) useButtonStart->value = true;
}

// The camera

void GameManager::ConfigureNewSmoothLookAt(Ref<Object> target, float speed, Vec3 cameraPosition, float duration,
                                           std::optional<Vec3> pointAxis) {
    // The aim is set at once and the move runs beside it, so the camera turns while it flies.
    LookAt(target, speed, pointAxis);
    Tween::Move(smoothLookAt->Owner(), cameraPosition, duration);
}

void GameManager::ConfigureNewSmoothLookAtLocal(Ref<Object> target, float speed, Vec3 cameraPosition, float duration,
                                                std::optional<Vec3> pointAxis) {
    LookAt(target, speed, pointAxis);
    // Here the position is relative to the camera's parent, so the goal moves along with the rig.
    Tween::LocalMove(smoothLookAt->Owner(), cameraPosition, duration);
}

void GameManager::LookAt(Ref<Object> target, float speed, std::optional<Vec3> pointAxis) {
    smoothLookAt->SetEnabled(true);
    smoothLookAt->target = target;
    smoothLookAt->speed = speed;
    // With no axis given, the constraint keeps the one it had.
    if (pointAxis) smoothLookAt->pointAxis = *pointAxis;
}

}  // namespace Quorvane::Tarnhollow
