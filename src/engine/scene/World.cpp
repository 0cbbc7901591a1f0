/*
 * Owns the objects and drives their components through waking, starting, ticking and destruction.
 * A change of activity first settles the flags of a whole tree, and only then does `Refresh` call
 * hooks. A component that begins to run waits in `waitingToStart`, then moves to the tick lists it
 * takes part in. Destruction is deferred: `Doom` queues, and `DestroyDoomed` runs the farewell
 * hooks before it frees. Hooks may change nearly anything, so the lists hold handles and the loops
 * work on batches taken out beforehand.
 */
#include "engine/scene/World.h"

#include "engine/core/EntityTable.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryUse.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Routines.h"

using Detail::EntityTable;

namespace {

// The order is a snapshot from the time of listing, so sorting never touches the component, which
// may be gone by then.
struct Listed {
    Ref<Component> component;
    int order;
};

// Each object's `storeIndex` is its position here. `Allocate` sets it and `Free` mends it, so the
// order of this list means nothing.
std::vector<std::unique_ptr<Object>> store;
std::vector<Object*> liveRoots;
std::vector<Object*> templateRoots;
std::vector<Listed> waitingToStart;
std::vector<Ref<Entity>> doomedEntities;
bool buildingScene = false;

// Stable, so components of equal order keep the order in which they were listed.
void SortByOrder(std::vector<Listed>& list) {
    if (!std::ranges::is_sorted(list, {}, &Listed::order)) std::ranges::stable_sort(list, {}, &Listed::order);
}

int CountTree(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects) count += 1 + CountTree(object->ChildrenInPlace());
    return count;
}

/// What a deep copy takes: everything but what has been destroyed and only waits for the end of the frame.
template <class Visit>
void ForEachCopied(const Object& object, Visit& visit) {
    // The starting object is visited even if doomed; only its components and descendants are
    // filtered. `CopyTree` skips by the same rule, so each entity it copies has a reserved slot.
    visit(object);
    for (const auto& component : object.ComponentsInPlace()) {
        if (!component->IsDoomed()) visit(*component);
    }
    for (const Object* child : object.ChildrenInPlace()) {
        if (!child->IsDoomed()) ForEachCopied(*child, visit);
    }
}

/// While it lives, copies of handles into the tree point at slots reserved for the tree's copy.
class DeepCopyScope {
public:
    // All slots are reserved before the first copy is made, so a handle copied early can already
    // point at a child that is copied last.
    explicit DeepCopyScope(const Object& root) : original(root) {
        auto reserve = [](const Entity& entity) { EntityTable::Redirect(entity, EntityTable::Reserve()); };
        ForEachCopied(original, reserve);
        Detail::deepCopying = true;
    }
    DeepCopyScope(const DeepCopyScope&) = delete;
    ~DeepCopyScope() {
        Detail::deepCopying = false;
        auto forget = [](const Entity& entity) { EntityTable::Redirect(entity, {}); };
        // This has to meet the same entities as the constructor's walk, or a redirection would
        // outlive the copy.
        ForEachCopied(original, forget);
    }

private:
    const Object& original;
};

}  // namespace

struct World::TickList {
    // This list's bit in a component's `listedTicks` and `idleTicks`.
    Component::Tick tick;
    std::vector<Listed> members;
    std::vector<Listed> joining;  ///< kept apart, so that a tick never grows the list it walks
};

World::TickList World::stepList{Component::StepTick}, World::frameList{Component::FrameTick},
    World::lateList{Component::LateTick};

const std::vector<Object*>& World::Roots() { return liveRoots; }
int World::ObjectCount() { return CountTree(liveRoots); }

// Hierarchy

Object& World::Allocate(Detail::EntityId id) {
    Object& object = *store.emplace_back(std::make_unique<Object>());
    object.storeIndex = store.size() - 1;
    MemoryUse::Add(MemoryUse::Owner::Objects, MemoryUse::BlockBytes(&object));
    EntityTable::Attach(object, id);
    return object;
}

std::vector<Object*>& World::SiblingsOf(const Object& object) {
    // The parent decides first; `isTemplate` matters only for a root.
    return object.parent ? object.parent->children : object.isTemplate ? templateRoots : liveRoots;
}

