#pragma once

#include <vector>

#include "engine/scene/Object.h"

class PooledPrefabMonobehavior;

/// The instances of one template. The free ones wait under it, inactive.
class ObjectPool : public Component {
public:
    using Instance = Ref<PooledPrefabMonobehavior>;

    Instance prefab;
    std::vector<Instance> availableObjects;  ///< the last is handed out first
    std::vector<Instance> allObjects;

    /// A new pool, which lives as long as `poolParent`, or for good with none.
    static Ref<ObjectPool> GetPool(Instance prefab, Ref<Object> poolParent);

    Instance GetObject();
    Instance GetObject(Ref<Object> parent, bool worldPositionStay);
    Instance GetObject(Vec3 position);
    Instance GetObject(const Quat& rotation);
    Instance GetObject(Vec3 position, const Quat& rotation);

    void AddObject(Instance obj);
    /// Adds a free instance, left as active as the template is.
    void DOInstantiate();

    int allObjectCount() const { return static_cast<int>(allObjects.size()); }
    /// Instances that were moved into a scene die with it.
    void ForgetDestroyed();

private:
    bool IsFree(const Instance& instance) const;
    Instance Create();
};
