// The race: starting, driving, falling and stopping. The arms and the looks have files of their own.

#include "race/racer/PlayerBase.h"

#include "course/endings/EndGameSelector.h"
#include "course/level/Level.h"
#include "economy/items/SkinManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/util/Layers.h"
#include "race/arms/Arm.h"
#include "race/drawing/DrawingManager.h"

using MorvekPackages::Tech::Items::SkinManager;

namespace Quorvane::Tarnhollow {

namespace {

constexpr std::array LastLevelOfBand{10, 30, 50, 100};
constexpr std::array AiMultiplierOfBand{1.f, 1.2f, 1.3f, 1.4f, 1.5f};

/// In the course's own units.
constexpr float DropHeight = 6;
/// Velocity a frame at a full speed upgrade. Faster arms would otherwise hop.
constexpr float UpgradeDownforce = 0.1f;
constexpr float StandstillTimeScale = 0.01f;
constexpr float SpinDownSeconds = 4;
constexpr float WidestHingeGap = 0.3f;
constexpr int FramesBetweenBoundsTests = 10;

// An arm that turns less than this in a frame has stalled; in hundredths of a degree.
constexpr int StalledTurn = 20;
// Applies while the racer moves less than one unit a frame. A turn of 0.3 degrees counts as 30:
// still turning for a racer on the move, stalled for one in place.
constexpr int StalledTurnInPlace = 50;

int LevelNumber() { return Internal::Settings::CurrentLevel::instance()->currentLevel(); }

}  // namespace

Ref<PlayerBase> PlayerBase::WithBody(const Collider& collider) {
    return collider.Owner().tag == Tags::Player ? collider.Owner().GetInParent<PlayerBase>() : nullptr;
}

void PlayerBase::OnWake() {
    raceIsStarted = false;
    isArmCreated = false;
    rigidBody->SetKinematic(true);
}

void PlayerBase::OnDestroy() {
    PlayerBase::StopPlayer("");
    DestroyArm();
    level = nullptr;
}

void PlayerBase::Init(Ref<Level> course, Ref<DrawingManager> drawingManager, Ref<Object> body, Ref<Object> shoe) {
    DOUpdateSkin(body, shoe);
    AiMultiplier = AiMultiplierOfBand.at(static_cast<std::size_t>(GetInterval()));
    level = course;
    drawing = drawingManager;
    maxDrawingLineLength = glm::length(Vec2(drawing->lineDrawingExtrusion->planeCollider->WorldBounds().Size()));
    Hover();
    isActive = true;
    sphereCastRadius = DropHeight * level->Owner().WorldScale().x;
    UpdateLastCheckPoint(level->GetPositionAtStart(), true);

    if (const Ref<SkinManager> skins = SkinManager::Instance()) {
        // Dropping the subscription first keeps it single when Init runs again; otherwise one
        // choice of skin would dress the racer twice.
        skins->OnSkinSelected.Unsubscribe(this, &PlayerBase::UpdateSkin);
        skins->OnSkinSelected.Subscribe(this, &PlayerBase::UpdateSkin);
    }
}

Tween PlayerBase::Hover() {
    return Tween::LocalMove(Owner(), Axis::Y, 1, 0.5f)
        .Relative()
        .Ease(Ease::InOutSine)
        .Loops(Tween::Forever, Loop::Yoyo);
}

// Counts the limits that the level has passed, so a limit still belongs to its own band: level 30
// gives 1, level 31 gives 2 and a multiplier of 1.3.
int PlayerBase::GetInterval() {
    const int number = LevelNumber();
    return static_cast<int>(std::ranges::count_if(LastLevelOfBand, [&](int last) { return number > last; }));
}

// The object's name, not `isPlayer`, picks the source, so renaming an opponent changes its speed.
// The curve is read ten levels ahead: with both level counters at 15 the result is 0.8 of the
// curve's clamped value at 25.
float PlayerBase::Getupgrade_speedValue() const {
    if (Owner().name.find("Opponent") == std::string::npos) return upgrade_speedValue->value;

    const int number = LevelNumber();
    const float share = number <= 10 ? 0.5f : number <= 20 ? 0.8f : 1;
    const float ahead = std::min(static_cast<float>(_level->value()) + 10, 100.f);
    return share * Math::Clamp01(animCurved->value.Evaluate(ahead));
}

// The body is freed once the race is on and there are arms, in whichever order these come. Without
// arms the start is left to CreateNewArms, which calls StartPlayer when it finds the body still
// frozen.
void PlayerBase::OnRaceStarted() {
    raceIsStarted = true;
    if (isArmCreated) StartPlayer();
}

void PlayerBase::StartPlayer() {
    Tween::Kill(Owner());
    rigidBody->SetKinematic(!raceIsStarted);
}

void PlayerBase::DoUpdate(bool gameIsStarted) {
    if (!gameIsStarted || !isActive) return;

    ApplyPushes();
    if (isArmCreated && raceIsStarted) {
        DriveMotor();
        BreakArmIfStalled();
        CrumbleArmIfTornAway();
    }
    // Cleared even when a standstill made ApplyPushes skip them, so pushes from a held world are
    // lost rather than saved up.
    addedVelocity = addedVelocityLimits = Vec3(0);
    speedRatioMultiplier = 1;

    // Comes last because a respawn destroys the arms that the steps above work on.
    if (Time::FrameCount() % FramesBetweenBoundsTests == 0 && IsOutOfBounds()) RespawnPlayer();
}

Ref<Rigidbody> PlayerBase::ArmBody() const { return isArmCreated && arm ? arm->rigidBody : nullptr; }

void PlayerBase::ApplyPushes() {
    // Pushes come by the frame, and would pile up for as long as a door holds the world still.
    if (Time::Scale() < StandstillTimeScale) return;

    const Vec3 push = addedVelocity - Math::Up * Getupgrade_speedValue() * UpgradeDownforce;

    Vec3 limits = velocityLimits->value + addedVelocityLimits;
    // Keeps zero inside the limits, so an added limit can stop the racer but not drive it the
    // other way: a highest x of 2 with -3 added becomes 0, not -1. It also keeps the lower x bound
    // from passing the upper one.
    limits = {std::min(limits.x, 0.f), std::max(limits.y, 0.f), std::max(limits.z, 0.f)};
    // Tiles that come on inside the ground would otherwise throw the racer.
    if (isArmGrowing) limits *= 0.5f;

    ForBothBodies([&](Rigidbody& body) {
        AddVelocity(body, push);
        LimitVelocity(body, limits);
    });
}

void PlayerBase::DriveMotor() {
    const auto target = [&](const GlobalListFloat& range) {
        // Unclamped because upgrades lift `speedRatio` past 1: a range of 100 to 200 at a ratio of
        // 1.75 gives 275.
        return speedRatioMultiplier * Math::LerpUnclamped(range.value.at(0), range.value.at(1), speedRatio);
    };
    // Feeds a share of the motor's own speed back against it. At a multiplier of 1.5 the
    // opponent's handicap is -0.5, and the speed settles where v = target - 0.5v, at two thirds of
    // the target. The player's is 0.
    const float handicap = isPlayer ? 0 : 1 - AiMultiplier;
    const float blend = Time::Delta() / armLerpRotation->value;
    const float mass = arm->rigidBody->Mass();

    JointMotor& motor = arm->hingeJoint->motor;
    motor.targetVelocity =
        Math::Lerp(motor.targetVelocity, target(*minMaxRotVelocity) + motor.targetVelocity * handicap, blend);
    motor.force = Math::Lerp(motor.force, target(*minMaxRotForce) * (1 / mass + motor.force * handicap), blend / mass);
    arm->hingeJoint->useMotor = true;
}

void PlayerBase::BreakArmIfStalled() {
    const float rotation = arm->Owner().LocalEuler().z;
    const Vec3 position = rigidBody->Position();
    const int turn = Math::SaturateToInt(std::abs((rotation - lastArmRotation) * 100));
    const bool inPlace = glm::distance(position, lastPlayerPos) < 1;
    lastArmRotation = rotation;
    lastPlayerPos = position;

    if (turn >= (inPlace ? StalledTurnInPlace : StalledTurn)) {
        armBreakTimer = 0;
        waitForArmToBreak = Math::Lerp(waitForArmToBreak, waitBeforArmBreaks->value, 0.01f);
        return;
    }
    armBreakTimer += Time::Delta();
    if (armBreakTimer > waitForArmToBreak) {
        armBreakTimer = 0;
        // Each break halves the wait for the next, so a wedged racer crumbles faster: 2 seconds,
        // then 1, then 0.5. While the arm turns, the wait creeps back by a hundredth of the gap
        // each frame.
        waitForArmToBreak /= 2;
        arm->DestroyCollisionParts(isPlayer);
    }
}

/// Arms that have grown into both floor and roof can be wedged harder than the hinge holds.
void PlayerBase::CrumbleArmIfTornAway() {
    if (!arm || isArmGrowing || rigidBody->IsKinematic()) return;
    // Runs again each frame while the gap lasts, so the tips wear away step by step until the arm
    // fits again or nothing is left.
    if (glm::distance(arm->Owner().Position(), armParent->Position()) > WidestHingeGap) DestroyArmsAnimated();
}

void PlayerBase::TweenVelocity(Vec3 vel, float duration) {
    // A new push replaces a running one, as both would write the same accumulator. With the slow
    // start of the ease, about 71 percent of the push is left at half time.
    const auto decay = [&](Tween& tween, Vec3& accumulator) {
        tween.Kill();
        accumulator = vel;
        // The racer's update may empty the accumulator before the first step, so the tween brings its own start.
        tween = Tween::Float(this, 1, 0, duration, [&accumulator, vel](float left) { accumulator = vel * left; })
                    .Ease(Ease::InSine)
                    .OnPhysicsStep();
    };
    decay(velocityTween, addedVelocity);
    decay(velocityLimitsTween, addedVelocityLimits);
}

void PlayerBase::Boost(const BoostParams& boostParams) {
    boostTweener.Kill();
    const auto push = [this, boost = boostParams](float t) {
        ChangeVelocity(Math::Lerp(boost.velocityAtStart, boost.velocityAtEnd, t));
        ChangeVelocityLimits(Math::Lerp(boost.limitsAtStart, boost.limitsAtEnd, t));
        speedRatioMultiplier *= Math::Lerp(boost.motorFactorAtStart, boost.motorFactorAtEnd, t);
    };
    boostTweener = Tween::Float(this, 0, 1, boostParams.seconds, push).Ease(Ease::Linear);
}

void PlayerBase::AddVelocity(Rigidbody& rb, Vec3 speed) { rb.SetVelocity(rb.Velocity() + speed); }

void PlayerBase::LimitVelocity(Rigidbody& rb, Vec3 limits) {
    const Vec3 velocity = rb.Velocity();
    rb.SetVelocity({Math::Clamp(velocity.x, limits.x, limits.z), std::min(velocity.y, limits.y), 0});
}

void PlayerBase::Apply(Joint& j) const {
    j.massScale = j.connectedBody->Mass() / rigidBody->Mass();
    j.connectedMassScale = 1;
}

void PlayerBase::UpdateLastCheckPoint(Vec3 pos, bool isStartPos) {
    // Lifted by the cast's radius, like the result of FindFooting, so the racer comes back above
    // the point and not in it. The start is used as given and raises no event.
    if (!isStartPos) pos += Math::Up * sphereCastRadius;
    if (lastCheckPoint) lastCheckPoint->value = pos;
    if (!isStartPos) onReachedCheckpoint->Raise(pos);
}

bool PlayerBase::IsOutOfBounds() const {
    const Vec3 position = Owner().Position();
    return position.y < level->gameOverPositionY || position.x < level->gameOverPositionXMin ||
           position.x > level->gameOverPositionXMax;
}

void PlayerBase::RespawnPlayer() {
    if (rigidBody->IsKinematic()) return;

    drawing->lineDrawingExtrusion->DiscardDrawing();
    StopPlayer("");
    DestroyArm();
    rigidBody->SetKinematic(true);

    Owner().SetPosition(RespawnPosition());
    // The hover and `isActive` must follow StopPlayer, which kills the object's tweens and clears
    // the flag. The body stays frozen until new arms lead to StartPlayer.
    Hover().Delay(0.1f);
    isActive = true;
    onRespawn->Raise(isPlayer);
}

Vec3 PlayerBase::RespawnPosition() const {
    if (lastCheckPoint) return lastCheckPoint->value;

    constexpr float Stride = 5, AboveEverything = 10000;
    const Vec3 start = level->GetPositionAtStart();
    const Vec3 here = Owner().Position();
    // Walks back towards the start for ground: from x = 23 with the start at 0 it tries 18, 13, 8
    // and 3, then takes the start itself.
    for (float x = here.x - Stride; x >= start.x; x -= Stride) {
        if (const auto footing = FindFooting({x, AboveEverything, here.z}, Physics::Unlimited)) return *footing;
    }
    return start;
}

std::optional<Vec3> PlayerBase::FindFooting(Vec3 origin, float maxDistance) const {
    const auto hit = Physics::SphereCast({origin, -Math::Up}, sphereCastRadius, maxDistance, sphereCastLayerMask);
    if (!hit) return {};
    // The ball is as wide as the ground, and may touch it anywhere across its width.
    return Vec3(hit->point.x, hit->point.y + sphereCastRadius, origin.z);
}

void PlayerBase::Deactivate() {
    isActive = false;
    Tween::Kill(Owner());
    for (const Tween& tween : {boostTweener, targetVelocityTweener, targetForceTweener}) tween.Kill();
}

void PlayerBase::StopPlayer(std::string_view why) {
    // A special ending takes the winner over as it is.
    if (why == "win" && EndGameSelector::GetCurrentEnding() != EndGameType::Default) return;

    Deactivate();
    if (why == "win" || why == "lose") {
        // DoUpdate no longer limits an inactive racer, so what a boost added beyond the plain
        // limits is cut off here once.
        ForBothBodies([&](Rigidbody& body) { LimitVelocity(body, velocityLimits->value); });
        if (arm) SpinDown();
    } else if (arm) {
        arm->hingeJoint->motor.targetVelocity = arm->hingeJoint->motor.force = 0;
    }
}

void PlayerBase::StopPlayer(int, bool, int) { StopPlayer(""); }

void PlayerBase::SpinDown() {
    // Both tweens fade a copy, and the second one writes it to the hinge. The arms may be
    // destroyed during those four seconds, so each step looks for them again.
    jointMotor = arm->hingeJoint->motor;
    targetVelocityTweener = Tween::Field(this, jointMotor.targetVelocity, 0, SpinDownSeconds);
    targetForceTweener = Tween::Field(this, jointMotor.force, 0, SpinDownSeconds).OnUpdate([this] {
        if (!arm) return;
        arm->hingeJoint->useMotor = true;
        arm->hingeJoint->motor = jointMotor;
    });
}

void PlayerBase::ForceStopPlayer() {
    Deactivate();
    ForBothBodies([](Rigidbody& body) { body.SetVelocity(Vec3(0)); });
    if (arm) arm->hingeJoint->motor.targetVelocity = 0;
}

void PlayerBase::DisablePhysic() {
    ForBothBodies([](Rigidbody& body) { body.SetKinematic(true); });
}

}  // namespace Quorvane::Tarnhollow
