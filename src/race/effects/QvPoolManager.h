#pragma once

#include "framework/pools/IQvPoolManager.h"

namespace Quorvane::Tarnhollow {

/// Spawns the race's effects and pickups.
// TODO: the pools. Until they exist nothing is spawned.
class QvPoolManager : public Internal::IQvPoolManager {
public:
    static Ref<QvPoolManager> instance() { return _instance; }

    void SpawnKeyCollectable(Ref<Object> /*parent*/, Vec3 /*position*/) {}
    void SpawnDrawingBoard(Ref<Object> /*parent*/, Vec3 /*position*/) {}

private:
    static inline Ref<QvPoolManager> _instance;
};

}  // namespace Quorvane::Tarnhollow
