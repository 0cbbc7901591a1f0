/*
 * Sends a sound or particle effect back to its pool by polling: enabling it starts a routine that
 * waits `firstCheck` frames, then looks every 4 frames until playing has ended, and disabling it
 * stops the routine.
 */
#include "framework/pools/PooledEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

void SelfReturningInstance::OnEnable() { check = StartRoutine(ReturnWhenDone()); }
void SelfReturningInstance::OnDisable() { check.Stop(); }

Routine SelfReturningInstance::ReturnWhenDone() {
    constexpr int FramesBetweenChecks = 4;
    co_await WaitFrames(firstCheck);
    while (IsPlaying()) co_await WaitFrames(FramesBetweenChecks);
    ReturnToPool();
}

bool QvAudioSource::IsPlaying() const { return audioSource->IsPlaying(); }
bool QvParticleSystem::IsPlaying() const { return particleSystem->IsAlive(); }
