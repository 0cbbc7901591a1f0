#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class Collider;
class Object;
struct Collision;
enum class Keep;

/// A piece of behaviour on a scene object.
///
/// Every component can be copied by its plain copy constructor: that is all `Instantiate` needs. The constructor runs
/// before the component has an object or a handle, so set-up belongs in `OnWake`.
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an active object.
    bool IsRunning() const { return state.running; }

    /// Runs the routine up to its first wait, inside this call. It ends with the component, or when its object is
    /// deactivated; on an inactive object it doesn't start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Component() = default;
    Component(const Component& other) : Entity(other), enabled(other.enabled), copier(other.copier) {}

    /// From now on `OnMoved` is called.
    void WatchMoves();

private:
    friend class Object;
    friend class World;
    friend class Hooks;
    friend class Routines;
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    // The hooks are private so that no override calls these empty ones. An override may be protected or public.

    /// Lower goes first, in waking and in every tick.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first tick.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnStep() { state.idleTicks |= StepTick; }
    virtual void OnFrame() { state.idleTicks |= FrameTick; }
    /// After the frame's routines, tweens and animators.
    virtual void OnLate() { state.idleTicks |= LateTick; }
    virtual void OnDisable() {}
    /// Only if it has woken. Whatever is destroyed along with it can still be read.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // For the engine's own components, which must not change the hierarchy from inside these.

    /// While active, the transform of `moved`, which is this object or an ancestor, was changed. See `WatchMoves`.
    virtual void OnMoved(Object& /*moved*/) {}
    /// This object or an ancestor has a new parent or a new place among its siblings.
    virtual void OnHierarchyChanged() {}
    /// This very object has a new parent.
    virtual void OnReparented(Keep /*keep*/) {}
    virtual void OnLayerChanged() {}

    enum Tick : std::uint8_t { StepTick = 1, FrameTick = 2, LateTick = 4 };

    struct State {
        bool awake = false, waking = false, running = false, started = false, retired = false;
        bool watchesMoves = false, hasRoutines = false;
        std::uint8_t idleTicks = 0;    ///< ticks it turned out not to override, and is no longer given
        std::uint8_t listedTicks = 0;  ///< ticks whose list it stands in
    };

    Object* owner = nullptr;
    bool enabled = true;
    Copier copier = nullptr;
    State state;
};

/// The physics world's door to the contact hooks.
class Hooks {
public:
    static void TriggerEnter(Component& to, Collider& other) { to.OnTriggerEnter(other); }
    static void TriggerExit(Component& to, Collider& other) { to.OnTriggerExit(other); }
    static void CollisionEnter(Component& to, const Collision& collision) { to.OnCollisionEnter(collision); }
    static void CollisionStay(Component& to, const Collision& collision) { to.OnCollisionStay(collision); }
    static void CollisionExit(Component& to, const Collision& collision) { to.OnCollisionExit(collision); }
};

/// The execution order of the engine's own components, which are ready before any behaviour wakes.
inline constexpr int EngineOrder = -1000;
