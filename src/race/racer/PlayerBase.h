#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/Joint.h"
#include "engine/scene/Layer.h"
#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

class Arm;
class Level;
class MeshRenderer;
namespace MorvekPackages::Tech::Items {
class Skin;
}
class Spline;

namespace Quorvane::Tarnhollow {

namespace Upgrade {
class ArmUpgradePack;
}

class DrawingManager;

/// A push that fades from its first values to its second. Each is applied anew on every frame.
struct BoostParams {
    Vec3 velocityAtStart, velocityAtEnd;
    Vec3 limitsAtStart, limitsAtEnd;  ///< added to the racer's `velocityLimits`
    float motorFactorAtStart = 1, motorFactorAtEnd = 1;
    float seconds = 0;
};

/// A climber: a body, and the drawn arms that a motor spins round it. It races towards +x, in the x-y plane.
///
/// A vector of limits holds the lowest x velocity, the highest y velocity and the highest x velocity.
class PlayerBase : public QvMonoBehaviour, public TickedByChannel {
public:
    // Channels
    Ref<QvGameEventVector3> onReachedCheckpoint;
    Ref<QvGameEventBool> onRespawn;
    Ref<QvGameEventGameObjectBool> onSkinUpdated;
    Ref<QvGameEventSplineBool> onPlayerSplineReady;
    Ref<QvGameEventPlayerBase> OnHandsCreated;

    // Tuning
    Ref<GlobalListFloat> minMaxRotVelocity;  ///< degrees a second, at speed ratios 0 and 1
    Ref<GlobalListFloat> minMaxRotForce;
    Ref<GlobalFloat> armLerpRotation;     ///< time constant of the motor, in seconds
    Ref<GlobalFloat> waitBeforArmBreaks;  ///< seconds of stalling
    Ref<GlobalInt> speedUpArmDisplay;     ///< tiles revealed a frame
    Ref<GlobalVector3> velocityLimits;
    Ref<GlobalAnimationCurved> animCurved;  ///< the opponent's speed upgrade, by level

    // Shared state
    Ref<GlobalBool> addHands;
    Ref<GlobalBool> lastGameLose;
    Ref<GlobalFloat> upgrade_speedValue;
    Ref<GlobalPlayerPrefsInt> totalLoseCount;  ///< losses less wins
    Ref<GlobalPlayerPrefsInt> _level;
    Ref<GlobalVector3> lastCheckPoint;  ///< each racer has its own
    Ref<Upgrade::ArmUpgradePack> armStrengthUpgradePack;

    // Parts
    Ref<Rigidbody> rigidBody;
    Ref<Object> playerBody;  ///< the skin, which carries the body's collider
    Ref<Collider> emptyCollider;
    Ref<Object> armParent;
    Ref<Arm> armPrefab;
    Ref<Object> handPrefab;
    Ref<Object> newHandPrefab;  ///< the hand that the next arms get
    LayerMask layerMaskForGround = 0;
    LayerMask sphereCastLayerMask = 0;

    // State that the course and the race read
    Ref<Level> level;
    Ref<Arm> arm;
    bool isPlayer = false;
    bool isActive = false;  ///< driven by its update; not after a stop
    bool raceIsStarted = false;
    bool isArmCreated = false;
    bool isArmGrowing = false;
    bool hasEnteredFinishingLine = false;
    bool finishedFirst = false;
    bool usingBigSkin = false;
    float armLengthRatio = 0;        ///< the stroke's reach over the drawing plane's diagonal
    float speedRatioMultiplier = 1;  ///< scales the motor for the next update only

    /// The racer whose body that is. None for anything else, its arms included.
    static Ref<PlayerBase> WithBody(const Collider& collider);

    // The race

    /// Either template may be none.
    virtual void Init(Ref<Level> course, Ref<DrawingManager> drawingManager, Ref<Object> body, Ref<Object> shoe);
    virtual void OnRaceStarted();
    /// Ends the hover, and frees the body if the race is on.
    virtual void StartPlayer();
    /// Once a frame.
    virtual void DoUpdate(bool gameIsStarted);
    /// Leaves the racer frozen and armless at its checkpoint.
    virtual void RespawnPlayer();
    /// "win" and "lose" let the arms spin down; any other reason cuts the motor.
    virtual void StopPlayer(std::string_view why);
    virtual void StopPlayer(int currentLevel, bool perfect, int score);
    void ForceStopPlayer();
    void DisablePhysic();
    void OnMainSceneWillBeReloaded() { StopAllRoutines(); }
    void UpdateLastCheckPoint(Vec3 pos, bool isStartPos);

    void SetIsPlayer(bool value) { isPlayer = value; }
    bool GetIsPlayer() const { return isPlayer; }
    /// The band of difficulty that the current level lies in, 0 to 4.
    static int GetInterval();
    float Getupgrade_speedValue() const;
    float GetSpeedUpgradeValue() const { return Getupgrade_speedValue(); }