void World::Link(Object& object, Object* parent) {
    // Set before `SiblingsOf` is asked, since that picks the list by parent. `Unlink` goes the
    // other way round: it erases first and clears the parent after.
    object.parent = parent;
    SiblingsOf(object).push_back(&object);
}

void World::Unlink(Object& object) {
    std::erase(SiblingsOf(object), &object);
    object.parent = nullptr;
}

void World::NotifyHierarchyChanged(Object& object) {
    for (const auto& component : object.components) component->OnHierarchyChanged();
    for (Object* child : object.children) NotifyHierarchyChanged(*child);
}

// Copying

Object& World::Copy(const Object& original, Object* parent) {
    Object* copy = nullptr;
    {
        const DeepCopyScope scope(original);
        copy = &CopyTree(original);
    }
    // Linked once the tree is complete. No hook is called for the copy here; that takes a
    // `RefreshActivity`.
    Link(*copy, parent);
    return *copy;
}

Object& World::CopyTree(const Object& original) {
    // Takes the slot reserved by `DeepCopyScope`, so this works only while such a scope lives.
    // `active` is not among the copied fields, because it follows from `activeSelf` and the
    // parent.
    Object& copy = Allocate(EntityTable::RedirectionOf(original));
    copy.name = original.name;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;

    copy.components.reserve(original.components.size());
    for (const auto& component : original.components) {
        if (component->IsDoomed()) continue;
        Component& added = *copy.components.emplace_back(component->copier(*component));
        MemoryUse::Add(MemoryUse::Owner::Objects, MemoryUse::BlockBytes(&added));
        added.owner = &copy;
        EntityTable::Attach(added, EntityTable::RedirectionOf(*component));
    }
    for (const Object* child : original.children) {
        if (!child->IsDoomed()) Link(CopyTree(*child), &copy);
    }
    return copy;
}

// Activity

bool World::MayBeActive(const Object& object) {
    if (object.parent) return object.parent->active;
    // A template root is never active, which keeps its whole tree asleep. During a build, a root
    // that is already active stays so, while a new one has to wait for `BuildScene`.
    return !object.isTemplate && (object.active || !buildingScene);
}

// All flags in the tree are settled before the first hook, so no hook sees a half-switched tree.
// The raw pointers last through the hooks because destroying only queues.
void World::RefreshActivity(Object& object) {
    std::vector<Component*> changed;
    Propagate(object, MayBeActive(object), changed);
    Refresh(changed);
}

void World::Propagate(Object& object, bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && object.activeSelf && !object.dying;
    // An unchanged object ends the descent, since its children's activity depends on it and on
    // their own flags. Switching `activeSelf` on under an inactive parent thus lists nothing.
    if (std::exchange(object.active, active) == active) return;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (Object* child : object.children) Propagate(*child, active, changed);
}

void World::Refresh(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return component->ExecutionOrder(); };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (Component* component : components) Refresh(*component);
}

