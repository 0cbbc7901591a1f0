/*
 * Runs particle systems for set times and checks what is alive or where it is. They advance with
 * the engine's frames, unless a test drives one by hand with Simulate.
 */
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstWaitsForItsDelayAndKeepsItsParentAlive) {
    const auto parent = Spawn<ParticleSystem>();
    const auto child = parent->Owner().AddChild("Sparks")->Add<ParticleSystem>();
    parent->Stop();
    child->startDelay = 0.5f;
    child->burst = 7;
    child->lifetime = {2};
    parent->Play();
    RunSeconds(0.4);
    EXPECT_EQ(child->ParticleCount(), 0);
    // The burst comes at 0.5 and its particles live for 2 seconds, so at 2.4 all seven are there
    // and at 2.6 none is left to keep the parent alive.
    RunSeconds(2);
    EXPECT_EQ(child->ParticleCount(), 7);
    EXPECT_TRUE(parent->IsAlive());
    RunSeconds(0.2);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateAndLeavesTheGamesRandomNumbersAlone) {
    const auto system = Spawn<ParticleSystem>();
    system->looping = true;
    system->rate = 10;
    system->lifetime = {100};
    // A copy of the shared generator: its next bits match the original's as long as the system
    // drew none from it.
    RandomSource before = Random::Shared();
    RunSeconds(3.05);
    EXPECT_EQ(system->ParticleCount(), 30);
    EXPECT_EQ(Random::Shared().Bits(), before.Bits());

    system->Owner().SetActive(false);
    system->Owner().SetActive(true);
    EXPECT_EQ(system->ParticleCount(), 0) << "a pooled effect starts afresh";
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, DrivenByHandItFallsByThatTimeAlone) {
    const auto system = Spawn<ParticleSystem>();
    system->speed = system->size = {0};
    system->lifetime = {5};
    Physics::SetGravity({0, -4, 0});
    system->gravityModifier = 0.5f;
    system->Emit(1);
    // Gravity of 4 at half strength for one second gives a fall of 4 * 0.5 / 2 = 1. If the second
    // that follows counted too, it would be 4.
    system->Simulate(1);
    RunSeconds(1);
    EXPECT_NEAR(system->WorldBounds().Min().y, -1, 0.06f);
}

}  // namespace
