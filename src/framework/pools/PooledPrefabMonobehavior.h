#pragma once

#include <vector>

#include "framework/components/QvMonoBehaviour.h"
#include "framework/pools/ObjectPool.h"

/// The root of a template whose instances are reused. The template holds the link to its pool, so whoever has the
/// template can spawn from it.
class PooledPrefabMonobehavior : public Quorvane::Internal::PrefabMonoBehavior {
public:
    int prepoolTotal = 0;             ///< instances made in advance
    int frameBetweenSpawn = 0;        ///< frames between two of those; 0 makes them all at once
    int numOfInstanceWithNoWait = 0;  ///< this many, and two more, come before the first wait
    Ref<ObjectPool> poolInstanceForPrefab;

    // On the template.

    /// Does nothing when the template has a pool already.
    void InitPool(Ref<Object> allPoolParent);

    /// Takes the placements of `ObjectPool::GetObject`. Throws before `InitPool`, or when the instance is no `T`.
    template <class T, class... Placement>
    Ref<T> GetPooledInstance(const Placement&... placement) {
        return &dynamic_cast<T&>(*poolInstanceForPrefab->GetObject(placement...));
    }

    void DespawnAll();
    std::vector<Ref<PooledPrefabMonobehavior>> GetAllObjects() const;

    // On an instance.

    Ref<ObjectPool> Pool() const { return pool; }
    void SetPool(Ref<ObjectPool> owningPool) { pool = owningPool; }
    /// Harmless when it is free already. With no pool, it is destroyed.
    void ReturnToPool();

    /// Runs before the instance is placed.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    Ref<ObjectPool> pool;
};
