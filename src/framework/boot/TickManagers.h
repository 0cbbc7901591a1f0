#pragma once

#include "framework/Vocabulary.h"

namespace Quorvane::Internal {

/// Turns one of the engine's ticks into a channel that carries the game-started flag. A scene keeps one of each kind.
template <class T>
class TickManager : public Component {
public:
    static inline Ref<T> instance;

    Ref<GlobalBool> gameIsStarted;

protected:
    void Tick(QvGameEventBool& channel) const {
        if (isAwake) channel.Raise(gameIsStarted->value);
    }

private:
    void OnWake() override {
        if (instance) {
            Destroy(Owner());
            return;
        }
        instance = static_cast<T*>(this);
        isAwake = true;
        gameIsStarted->value = false;
    }

    bool isAwake = false;
};

class UpdateManager : public TickManager<UpdateManager> {
public:
    Ref<UpdateBoolEvent> OnUpdate;

private:
    void OnFrame() override { Tick(*OnUpdate); }
};

class FixedUpdateManager : public TickManager<FixedUpdateManager> {
public:
    Ref<FixedUpdateBoolEvent> OnFixedUpdate;

private:
    void OnStep() override { Tick(*OnFixedUpdate); }
};

class LateUpdateManager : public TickManager<LateUpdateManager> {
public:
    Ref<LateUpdateBoolEvent> OnLateUpdateManager;

private:
    void OnLate() override { Tick(*OnLateUpdateManager); }
};

}  // namespace Quorvane::Internal
