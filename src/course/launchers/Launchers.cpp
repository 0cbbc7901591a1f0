/*
 * Speeds racers up in two ways: a flight along a path and a timed boost. For a flight, the trigger
 * zone and the spring plate each supply half of the condition, and whichever comes second starts
 * it. A tween then moves a guide along the curve on physics steps, the racer's body is pulled
 * after it, and landing fades the velocity limits to zero. Two static slots record which launcher
 * carries which racer, so that a new launch can cancel what is left of the previous one.
 */
#include "course/launchers/Launchers.h"

#include "course/obstacles/RacerContact.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/Constraints.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "geometry/path/BezierCurve.h"
#include "race/effects/QvPoolManager.h"
#include "race/flow/GameManager.h"

using namespace Quorvane::Tarnhollow;
using namespace RacerContact;

namespace {

constexpr float PathPerSecond = 15;
constexpr Vec3 FlightLimits{-2.5f, 2.5f, 2.5f};
constexpr float LimitsFadeSeconds = 0.25f;

// Does nothing without a game manager or camera, which `OnDestroy` may find already gone.
void SetCameraSpeed(float speed) {
    const Ref<GameManager> game = GameManager::instance;
    if (game && game->cameraSmoothTransform) game->cameraSmoothTransform->positionSpeed = speed;
}

}  // namespace

void PathLauncher::OnWake() {
    const float splineLength = bezierCurve->GetCurveLength();
    // A path 30 long takes 2 seconds at speed 1 and 1 second at speed 2. A speed of 0 keeps the
    // given duration and avoids dividing by zero.
    if (speed > 0) duration = splineLength / PathPerSecond / speed;
}

void PathLauncher::OnDestroy() {
    ResetLauncher();
    // The slots are static and outlive the launcher, so it has to take itself out of them.
    LeaveSlots();
    if (playerBase.WasSet()) SetCameraSpeed(cameraSmoothTransformDefaultSpeed);
}

void PathLauncher::OnTriggerEnter(Collider& other) {
    if (isEntered || launched || tween.IsAlive() || !IsBody(other)) return;
    const Ref<PlayerBase> racer = RacerOf(other);
    if (!racer) return;
    playerBase = racer;
    isEntered = true;
    // The plate was touched before the zone was entered, so this entry completes the condition.
    if (hasTouched) OnSpringCollision();
}

void PathLauncher::OnTriggerExit(Collider& other) {
    if (IsBody(other) && RacerOf(other)) isEntered = false;
}

// Keeps `playerBase`, which `ActivateNextLauncher` relies on to launch the racer again.
void PathLauncher::ResetLauncher() {
    tween.Kill();
    tween2.Kill();
    launched = isEntered = hasTouched = false;
}

void PathLauncher::ActivateNextLauncher() {
    launched = false;
    // Stands in for a real entry. If no racer was ever held, the call below starts no flight.
    isEntered = true;
    OnSpringCollision();
}

void PathLauncher::OnSpringCollision() {
    // Recorded before the test, so that a touch ahead of the entry isn't lost.
    hasTouched = true;
    if (!isEntered || launched || !playerBase) return;

    // A reference to the static slot, so that the assignment below changes the slot itself.
    Ref<PathLauncher>& carrier = playerBase->isPlayer ? pathLauncherPlayer : pathLauncherOpponent;
    // The slot can still hold this same launcher while its limits fade. The reset then clears its
    // own flags, so `launched` must be set afterwards.
    if (carrier) carrier->ResetLauncher();
    carrier = this;
    launched = true;
    TakeOff();
}

void PathLauncher::TakeOff() {
    const std::vector<Vec3>& points = bezierCurve->CurveExtract(splinePrecision, true);
    if (!bezierCurve->bezierNodes.empty()) rabbit->SetPosition(bezierCurve->bezierNodes.front()->Owner().Position());

    playerBase->rigidBody->SetVelocity(Vec3(0));
    newLimits = FlightLimits;
    // Read after the guide is back at the start; otherwise the first step would take that jump for
    // speed.
    lastRabbitPos = rabbit->Position();
    launchAnimation = false;
    SetCameraSpeed(changeCameraSpeedTo);

    tween = Tween::Path(rabbit, points, duration, PathKind::CatmullRom)
                .Ease(SampledEase())
                .OnPhysicsStep()
                .Owner(playerBase)
                .OnUpdate([self = Ref(this)] { self->FlightStep(); })
                .OnComplete([self = Ref(this)] { self->Land(); });
}

// Turns the chosen easing into a curve the tween accepts: 65 points from 0 to 1, joined by
// straight lines.
AnimationCurve PathLauncher::SampledEase() const {
    constexpr int Samples = 64;
    std::vector<Vec2> samples;
    for (int i = 0; i <= Samples; ++i) {
        const float share = static_cast<float>(i) / Samples;
        samples.emplace_back(share, CustomEase(share, 1));
    }
    return AnimationCurve::Linear(samples);
}

