#pragma once

#include <functional>

#include "engine/core/Bounds.h"
#include "framework/flow/IGameManager.h"

class BoosterButton;
class CanvasBackground;
class CreativeTest;
class Flag;
class Level;
class SmoothLookAtConstraint;
class SmoothTransformConstraint;
class Tween;
namespace MorvekPackages::Tool::Shop {
class CategoryData;
}

namespace Quorvane::Internal {
class QvLineDrawingExtrusion;
}
namespace Ui {
class Text;
}

namespace Quorvane::Tarnhollow {

class DrawingManager;
class Opponent;
class Player;

using TransformTransformEvent = Event<Ref<Object>, Ref<Object>>;

/// Marks the end of a course.
class EndScript : public Component {};

/// Runs one race: builds the two courses, reveals the opponent, counts down, and decides who won.
class GameManager : public IGameManager {
public:
    static inline Ref<GameManager> instance;

    // What it builds
    Ref<Object> playerPrefab, opponentPrefab;
    Ref<Object> levelSpawnPosition;
    Ref<GlobalVector3> opponentLevelShiftPosition;
    Ref<GlobalFloat> gameScale;
    Ref<MorvekPackages::Tool::Shop::CategoryData> skinShopCategory;

    // The scene
    Ref<DrawingManager> drawingManager;
    Ref<QvLineDrawingExtrusion> lineDrawingExtrusion;
    Ref<Object> drawingListenerOneTime;
    Ref<Object> destroyerBottom;
    Ref<Ui::Text> textStart;   ///< the start label, which the animations scale
    Ref<Ui::Text> textStart1;  ///< a child of it, for the words that come before the start
    std::vector<Ref<CanvasBackground>> canvasBackgrounds;
    Ref<CanvasBackground> canvasBackgroundHideOpponent;  ///< a haze between the two courses
    Ref<SmoothTransformConstraint> cameraSmoothTransform;
    Ref<SmoothLookAtConstraint> smoothLookAt;
    Ref<Object> particleLevel, particleLevelBonus, particleLevelCHRONO;
    Ref<Object> logo;
    Ref<BoosterButton> boosterButton;
    Ref<CreativeTest> _creativeTest;

    // Channels
    Ref<OnPlayerAndOpponentCreated> onPlayerAndOpponentCreated;
    Ref<QvGameEvent> raceIsStartedEvent;
    Ref<QvGameEvent_OnClickedStartButton> _OnClickedStartButton;

    // Shared values
    Ref<GlobalBool> levelCreationDone;  ///< the opponent's course is built
    Ref<GlobalBool> IN_CHRONO_MODE;
    Ref<GlobalInt> LEVEL_CHRONO_MODE;
    Ref<GlobalFloat> CHRONO;
    Ref<GlobalFloat> progressionPlayer, progressionChallenger;
    Ref<GlobalBool> lastGameLose;
    Ref<GlobalBool> raceHasOpponent;
    Ref<GlobalBool> useButtonStart;
    Ref<GlobalColor> _colorBackgroundTop, _colorBackgroundBottom;
    Ref<GlobalGameObject> uiProgressionBarRoundLeftGO, uiProgressionBarRoundRightGO;
    Ref<GlobalFloat> WaitBeforeShowingTuto;  ///< seconds without progress
    Ref<GlobalString> tunnelGlobalString;
    bool fakeSuccess = false;

    // This race
    Ref<Player> player;
    Ref<Opponent> opponent;  ///< none in the first level, in bonus levels and in time attack
    Ref<Level> level, opponentLevel;
    bool raceIsStarted = false;
    bool wasSuccess = false;
    bool canPlayFxPlayer = false;  ///< the player crossed first
    bool isChoose_level = false;   ///< the next reload asks for no interstitial

    static std::string levelListName();

    // Setting up
    void SetColors() override;
    void CanvasBackgroundHideChallengerLogic();
    void UpdateDestroyer(Bounds bounds);
    void CheckIfAllLevelCreated();
    void OnAllLevelCreated();
    void LaunchBoosterFXAtStart();

