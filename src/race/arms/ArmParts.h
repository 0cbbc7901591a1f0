#pragma once

#include <vector>

#include "framework/Vocabulary.h"

class ParticleSystem;
class Rigidbody;

/// Scatters splinters where tiles broke off the player's arms.
class ParticleArmPartDestroyed : public QvMonoBehaviour {
public:
    Ref<GlobalBool> gameHasStaretd;
    Ref<ParticleSystem> particle;

    void OnDestryArmPart(const std::vector<Vec3>& positions);

private:
    void OnDisable() override { StopAllRoutines(); }
    Routine COSpawnParticle(std::vector<Vec3> positions);
};

/// Moves a body's centre of mass to a marker among its children.
class ChangeCenterOfMass : public Component {
public:
    Ref<Object> newCenterOfMass;
    Ref<Rigidbody> rigidbody;

private:
    void OnWake() override;
};
