#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

class Entity;

namespace Detail {

/// An entity's place in the table of all entities. A slot is reused, its generation never.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    auto operator<=>(const EntityId&) const = default;
};

struct EntitySlot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t copy = 0;  ///< during a deep copy, the slot of this entity's copy
};

extern constinit EntitySlot* entitySlots;
extern constinit thread_local bool deepCopying;

inline Entity* Resolve(EntityId id) {
    const EntitySlot& slot = entitySlots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

/// The id of the copy being made of `id`'s entity, or `id` itself when that lies outside the copied tree.
EntityId Remap(EntityId id);
[[noreturn]] void ThrowEmptyRef(const char* where);

class EntityTable;

}  // namespace Detail

/// Whatever a `Ref` can point at: a scene object, a component or an asset. The engine owns them all.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    /// `Destroy` was called on it, and it goes at the end of the frame.
    bool IsDoomed() const { return doomed; }

protected:
    Entity() = default;
    Entity(const Entity&) {}

private:
    template <class>
    friend class Ref;
    friend class Detail::EntityTable;
    friend class World;

    Detail::EntityId id;
    bool doomed = false;
};

/// A weak handle. It reads as none once its target is destroyed, and using an empty one throws.
/// Copied by `Instantiate`, a handle into the copied tree points into the copy. `T` may be incomplete until it is used.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? static_cast<const Entity*>(target)->id : Detail::EntityId{}) {}
    template <class U>
        requires(!std::is_const_v<U> && std::is_convertible_v<U*, T*>)
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : id(other.id) {}

    Ref(const Ref& other) noexcept : id(Detail::deepCopying ? Detail::Remap(other.id) : other.id) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    explicit operator bool() const { return Detail::Resolve(id) != nullptr; }
    /// The target or null. Never keep the pointer past the call.
    T* Get() const { return static_cast<T*>(Detail::Resolve(id)); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]]
            Detail::ThrowEmptyRef(typeid(T).name());
        return target;
    }

    /// The same target as another type, or none when it isn't one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Detail::Resolve(id));
    }

    /// Handles are equal when they read the same, so all empty and dead ones are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Resolve() == b.Resolve(); }
    template <class U>
        requires(!std::is_same_v<U, T>)
    bool operator==(const Ref<U>& other) const { return Resolve() == other.Resolve(); }
    /// An order for map keys, which outlasts the target.
    friend bool operator<(const Ref& a, const Ref& b) { return a.id < b.id; }

    /// It was given a target, alive or not.
    bool WasSet() const { return id.slot != 0; }
    /// A number that no other entity has or will have; 0 when never set.
    std::uint64_t Key() const { return std::uint64_t{id.generation} << 32 | id.slot; }

private:
    template <class>
    friend class Ref;

    Entity* Resolve() const { return Detail::Resolve(id); }

    Detail::EntityId id;
};

template <class T>
Ref(T*) -> Ref<T>;
