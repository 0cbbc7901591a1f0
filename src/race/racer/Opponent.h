#pragma once

#include "race/racer/PlayerBase.h"

class ArmShape;
class Camera;
class Renderer;
namespace Ui {
class Text;
}

namespace Quorvane::Tarnhollow {

class Player;

/// The computer's climber. It paces itself against the player, and keeps changing its arms to suit the ground.
class Opponent : public PlayerBase {
public:
    Ref<Ui::Text> textNickname;
    Ref<Renderer> myRenderer;

    Ref<GlobalBool> levelCreationDone;
    Ref<GlobalFloat> screenRatioWidthHeight;
    Ref<GlobalFloat> WaitBeforeChangingArms;  ///< seconds that the player has been stuck
    /// Motor factors by the size of the balance: while the player has won more, and otherwise.
    Ref<GlobalListFloat> speedRatioWinList, speedRatioLoseList;
    // Time constants of the paces, in seconds
    float speedSpeedUp = 5, speedSlowDown = 5, speedGoBackToNormal = 1;

    std::vector<Ref<ArmShape>> armShapesPrefabs;  ///< each holds one shape in its own spline
    std::vector<Ref<ArmShape>> armShapesList;     ///< each draws from recorded shapes; one serves a whole race
    Ref<GlobalListInt> armRandomIndexList;        ///< those of `armShapesList` not yet raced with
    std::vector<float> randomTimerList{1, 0.75f, 0.5f, 0.75f, 1.25f, 0.5f, 0.5f, 1, 1.25f};

    void Init(Ref<Level> course, Ref<DrawingManager> drawingManager, Ref<Object> body, Ref<Object> shoe) override;
    void StartPlayer() override;
    void DoUpdate(bool gameIsStarted) override;
    void RespawnPlayer() override;
    void SetNickname(const std::string& s);

    bool isVisible() const;
    bool isBeforePlayerAndInvisible() const;
    bool isAfterPlayerAndInvisible() const;
    bool isTooFarBehind() const;
    bool isNearTheEnd() const;

private:
    void OnWake() override;

    bool UsesRecordedShapes() const;
    void ChooseRecordedShapes();
    void SetDistances();
    /// How far it is ahead of the player.
    float Lead() const;
    float DistanceToFinish() const;

    void DecidePace();
    void ApplyPace();
    float NormalPace();
    void Teleport();
    void DisableTeleport();
    void KeepInLane();

    void CheckIfStuck();
    void CountStillFrames();
    void ChangeArms();
    bool creatingArms() const { return armShapeRoutine.IsRunning(); }
    Routine CreateArmShape();
    Ref<ArmShape> DrawTemplateFor(const std::string& portionFeature);
    std::string FeatureUnderfoot() const;

    Ref<Player> player;
    Ref<Camera> cam;

    float xPositionBeforePlayer = 5, xPositionAfterPlayer = 10, xPositionTooFarBehind = 15;
    bool doSpeedUp = false, doSlowDown = false, doTeleport = false, doSlowDownBeforeTheEnd = false;
    bool opponentIsWaiting = false;
    float slowDownFactor = 1;
    float veloX = 0;

    Tween teleportTween;
    float waitBeforeTeleport = 0;
    JointMotor motorBeforeTeleport;

    Ref<ArmShape> armShape;
    std::vector<int> armIndexList;
    std::vector<Ref<ArmShape>> armShapesRandomList;
    Ref<ArmShape> LastArmShape;
    RoutineHandle armShapeRoutine;
    std::size_t randomIndex = 0;
    float nextTimer = 0;
    bool wallInPortion = false;
    Vec3 LastPos;
    int nbWaitFrames = 0;

    // Where the player has been since it last gained ground, in hundredths
    int lastProgresProgressionX = 0, lastProgresProgressionMinY = 0, lastProgresProgressionMaxY = 0;
    float playerTimerProgression = 0;
};

}  // namespace Quorvane::Tarnhollow