    // Pushes. The first two last for the next update only.

    void ChangeVelocity(Vec3 velocity) { addedVelocity += velocity; }
    void ChangeVelocityLimits(Vec3 limit) { addedVelocityLimits += limit; }
    /// Pushes by `vel` and widens the limits by it, fading to nothing.
    void TweenVelocity(Vec3 vel, float duration);
    /// Replaces a running boost.
    void Boost(const BoostParams& boostParams);
    static void AddVelocity(Rigidbody& rb, Vec3 speed);
    static void LimitVelocity(Rigidbody& rb, Vec3 limits);
    /// Makes the joint feel this racer as heavy as its partner.
    void Apply(Joint& j) const;

    // Arms

    /// Takes over the spline's object, whose tiler has laid its tiles.
    virtual void CreateNewArms(Ref<Spline> rightSpline);
    void DestroyArm();
    void RestartEverythingSomethingWrong() { DestroyArm(); }
    /// Crumbles a little off each tip; false once nothing is left.
    bool DestroyArmsAnimated();
    /// In tiles.
    int GetArmsLength() const;
    float GetArmLengthRatio() const { return armLengthRatio; }
    Ref<Spline> GetCurrentSpline() const;
    /// How far the stroke reaches from its first point, as a share of `maxLength`.
    static float GetSpeedRatio(const Spline& spline, float maxLength);

    // Looks

    void DOUpdateSkin(Ref<Object> body, Ref<Object> shoe);
    void UpdateSkin(Ref<MorvekPackages::Tech::Items::Skin> skin);
    void ForceShoesPrefab(Ref<Object> shoe) { newHandPrefab = shoe; }
    void KillLeftShoe(bool ofPlayer);
    void KillRightShoe(bool ofPlayer);
    void HandsUp();
    Ref<Object> RightHand() const { return rightHand; }
    void SetRightHand(Ref<Object> hand) { rightHand = hand; }
    Ref<Object> LeftHand() const { return leftHand; }
    void SetLeftHand(Ref<Object> hand) { leftHand = hand; }

    /// The drawing dresses each stroke in the upgraded look, so a racer has nothing to do for these two.
    virtual void ChangeArmsStrengthSkin() {}
    virtual void ForceDrawArmsForUPgradeArmsStrength() {}

protected:
    void OnWake() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnDestroy() override;

    /// Where a racer dropped from `origin` would be put: a cast's radius above the ground.
    std::optional<Vec3> FindFooting(Vec3 origin, float maxDistance) const;

    /// Calls `act` with the arms' body, if there are arms, and then with the racer's own.
    template <class Action>
    void ForBothBodies(Action act) {
        if (const Ref<Rigidbody> body = ArmBody()) act(*body);
        act(*rigidBody);
    }

private:
    using Tiles = std::vector<Ref<MeshRenderer>>;

    Ref<Rigidbody> ArmBody() const;
    void ApplyPushes();
    void DriveMotor();
    void BreakArmIfStalled();
    void CrumbleArmIfTornAway();
    bool IsOutOfBounds() const;
    Vec3 RespawnPosition() const;
    Tween Hover();
    void Deactivate();
    void SpinDown();

    Ref<Spline> CopyStroke(Spline& stroke);
    void AttachArm(Spline& right, Spline& left);
    void SaveVelocities();
    void ApplySavedVelocities();
    Routine UpdateArm(Ref<Object> rightSplineTransform, Ref<Object> leftSplineTransform);
    Routine ShowMeshRenderers();
    Routine ShowMeshColliders(Tiles PlayerBase::*spoke);
    void CreateHands(const Object& rightStroke, const Object& leftStroke);
    void PopHands();
    void DestroyHands();

    void PutOnBody(Ref<Object> body);
    void FinishDressing(Ref<Object> shoe);

    Ref<DrawingManager> drawing;
    float maxDrawingLineLength = 0;
    float sphereCastRadius = 0;
    float AiMultiplier = 1;  ///< above 1 it holds the opponent's motor back
    float speedRatio = 0;

    Vec3 addedVelocity, addedVelocityLimits;
    Tween velocityTween, velocityLimitsTween;
    Tween targetVelocityTweener, targetForceTweener;
    JointMotor jointMotor;  ///< the motor as it winds down

    Tween boostTweener;

    float armBreakTimer = 0, waitForArmToBreak = 0;
    float lastArmRotation = 0;
    Vec3 lastPlayerPos;

    Ref<Object> rightArmTransform;
    Ref<Object> rightHand, leftHand;
    Tiles meshRenderersRight, meshRenderersLeft;
    Tiles meshRenderersRight2, meshRenderersLeft2;  ///< the opposite spokes, which share the first two's meshes
    RoutineHandle assembly, reveal;
    std::array<RoutineHandle, 3> hardening;
    Vec3 veloBodySaved, angulerVeloBodySaved, veloArmSaved, angularVeloArmSaved;
};

}  // namespace Quorvane::Tarnhollow
