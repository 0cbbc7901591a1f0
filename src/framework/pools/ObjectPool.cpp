/*
 * Reuses the instances of one template: spawning takes a waiting instance where it can and makes a
 * new one only when none is left. An instance is listed in `allObjects` from its creation, while
 * `availableObjects` holds just the free ones, to which `AddObject` returns it. Destroyed
 * instances leave empty references behind, which `GetObject` skips and `ForgetDestroyed` removes.
 */
#include "framework/pools/ObjectPool.h"

#include "engine/ui/Frame.h"
#include "framework/pools/PooledPrefabMonobehavior.h"

namespace {

/// A piece of interface keeps its place among its anchors; anything else keeps its place in the world.
void MoveUnder(Object& object, Ref<Object> parent) {
    object.SetParent(parent, object.Get<Ui::Frame>() ? Keep::Local : Keep::World);
}

}  // namespace

Ref<ObjectPool> ObjectPool::GetPool(Instance prefab, Ref<Object> poolParent) {
    const Ref<Object> object = Object::Create(prefab->Owner().name + " Pool");
    // The frame must be there before `MoveUnder`, which looks for it to choose which place to
    // keep.
    if (poolParent && poolParent->Get<Ui::Frame>()) object->Add<Ui::Frame>();
    object->KeepAcrossScenes();
    const Ref<ObjectPool> pool = object->Add<ObjectPool>();
    pool->prefab = prefab;
    MoveUnder(*object, poolParent);
    return pool;
}

ObjectPool::Instance ObjectPool::GetObject() {
    Instance instance;
    while (!instance && !availableObjects.empty()) {
        instance = availableObjects.back();
        availableObjects.pop_back();
    }
    if (instance) {
        instance->Owner().SetActive(true);
    } else {
        instance = Create();
    }
    instance->OnSpawned();
    return instance;
}

ObjectPool::Instance ObjectPool::GetObject(Ref<Object> parent, bool worldPositionStay) {
    Instance instance = GetObject();
    instance->Owner().SetParent(parent, worldPositionStay ? Keep::World : Keep::Local);
    return instance;
}

ObjectPool::Instance ObjectPool::GetObject(Vec3 position) {
    Instance instance = GetObject();
    instance->Owner().SetPosition(position);
    return instance;
}

ObjectPool::Instance ObjectPool::GetObject(const Quat& rotation) {
    Instance instance = GetObject();
    instance->Owner().SetRotation(rotation);
    return instance;
}

ObjectPool::Instance ObjectPool::GetObject(Vec3 position, const Quat& rotation) {
    Instance instance = GetObject(position);
    instance->Owner().SetRotation(rotation);
    return instance;
}

void ObjectPool::AddObject(Instance obj) {
    // A second entry would let two callers be handed the same instance.
    if (IsFree(obj)) return;
    obj->Owner().SetActive(false);
    // An instance may return itself as it is disabled.
    if (IsFree(obj)) return;
    MoveUnder(obj->Owner(), Owner());
    obj->OnDespawned();
    availableObjects.push_back(obj);
}

// The instance is free from the start, and neither the spawn hook nor the despawn hook runs for it
// here.
void ObjectPool::DOInstantiate() { availableObjects.push_back(Create()); }

void ObjectPool::ForgetDestroyed() {
    std::erase(allObjects, Instance());
    std::erase(availableObjects, Instance());
}

bool ObjectPool::IsFree(const Instance& instance) const {
    return std::ranges::find(availableObjects, instance) != availableObjects.end();
}

ObjectPool::Instance ObjectPool::Create() {
    Instance instance = Instantiate(prefab, Owner());
    // This link is what later lets `ReturnToPool` bring the instance back instead of destroying
    // it.
    instance->SetPool(this);
    allObjects.push_back(instance);
    return instance;
}