// Brings `awake` and `running` in line with the flags and calls the hooks for what changed. It may
// be re-entered from its own hooks, so each state is stored before its hook is called.
void World::Refresh(Component& component) {
    // Any hook may switch anything, so each question is asked again after the hook before it.
    Component::State& state = component.state;
    const auto isActive = [&] { return component.owner->active && !state.retired; };

    // `awake` is never cleared here, so `OnWake` runs once, the first time the component is
    // active, even if it is not enabled.
    if (isActive() && !std::exchange(state.awake, true)) {
        state.waking = true;
        Log::Guard([&] { component.OnWake(); });
        state.waking = false;
    }
    // A refresh set off from inside `OnWake` stops here. The outer call then reads the flags as
    // `OnWake` left them, so `OnEnable` can't come before waking has finished.
    if (state.waking) return;

    const bool shouldRun = isActive() && component.enabled;
    // If `OnEnable` switches the component off again, the nested call finds `running` true and
    // calls `OnDisable`, rather than enabling twice.
    if (std::exchange(state.running, shouldRun) != shouldRun) {
        if (shouldRun) Enlist(component);
        Log::Guard([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
    }
    // Depends on activity and not on `enabled`: a disabled component on an active object keeps its
    // routines.
    if (!isActive()) Routines::StopAllOf(component);
}

// Ticks

void World::Enlist(Component& component) {
    Component::State& state = component.state;
    const Listed entry{component, component.ExecutionOrder()};
    // Switching off and on before the start queues a second entry. `StartNewComponents` skips it,
    // because `started` is set by then.
    if (!state.started) return waitingToStart.push_back(entry);
    for (TickList* list : {&stepList, &frameList, &lateList}) {
        // The bit stays set until `Tick` drops the entry, so a component switched off and on
        // between two ticks is not listed twice.
        if ((state.listedTicks | state.idleTicks) & list->tick) continue;
        state.listedTicks |= list->tick;
        list->joining.push_back(entry);
    }
}

void World::StartNewComponents() {
    while (!waitingToStart.empty()) {
        // `OnStart` may enable more components. They land in the emptied queue and are started by
        // the next pass, so order holds within a batch and not across batches.
        std::vector<Listed> batch = std::exchange(waitingToStart, {});
        SortByOrder(batch);
        for (const Listed& entry : batch) {
            Component* component = entry.component.Get();
            // An entry that isn't running is dropped without being marked as started; `Refresh`
            // queues it anew when it runs again.
            if (!component || !component->state.running || std::exchange(component->state.started, true)) continue;
            Enlist(*component);
            Log::Guard([&] { component->OnStart(); });
        }
    }
}

void World::Tick(TickList& list, void (Component::*hook)()) {
    // Comes before the merge below, so a component started here gets its first tick in this same
    // call.
    StartNewComponents();
    if (!list.joining.empty()) {
        list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
        list.joining.clear();
        SortByOrder(list.members);
    }

    // Compacts the list while walking it: if B of A, B, C has stopped, A stays at 0, C moves to 1
    // and the list shrinks to 2.
    std::size_t staying = 0;
    for (Listed& entry : list.members) {
        Component* component = entry.component.Get();
        if (!component) continue;
        if (component->state.running) Log::Guard([&] { (component->*hook)(); });
        // Asked again after the hook, which may have switched the component off or made it idle
        // for this tick.
        if (component->state.running && !(component->state.idleTicks & list.tick)) {
            list.members[staying++] = entry;
        } else {
            // With the bit cleared, `Enlist` can list the component again when it next starts to
            // run.
            component->state.listedTicks &= static_cast<std::uint8_t>(~list.tick);
        }
    }
    list.members.resize(staying);
}

void World::TickStep() { Tick(stepList, &Component::OnStep); }
void World::TickFrame() { Tick(frameList, &Component::OnFrame); }
void World::TickLate() { Tick(lateList, &Component::OnLate); }

void World::Broadcast(const std::function<void(Component&)>& call) {
    // A snapshot: what a call creates is not reached by this broadcast.
    std::vector<Component*> everyone = Object::CollectInScene([](const Component&) { return true; }, Search::Active);
    std::ranges::stable_sort(everyone, {}, [](const Component* component) { return component->ExecutionOrder(); });
    for (Component* component : everyone) {
        // An active component may not have woken yet, for instance while an earlier one in its
        // batch is still waking.
        if (component->state.awake) Log::Guard([&] { call(*component); });
    }
}

void World::BroadcastFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnFocus(focused); });
}

void World::BroadcastPause(bool paused) {
    Broadcast([=](Component& component) { component.OnPause(paused); });
}

void World::BroadcastQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

// Destruction

void World::Doom(Entity& entity) {
    // The flag keeps an entity from being queued twice.
    if (!std::exchange(entity.doomed, true)) doomedEntities.emplace_back(entity);
}

// Hooks may doom more entities. Those go into the emptied queue and form the next batch, until
// none are left.
void World::DestroyDoomed() {
    while (!doomedEntities.empty()) DestroyTogether(std::exchange(doomedEntities, {}));
}

