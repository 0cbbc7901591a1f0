/*
 * Scatters splinters and cracks where tiles broke, and sets a body's centre of mass once on
 * waking.
 */
#include "race/arms/ArmParts.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/util/QvRandom.h"

void ParticleArmPartDestroyed::OnDestryArmPart(const std::vector<Vec3>& positions) {
    HapticHelper::MediumImpact();
    StartRoutine(COSpawnParticle(positions));
}

// The routine takes its own copy of the positions, since it can run on after the call that started
// it. If GetRandom100 gives 40, then 40 / 4 = 10, and a frame passes after each of tiles 0 to 9.
Routine ParticleArmPartDestroyed::COSpawnParticle(std::vector<Vec3> positions) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        particle->Emit(Random::Range(2, 5), positions[i]);
        if (gameHasStaretd->value) SoundManager::PlayFX("SOUND BREAK LEG");
        // The first few crack one by one, and the rest go together.
        if (static_cast<int>(i) < QvRandom::GetRandom100("ARMS_DESTRUCTION") / 4) co_await NextFrame();
    }
}

void ChangeCenterOfMass::OnWake() {
    if (newCenterOfMass && rigidbody) rigidbody->SetCenterOfMass(newCenterOfMass->LocalPosition());
}
