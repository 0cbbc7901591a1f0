/*
 * Drives a course's moving obstacles with tweens and physics: a lift, a wheel that falls apart, an
 * endless stair, a steady spinner and looping shifts of position. Lift and wheel wait for a
 * racer's body to enter their trigger and use flags to ignore further entries. The stair starts by
 * itself and relaunches its own tween after each slide. Wheel and spinner move on only when
 * DoUpdate and ONFixedUpdate are called.
 */
#include "course/obstacles/Machines.h"

#include "course/obstacles/RacerContact.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "geometry/mesh/MeshBender.h"
#include "race/arms/Arm.h"

using namespace RacerContact;

namespace Orlam {

void Elevator::OnTriggerEnter(Collider& other) {
    // The flag stays set through the ride, the wait and the return, so a second racer can't
    // redirect a lift under way.
    if (_elevatorActive || !IsBody(other)) return;
    _elevatorActive = true;
    _player = RacerOf(other);
    _beginPos = Owner().Position();
    DoMove();
}

Tween Elevator::Travel(Vec3 to) {
    _elevatorTween.Kill();
    return _elevatorTween = Tween::Move(platform, to, elevatorSpeed).SpeedBased().Ease(Ease::Linear).Owner(this);
}

void Elevator::DoMove() {
    // Travel is paced by speed, so its duration is worked out here to turn elapsed time into a
    // share of the ride: 12 units at speed 3 take 4 seconds.
    const float seconds = glm::distance(platform->Position(), endPos->Position()) / elevatorSpeed;
    Travel(endPos->Position())
        .OnUpdate([this, seconds] { Carry(Math::InverseLerp(0, seconds, _elevatorTween.Elapsed())); })
        .OnComplete([this] { MoveBack(); });
}

void Elevator::Carry(float progress) {
    constexpr Vec3 Seat{0, 0.3f, 0};
    if (!_player) return;
    Object& racer = _player->Owner();
    // The weight is twice the progress, so the racer is drawn in gradually and sits fully on the
    // seat by halfway up.
    racer.SetPosition(Math::Lerp(racer.Position(), platform->Position() + Seat, progress * 2));

    // Held in the air it would gather speed all the way up, and be dashed to the ground at the top.
    const auto stopFalling = [](Rigidbody& body) { body.SetVelocity(body.Velocity() * Math::Right); };
    stopFalling(*_player->rigidBody);
    if (_player->arm) stopFalling(*_player->arm->rigidBody);
}

void Elevator::MoveBack() {
    Travel(_beginPos).Delay(waitBeforeMovingBack).OnComplete([this] { _elevatorActive = false; });
}

void RollingWheel::OnWake() {
    constexpr float SlowestPace = 3;
    // A limit 30 units away allows 10 seconds of rolling, so a wheel that gets stuck still ends.
    _lifeTime = glm::distance(Owner().Position(), wheelHorizontalLimit->Position()) / SlowestPace;
}

void RollingWheel::OnTriggerEnter(Collider& other) {
    if (_rolling || _stopped || !IsBody(other)) return;
    rigidBody->SetKinematic(false);
    _rolling = true;
    if (rotateDoor) Tween::LocalRotate(wheelDoor, Vec3(0, 0, -90), 0.5f, Turn::LocalAdd).Ease(Ease::Linear);
    _splineObjects = Owner().GetAllInChildren<MeshBender>();
}

void RollingWheel::DoUpdate() {
    if (!_rolling) return;
    _lifeTime -= Time::Delta();
    // Only x is compared with the limit, so the wheel has to roll towards greater x to reach it.
    if (Owner().Position().x >= wheelHorizontalLimit->Position().x || _lifeTime <= 0) StopWheel();
}

void RollingWheel::StopWheel() {
    constexpr float DebrisSeconds = 2;
    _rolling = false;
    // Bars OnTriggerEnter from setting the emptied wheel rolling again.
    _stopped = true;
    for (const Ref<MeshBender>& piece : _splineObjects) {
        // The pieces were gathered when the wheel began to roll, and some may be gone by now.
        if (!piece) continue;
        // As debris the pieces meet only the ground: heaped up they would bury the racer, and never come to rest.
        piece->Owner().SetLayerRecursively(Layers::ObstacleExploded);
        piece->Owner().GetOrAdd<Rigidbody>()->SetDrag(0.5f, 2);
        Destroy(piece->Owner(), DebrisSeconds);
    }
    rigidBody->SetKinematic(true);  // nothing solid is left of it to stand on the ground
}

}  // namespace Orlam

