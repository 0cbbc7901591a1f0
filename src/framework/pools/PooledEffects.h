#pragma once

#include "framework/pools/PooledPrefabMonobehavior.h"

class AudioSource;
class ParticleSystem;

/// A pooled instance that returns itself once it has played out.
class SelfReturningInstance : public PooledPrefabMonobehavior {
protected:
    explicit SelfReturningInstance(int framesBeforeFirstCheck) : firstCheck(framesBeforeFirstCheck) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    virtual bool IsPlaying() const = 0;
    Routine ReturnWhenDone();

    int firstCheck;
    RoutineHandle check;
};

/// A pooled sound.
class QvAudioSource : public SelfReturningInstance {
public:
    Ref<AudioSource> audioSource;

    QvAudioSource() : SelfReturningInstance(4) {}

private:
    bool IsPlaying() const override;
};

/// A pooled particle effect.
class QvParticleSystem : public SelfReturningInstance {
public:
    Ref<ParticleSystem> particleSystem;

    QvParticleSystem() : SelfReturningInstance(8) {}

private:
    bool IsPlaying() const override;
};

/// Marks the picture of a pooled effect.
class QvIMages : public Component {};
