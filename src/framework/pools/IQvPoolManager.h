#pragma once

#include "engine/scene/Object.h"

namespace Quorvane::Internal {

/// The home of a game's pools. It outlives scenes, at the world's origin.
class IQvPoolManager : public Component {
public:
    virtual void DespawnAll() {}
    virtual void Despawn(Ref<Object> /*instance*/) {}

protected:
    void OnWake() override;
};

/// Calls the pooled instances home before the scene they stand in goes away.
class QvPoolManagerEventHandler : public Component {
public:
    Ref<IQvPoolManager> iQvPoolManager;

    void DespawnAll() { iQvPoolManager->DespawnAll(); }
    void MainSceneWillBeReloaded() { DespawnAll(); }

private:
    void OnWake() override;
};

}  // namespace Quorvane::Internal
