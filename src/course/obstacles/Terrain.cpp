/*
 * Handles ground that acts on racers: water that carries them, tiles that drop and grow back, and
 * spikes that send them to respawn. Water lists the racers in its trigger and pushes them on each
 * DoUpdate, while tiles and spikes respond to contacts alone. A tile goes through falling,
 * shrinking and regrowing in a chain of tween callbacks, with isFalling set throughout.
 */
#include "course/obstacles/Terrain.h"

#include "course/obstacles/RacerContact.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "race/effects/QvPoolManager.h"

using namespace Quorvane::Tarnhollow;
using namespace RacerContact;

void Water::OnWake() {
    const float height = Owner().LocalScale().y;
    // A y scale of 10 moves between 10 and 9, a second each way.
    Tween::Scale(Owner(), Axis::Y, height - 10 / height, 1).Ease(Ease::InOutSine).Loops(Tween::Forever, Loop::Yoyo);
}

void Water::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBase> racer = PlayerBase::WithBody(other);
    // A racer listed twice would be pushed twice per update.
    if (racer && std::ranges::count(playerList, racer) == 0) playerList.push_back(racer);
}

void Water::OnTriggerExit(Collider& other) {
    if (const Ref<PlayerBase> racer = PlayerBase::WithBody(other)) std::erase(playerList, racer);
}

void Water::DoUpdate() {
    if (!gameHasStarted->value) return;
    for (const Ref<PlayerBase>& racer : playerList) {
        // A racer destroyed inside the water leaves an empty reference behind.
        if (racer) Carry(*racer);
    }
}

void Water::Carry(PlayerBase& racer) {
    // A body can touch the trigger while its position is still outside the bounds; there the lift
    // fades out instead of stopping dead.
    if (!waterCollider->WorldBounds().Contains(racer.Owner().Position())) {
        currentPressure = Math::Lerp(currentPressure, 0, Time::Delta());
        racer.ChangeVelocity({0, currentPressure, 0});
        racer.speedRatioMultiplier = 1;
        return;
    }
    const float armRatio = racer.GetArmLengthRatio();
    const float current = waterFlow.x * armRatio * (racer.GetSpeedUpgradeValue() + 1);
    currentPressure = verticalPressure;
    // The present x velocity is subtracted so that x ends at the current itself: at 1 with a
    // current of 4, the change is 3.
    racer.ChangeVelocity({current - racer.rigidBody->Velocity().x, currentPressure, 0});
    racer.ChangeVelocityLimits({0, verticalPressure, 0});
    racer.speedRatioMultiplier = slowDownArmsRatio + armRatio * 0.25f;
}

void GroundCollapse::OnStart() {
    Vec3 angles = Owner().LocalEuler();
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] += Random::Range(-randomAngleRotationAtStart[axis], randomAngleRotationAtStart[axis]);
    Owner().SetLocalEuler(angles);
}

void GroundCollapse::OnCollisionEnter(const Collision& collision) {
    if (isFalling || timeToFall < 0 || !IsBodyOrArm(*collision.collider)) return;
    // A new touch restarts the countdown.
    fallingTimerTween.Kill();
    if (timeToFall == 0) return MakeItFall();
    fallingTimerTween = Tween::After(this, timeToFall, [this] { MakeItFall(); }).Unscaled();
}

void GroundCollapse::OnTriggerExit(Collider& other) {
    if (IsBody(other)) MakeItFall();
}

void GroundCollapse::MakeItFall() {
    // Trigger and timer can both ask for the fall; the second request must not save a pose already
    // in motion.
    if (std::exchange(isFalling, true)) return;
    savedPosition = Owner().LocalPosition();
    savedRotation = Owner().LocalRotation();
    savedScale = Owner().LocalScale();

    rigidBody->SetKinematic(false);
    // Clears whatever motion is left, so each fall starts from rest.
    rigidBody->SetVelocity(Vec3(0));
    rigidBody->SetAngularVelocity(Vec3(0));
    Tween::Scale(Owner(), Vec3(0.1f), hideDuration)
        .Delay(respawnDelay)
        .Ease(Ease::InSine)
        .Owner(this)
        .OnComplete([this] { GrowBack(); });
}

void GroundCollapse::GrowBack() {
    // Physics must let go first, or it would pull the tile off its restored place.
    rigidBody->SetKinematic(true);
    Owner().SetLocalPosition(savedPosition);
    Owner().SetLocalRotation(savedRotation);
    Tween::Scale(Owner(), savedScale, respawnDuration).Ease(Ease::OutSine).Owner(this).OnComplete([this] {
        // Cleared only at full size, so contacts during regrowth are ignored.
        isFalling = false;
    });
}

void SpikeScript::OnTriggerEnter(Collider& other) {
    constexpr float EffectSeconds = 3;
    const Ref<PlayerBase> racer = PlayerBase::WithBody(other);
    if (!racer) return;
    // The effect comes first, while the racer is still where it was hit. Without a pool the racer
    // respawns all the same.
    if (const Ref<QvPoolManager> pools = QvPoolManager::instance())
        pools->SpawnDeathFX(Owner(), racer->Owner().Position(), EffectSeconds);
    racer->RespawnPlayer();
}