void World::DestroyTogether(const std::vector<Ref<Entity>>& batch) {
    // Every hook of the batch runs before any of it is freed.
    for (const Ref<Entity>& entity : batch) {
        if (const Ref<Object> object = entity.As<Object>()) {
            // Makes `Propagate` treat the object as inactive whatever `activeSelf` says, so its
            // running components get `OnDisable` before any `OnDestroy` below.
            object->dying = true;
            RefreshActivity(*object);
        }
    }
    for (const Ref<Entity>& entity : batch) {
        if (const Ref<Object> object = entity.As<Object>()) {
            for (const Ref<Component>& component : object->GetAllInChildren<Component>(Search::All)) {
                // The list was taken before these hooks ran. A component whose object a hook has
                // moved out of the tree won't be freed with it, so it must not be retired.
                if (component->Owner().IsWithin(*object)) Retire(*component);
            }
        } else if (const Ref<Component> component = entity.As<Component>()) {
            Retire(*component);
        }
    }
    for (const Ref<Entity>& entity : batch) {
        // If a parent and its child are both in the batch and the parent comes first, `Free` has
        // detached the child's handle by the time its turn comes, and it is passed over.
        if (const Ref<Object> object = entity.As<Object>()) {
            Unlink(*object);
            Free(*object);
        } else if (Component* component = entity.As<Component>().Get()) {
            auto& siblings = component->owner->components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Held until the end of the block, so the component is destroyed after it has left its
            // owner's list and its size has been counted.
            const std::unique_ptr<Component> freed = std::move(*place);
            siblings.erase(place);
            MemoryUse::Add(MemoryUse::Owner::Objects, -MemoryUse::BlockBytes(component));
        } else if (const Ref<Asset> asset = entity.As<Asset>()) {
            Assets::Free(*asset);
        }
    }
}

void World::Retire(Component& component) {
    // A component may be reached twice, by itself and through its object; the second time does
    // nothing.
    if (std::exchange(component.state.retired, true)) return;
    Refresh(component);
    // Only a component that has woken hears of its end. `Refresh` has already called `OnDisable`
    // if it was running.
    if (component.state.awake) Log::Guard([&] { component.OnDestroy(); });
}

void World::Free(Object& object) {
    for (Object* child : std::exchange(object.children, {})) Free(*child);
    // Handles go dead first: no destructor finds a half-freed neighbour through one.
    for (const auto& component : object.components) EntityTable::Detach(*component);
    EntityTable::Detach(object);
    for (const auto& component : object.components) {
        MemoryUse::Add(MemoryUse::Owner::Objects, -MemoryUse::BlockBytes(component.get()));
    }
    MemoryUse::Add(MemoryUse::Owner::Objects, -MemoryUse::BlockBytes(&object));

    // Removal by moving the last object into the gap: freeing index 1 of 5 puts object 4 at index
    // 1, updates its `storeIndex` and leaves 4. If the freed object is itself last, `back()` is
    // now null and is just popped. `freed` lets go at the end, when the store is consistent again.
    const std::unique_ptr<Object> freed = std::exchange(store[object.storeIndex], nullptr);
    if (store.back()) {
        store.back()->storeIndex = object.storeIndex;
        store[object.storeIndex] = std::move(store.back());
    }
    store.pop_back();
}

// Scenes

void World::UnloadScene() {
    // A destroy hook may leave new objects behind, and those belong to the old scene too.
    const auto goes = [](const Object* root) { return !root->kept; };
    while (std::ranges::any_of(liveRoots, goes)) {
        for (Object* root : liveRoots) {
            // `Doom` only queues, so `liveRoots` doesn't change under this loop.
            if (goes(root)) Doom(*root);
        }
        DestroyDoomed();
    }
}

void World::BuildScene(const std::function<void()>& build) {
    buildingScene = true;
    Log::Guard(build);
    buildingScene = false;

    std::vector<Component*> woken;
    // Every root is switched on before any hook runs, so `OnWake` finds the other roots active,
    // and execution order holds across the whole scene. A kept root that was already active adds
    // nothing.
    for (Object* root : liveRoots) Propagate(*root, true, woken);
    Refresh(woken);
}

// Takes kept roots too, unlike `UnloadScene`, and repeats for any that hooks leave behind.
void World::DestroyLiveObjects() {
    while (!liveRoots.empty()) {
        for (Object* root : liveRoots) Doom(*root);
        DestroyDoomed();
    }
}

// Does not doom live roots; `DestroyLiveObjects` does that.
void World::Reset() {
    for (Object* root : templateRoots) Doom(*root);
    DestroyDoomed();
    Assets::FreeAll();
    doomedEntities.clear();
    waitingToStart.clear();
    // Empties both halves of each list but keeps its bit.
    for (TickList* list : {&stepList, &frameList, &lateList}) *list = {list->tick};
}