void PathLauncher::FlightStep() {
    constexpr float ShortestStep = 1e-7f;
    const Vec3 guide = rabbit->Position();
    Rigidbody& body = *playerBase->rigidBody;
    playerBase->ChangeVelocityLimits(newLimits);
    // With `lerp` at 0.5, a gap of 4 to the guide closes to 2 in one step.
    body.MovePosition(Math::Lerp(body.Position(), guide, lerp));
    // The body gets the guide's speed, not its own, and so leaves the path at the pace of the
    // guide's last step. A move of 0.3 in a step of 0.02 seconds gives 15.
    body.SetVelocity((guide - std::exchange(lastRabbitPos, guide)) / std::max(Time::FixedStep(), ShortestStep));
    // The exchange lets the plate spring up on the first step of a flight and not on later ones.
    if (!std::exchange(launchAnimation, true) && springLauncher) springLauncher->LaunchAnimation();
}

void PathLauncher::Land() {
    SetCameraSpeed(cameraSmoothTransformDefaultSpeed);
    playerBase->ChangeVelocityLimits(newLimits);
    // Must come before the fade starts, because it kills `tween2`. The slot stays taken until the
    // fade ends, so that another launch can find this launcher and stop the fade.
    ResetLauncher();
    tween2 = Tween::Field(this, newLimits, Vec3(0), LimitsFadeSeconds)
                 .Ease(Ease::Linear)
                 .OnPhysicsStep()
                 .Owner(playerBase)
                 .OnUpdate([this] { playerBase->ChangeVelocityLimits(newLimits); })
                 .OnComplete([this] { LeaveSlots(); });
}

void PathLauncher::LeaveSlots() {
    for (Ref<PathLauncher>* slot : {&pathLauncherPlayer, &pathLauncherOpponent}) {
        // A slot that another launcher has taken over in the meantime is left alone.
        if (slot->Get() == this) *slot = nullptr;
    }
}

void SpringLauncher::OnWake() {
    if (!pathLauncher) pathLauncher = Owner().GetInParent<PathLauncher>();
}

void SpringLauncher::OnCollisionEnter(const Collision& collision) {
    if (!IsBodyOrArm(*collision.collider) || !RacerOf(*collision.collider)) return;
    // Passed on even when the zone hasn't been entered yet; the launcher remembers the touch.
    pathLauncher->OnSpringCollision();
    SoundManager::PlayFX("SOUND JUMP");
}

void SpringLauncher::LaunchAnimation() {
    constexpr float PlateAtFullStretch = 2.5f, UpSeconds = 0.25f, DownSeconds = 1;
    HapticHelper::MediumImpact();
    // Off while the plate moves, so that it doesn't strike the racer again. It comes back when the
    // sequence ends, after 1.25 seconds.
    collider->SetEnabled(false);

    Tween::Kill(top);
    // A launch during an earlier animation starts again from rest.
    top->SetLocalPosition({0, PlateAtRest, 0});
    Tween::Sequence(top)
        .Append(Tween::LocalMove(top, Axis::Y, PlateAtFullStretch, UpSeconds).Ease(Ease::OutBack))
        .Append(Tween::LocalMove(top, Axis::Y, PlateAtRest, DownSeconds).Ease(Ease::Linear))
        .Owner(collider)
        .OnComplete([plate = collider] { plate->SetEnabled(true); });

    Tween::Kill(spring);
    Tween::Sequence(spring)
        .Append(Tween::Scale(spring, Axis::Y, 1, UpSeconds).Ease(Ease::OutBack))
        .Append(Tween::Scale(spring, Axis::Y, CoilAtRest, DownSeconds).Ease(Ease::Linear));
}

void BoosterScript::OnTriggerEnter(Collider& other) {
    if (hasStarted || !IsTagged(other)) return;
    SoundManager::PlayFX("SOUND BOOSTER");
    HapticHelper::HeavyImpact();
    hasStarted = true;

    if (const Ref<PlayerBase> racer = RacerOf(other)) {
        if (const Ref<QvPoolManager> pools = QvPoolManager::instance())
            pools->SpawnBoostFX(racer->Owner(), racer->Owner().Position(), BoostDuration);
        // With the default power of 3 the starting velocity is 3 along and 0.3 up, the limits are
        // 0, 0.75 and 6, and the motor factor is 1.5. The absolute value keeps the lift upward for
        // a negative power.
        racer->Boost({.velocityAtStart = {BoostPower, std::abs(0.1f * BoostPower), 0},
                      .velocityAtEnd = Vec3(0),
                      .limitsAtStart = {0, 0.25f * BoostPower, 2 * BoostPower},
                      .limitsAtEnd = Vec3(0),
                      .motorFactorAtStart = 0.5f * BoostPower,
                      .motorFactorAtEnd = 1,
                      .seconds = BoostDuration});
        if (racer->isPlayer) SoundManager::PlayFX("SOUND BOOST");
    }
    Owner().SetActive(false);
}
