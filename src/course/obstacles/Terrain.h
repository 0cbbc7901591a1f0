#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

class Rigidbody;

namespace Quorvane::Tarnhollow {
class PlayerBase;
}

/// Bears up the racers inside its trigger, and sweeps them along: the longer their arms, the faster.
/// Its surface swells by 10 / y of its y scale, so that scale should be well above 3.2.
class Water : public Component, public TickedByChannel {
public:
    float verticalPressure = 1;  ///< upward velocity added on each racer update
    Vec3 waterFlow{1, 0, 0};     ///< only x counts
    float slowDownArmsRatio = 1;
    Ref<Collider> waterCollider;
    Ref<GlobalBool> gameHasStarted;

    /// As often as the racers update, or their speed oscillates.
    void DoUpdate();

private:
    void OnWake() override;
    void OnDestroy() override { Tween::Kill(Owner()); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Carry(Quorvane::Tarnhollow::PlayerBase& racer);

    std::vector<Ref<Quorvane::Tarnhollow::PlayerBase>> playerList;
    float currentPressure = 0;
};

/// A tile that drops away when a racer's body leaves its trigger, or some time after it is touched, and grows back.
class GroundCollapse : public Component {
public:
    Ref<Rigidbody> rigidBody;
    float respawnDelay = 2;  ///< seconds of falling before it shrinks
    float hideDuration = 2;
    float respawnDuration = 0.25f;
    Vec3 randomAngleRotationAtStart;
    float timeToFall = -1;  ///< real seconds from the latest touch; below 0 a touch does nothing

    bool IsFalling() const { return isFalling; }
    void MakeItFall();

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerExit(Collider& other) override;

    void GrowBack();

    bool isFalling = false;
    Vec3 savedPosition, savedScale;
    Quat savedRotation;
    Tween fallingTimerTween;
};

/// Sends a racer whose body enters its trigger back to its checkpoint. Arms come to no harm.
class SpikeScript : public Component {
    void OnTriggerEnter(Collider& other) override;
};
