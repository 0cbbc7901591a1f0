/*
 * Gives a template its pool, fills that pool ahead of use, and sends instances home again.
 * `InitPool` must come before `DespawnAll` and `GetAllObjects`, which go straight through
 * `poolInstanceForPrefab`. An instance finds its way back through its own `pool` link.
 */
#include "framework/pools/PooledPrefabMonobehavior.h"

#include "engine/scene/Scenes.h"

namespace {

/// Holds every instance until the last is made, or the pool would hand out the same one again.
Routine Prepool(Ref<PooledPrefabMonobehavior> prefab, Ref<ObjectPool> pool) {
    std::vector<ObjectPool::Instance> taken;
    for (int made = 0; pool && made < prefab->prepoolTotal; ++made) {
        taken.push_back(pool->GetObject());
        // With `numOfInstanceWithNoWait` at 3, `made` first exceeds it at 4, so five instances are
        // taken before the first wait.
        if (made > prefab->numOfInstanceWithNoWait) co_await WaitFrames(prefab->frameBetweenSpawn);
    }
    for (const ObjectPool::Instance& instance : taken) {
        // An instance may have been destroyed during the waits.
        if (instance) instance->ReturnToPool();
    }
}

}  // namespace

void PooledPrefabMonobehavior::InitPool(Ref<Object> allPoolParent) {
    if (poolInstanceForPrefab) return;

    poolInstanceForPrefab = ObjectPool::GetPool(this, allPoolParent);
    StartGlobalRoutine(Prepool(this, poolInstanceForPrefab));
    Scenes::sceneUnloaded.Subscribe(poolInstanceForPrefab, &ObjectPool::ForgetDestroyed);
}

void PooledPrefabMonobehavior::DespawnAll() {
    // The loop dereferences each entry, so the empty ones must go first.
    poolInstanceForPrefab->ForgetDestroyed();
    for (const ObjectPool::Instance& instance : GetAllObjects()) {
        if (instance->Owner().IsActive()) instance->ReturnToPool();
    }
}

std::vector<Ref<PooledPrefabMonobehavior>> PooledPrefabMonobehavior::GetAllObjects() const {
    return poolInstanceForPrefab->allObjects;
}

void PooledPrefabMonobehavior::ReturnToPool() {
    if (pool) {
        pool->AddObject(this);
    } else {
        Destroy(Owner());
    }
}