namespace Escalator {

void Escalator::OnStart() {
    allStair = Owner().GetAllInChildren<Stair>();
    UpdateConnectedStair();
    LaunchAnimation();
}

void Escalator::UpdateConnectedStair() {
    Log::Info("update connected stairs");
    const std::size_t count = allStair.size();
    for (std::size_t i = 0; i < count; ++i) {
        Stair& stair = *allStair[i];
        // The modulo closes the ring. Of 4 stairs, number 3 moves to the place of 0; reversed,
        // adding 3 sends 0 to the place of 3.
        stair.connectedStair = allStair[(i + (reversed ? count - 1 : 1)) % count];
        // Both places are read from where the stairs stand now, so this must run while they are at
        // rest, not in mid-slide.
        stair.startPos = stair.Owner().Position();
        stair.targetPos = stair.connectedStair->Owner().Position();
    }
}

void Escalator::LaunchAnimation() {
    if (allStair.empty()) return;
    Tween::Float(this, 0, 1, speed, [this](float share) { Slide(share); })
        .Ease(Ease::Linear)
        .OnPhysicsStep()
        .OnComplete([this] { Restart(); });
}

void Escalator::Slide(float share) const {
    if (!IsRunning()) return;
    for (const Ref<Stair>& stair : allStair)
        stair->body->MovePosition(Math::Lerp(stair->startPos, stair->targetPos, share));
}

void Escalator::Restart() {
    // Each stair has just reached the start of its neighbour, so snapping back leaves the flight
    // looking unchanged.
    for (const Ref<Stair>& stair : allStair) stair->body->SetPosition(stair->startPos);
    LaunchAnimation();
}

}  // namespace Escalator

void ConstantRotation::OnEnable() {
    if (randomizeDirection) rotSpeed = -rotSpeed;
}

void ConstantRotation::ONFixedUpdate(bool) {
    if (rot) Owner().Rotate(axis * rotSpeed * Time::Delta());
}

void TweenAnimation::Play() {
    // Starting from rest keeps a repeated Play from stacking tweens.
    Rewind();
    tween = Tween::LocalMove(Owner(), rest + offset, seconds)
                .Ease(ease)
                .Delay(delay)
                .Loops(Tween::Forever, Loop::Yoyo)
                .TimeScale(timeScale);
}

void TweenAnimation::Rewind() {
    tween.Kill();
    Owner().SetLocalPosition(rest);
}

// The scale is stored as well, so that the next Play keeps it.
void TweenAnimation::SetTimeScale(float scale) { tween.TimeScale(timeScale = scale); }

void StepInside::DOPlay() {
    for (const Ref<TweenAnimation>& animation : tweenAnimations) animation->Play();
}

void StepInside::DOPause() {
    for (const Ref<TweenAnimation>& animation : tweenAnimations) animation->Rewind();
}

void StepInside::UpdateTimeScale(float t) {
    // Written as a negation so that NaN is refused too.
    if (!(t > 0 && std::isfinite(t))) return;
    for (const Ref<TweenAnimation>& animation : tweenAnimations) animation->SetTimeScale(defaultTimeScale * t);
}

void StepInside::SetTweenDefaultTimeScale(float t) {
    constexpr float Slowest = 0.6f, Fastest = 2.5f;
    const float scale = 1 / t;
    // A `t` of 0 gives infinity, which halving would never bring down.
    if (tweenAnimations.empty() || !(scale > 0 && std::isfinite(scale))) return;
    // A `t` of 0.2 gives 5, halved to 2.5; a `t` of 4 gives 0.25, doubled twice to 1. The running
    // tweens change only at the next UpdateTimeScale.
    defaultTimeScale = scale;
    while (defaultTimeScale < Slowest) defaultTimeScale *= 2;
    while (defaultTimeScale > Fastest) defaultTimeScale /= 2;
}