    // From the start button to the end of the countdown
    void ONStart() override;
    void DrawStep();
    /// The finger has moved on the drawing panel.
    void OnDrawingEvent();
    void ON_RACE_Start();

    // The race
    void ONUpdate(bool started) override;
    /// Shows a hand to a player who is stuck.
    void CheckForTutorial();
    void RedoDrawTextAnim();
    void OnFeverTriggered() override;
    void LaunchBoosterOnDrawing() {}
    void ShowUINextLevelFeature() {}
    void ShowUINextLevelFeatureLATER() {}

    // The finish
    void OnEnteringFinishingLine(bool isPlayer);
    void UpdatePlayerTimeChronoOnLevelCompleted();
    void OnSuccess() override;
    /// A race can't be continued: it is lost at once.
    void OnGameOver(const std::string& reasonOfGameOver) override;
    void OnGameOverCallBack_ABT_111_FS_WHEN_REACH_END();
    void OnSuccessCallBack_ABT_111_FS_WHEN_REACH_END();
    void OnLevelChronoCompleted(bool _isSuccess);
    void OnSuccessChronoMode() { EndChronoRun(true); }
    void OnFailedChronoMode() { EndChronoRun(false); }
    void ChronoModeAnalytics(bool success);
    void FadeInGameEndCallBack() override;

    /// Flies the camera to a place in the world, or in its rig, while it turns towards `target`.
    void ConfigureNewSmoothLookAt(Ref<Object> target, float speed, Vec3 cameraPosition, float duration,
                                  std::optional<Vec3> pointAxis = {});
    void ConfigureNewSmoothLookAtLocal(Ref<Object> target, float speed, Vec3 cameraPosition, float duration,
                                       std::optional<Vec3> pointAxis = {});

private:
    static constexpr float FarBehind = -9999999;

    void OnWake() override;
    void OnStart() override;
    void OnQuit() override;

    bool InChronoMode() const { return IN_CHRONO_MODE->value; }
    bool IsSoloRun() const { return isBonusLevel || isFirstLevel || InChronoMode(); }
    int PlayedLevel() const { return InChronoMode() ? LEVEL_CHRONO_MODE->value : currentLevel; }

    void BuildRace();
    Ref<Level> CopyOfLevel(int number);
    int InsertDrawingDoor();
    void SetUpPlayer();
    void SetUpOpponent(int doorIndex);
    void FollowPlayer();
    void RemoveBoosterButton();

    /// Stops whatever the start label was doing, and scales it anew.
    Tween ScaleLabel(float from, float to, float seconds);
    Tween ScaleLabel(float to, float seconds);
    Tween PulseLabel(int loops);
    void RevealOpponent();
    void CountDown(int number);

    void MarkProgress();
    void OfferTutorial();

    void OnPlayerFinished();
    void OnOpponentFinished();
    void LoseRace();
    void RaiseFlag(const Level& course);
    void EndChronoRun(bool success);
    void LookAt(Ref<Object> target, float speed, std::optional<Vec3> pointAxis);

    bool playerLevelCreated = false, opponentLevelCreated = false;
    bool onStartDone = false;
    bool waitForFirstDraw = true;
    bool hasAlreadyStartDrawing = false;
    bool okCHRONO = false;  ///< the race clock is running
    Ref<Object> endPortionLOOKAT;
    Ref<Flag> _flag;

    // Where the player is, and has been since it last gained ground, in whole tenths
    float progressPositionX = FarBehind, progressPositionY = 0;
    float lastProgresProgressionX = FarBehind, lastProgresProgressionMinY = 0, lastProgresProgressionMaxY = 0;
    float playerTimerProgression = 0;
    Vec3 lastPlayerPosForTutorial;
    Ref<GlobalString> portionFeature;
};

}  // namespace Quorvane::Tarnhollow
