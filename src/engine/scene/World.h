#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

/// Owns the scene objects and calls their hooks. Only the engine and its hosts use it.
class World {
public:
    static void StartNewComponents();
    static void TickStep();
    static void TickFrame();
    static void TickLate();
    static void DestroyDoomed();

    static void BroadcastFocus(bool focused);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    /// Destroys the roots that are not kept, at once.
    static void UnloadScene();
    /// Runs `build` with every new root asleep, then wakes them together.
    static void BuildScene(const std::function<void()>& build);
    static void DestroyLiveObjects();
    /// Frees the templates and assets as well.
    static void Reset();

    /// The roots of the live objects, in order.
    static const std::vector<Object*>& Roots();
    /// Live objects, active or not; templates don't count.
    static int ObjectCount();

    static Object& Copy(const Object& original, Object* parent);
    /// Brings the tree's activity up to date with its flags, and calls the hooks that follow from it.
    static void RefreshActivity(Object& object);
    static void Doom(Entity& entity);

private:
    friend class Object;
    friend class Component;
    struct TickList;

    static Object& Allocate(Detail::EntityId id);
    static void Link(Object& object, Object* parent);
    static void Unlink(Object& object);
    static std::vector<Object*>& SiblingsOf(const Object& object);
    static void NotifyHierarchyChanged(Object& object);

    static bool MayBeActive(const Object& object);
    static void Propagate(Object& object, bool parentActive, std::vector<Component*>& changed);
    static void Refresh(std::vector<Component*>& components);
    static void Refresh(Component& component);
    static void Enlist(Component& component);
    static void Tick(TickList& list, void (Component::*hook)());
    static void Broadcast(const std::function<void(Component&)>& call);

    static void DestroyTogether(const std::vector<Ref<Entity>>& batch);
    static void Retire(Component& component);
    static void Free(Object& object);
    static Object& CopyTree(const Object& original);

    static TickList stepList, frameList, lateList;
};
