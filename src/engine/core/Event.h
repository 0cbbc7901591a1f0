#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"

/// Names one subscription, for those made with a lambda.
enum class Subscription : std::uint64_t { None };

namespace Detail {

/// Tells the same function or member function from any other, so that it can be unsubscribed.
struct CallbackKey {
    std::array<unsigned char, 16> bytes{};

    template <class Pointer>
    static CallbackKey Of(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        CallbackKey key;
        std::memcpy(key.bytes.data(), &pointer, sizeof pointer);
        return key;
    }
    bool operator==(const CallbackKey&) const = default;
};

/// The part of `Event` that doesn't depend on the payload.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other);
    EventBase(EventBase&&) noexcept;
    EventBase& operator=(const EventBase& other);
    ~EventBase();

    void Unsubscribe(Subscription subscription);
    /// Removes every subscription of `owner`.
    void UnsubscribeAll(Ref<Entity> owner);
    /// Removes every subscription; the bindings stay.
    void UnsubscribeAll();
    /// Removes the bindings too.
    void Clear();
    /// No binding or subscription would be called.
    bool IsEmpty() const;

protected:
    /// Takes the target, which may be null, and the address of the payload.
    using Thunk = std::function<void(Entity*, const void*)>;

    Subscription Add(bool authored, Ref<Entity> target, CallbackKey key, Thunk thunk);
    void Remove(Ref<Entity> target, CallbackKey key);
    void Dispatch(const void* payload) const;

private:
    struct Listener;
    template <class Predicate>
    void RemoveIf(Predicate predicate);

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// A target given as a pointer, a reference or a handle.
template <class T>
T* AsPointer(T* target) {
    return target;
}
template <class T>
T* AsPointer(const Ref<T>& target) {
    return &*target;
}
template <class T>
requires std::is_base_of_v<Entity, T> T* AsPointer(T& target) { return &target; }

}  // namespace Detail

/// A list of callbacks, raised in the order they were added, bindings before subscriptions.
///
/// A binding is authored by content and is copied by `Instantiate`; a subscription is made at run time and is not.
/// Both allow duplicates. A raise walks a snapshot, and skips whoever has left or died since it began.
/// A callback takes the whole payload or none of it.
template <class... Args>
class Event : public Detail::EventBase {
public:
    /// `button->onClick.Bind(panel, &Panel::Close)`. With `fixed` values, the method gets those and not the payload.
    template <class Target, class Method, class... Fixed>
        requires std::is_member_function_pointer_v<Method>
    void Bind(Target&& target, Method method, Fixed... fixed) {
        auto* pointer = Detail::AsPointer(target);
        Add(true, pointer, {}, MemberThunk(pointer, method, fixed...));
    }
    /// Binds a static function, or a lambda. The lambda captures handles by value, never `this`.
    template <class Callback>
    void Bind(Callback callback) {
        Add(true, nullptr, {}, FreeThunk(std::move(callback)));
    }

    /// `Subscribe(this, &Shop::OnReady)`, or `Subscribe(this, [this] { ... })`. It ends with `owner`.
    template <class Target, class Callback>
    Subscription Subscribe(Target&& owner, Callback callback) {
        auto* pointer = Detail::AsPointer(owner);
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return Add(false, pointer, Detail::CallbackKey::Of(callback), MemberThunk(pointer, callback));
        } else {
            return Add(false, pointer, {}, FreeThunk(std::move(callback)));
        }
    }
    /// A static function, or a lambda whose captures outlive the subscription.
    template <class Callback>
    Subscription Subscribe(Callback callback) {
        Detail::CallbackKey key;
        if constexpr (std::is_pointer_v<Callback>) key = Detail::CallbackKey::Of(callback);
        return Add(false, nullptr, key, FreeThunk(std::move(callback)));
    }

    /// Removes the last such subscription, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Ref<Entity> owner, Method method) { Remove(owner, Detail::CallbackKey::Of(method)); }
    template <class... Parameters>
    void Unsubscribe(void (*function)(Parameters...)) {
        Remove(nullptr, Detail::CallbackKey::Of(function));
    }
    using EventBase::Unsubscribe;

    void Raise(Args... args) const {
        const Payload payload(args...);
        Dispatch(&payload);
    }

private:
    using Payload = std::tuple<Args&...>;

    template <class Callback, class... Leading>
    static void Call(Callback& callback, const void* payload, Leading... leading) {
        if constexpr (std::is_invocable_v<Callback&, Leading..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(callback, leading..., args...); },
                       *static_cast<const Payload*>(payload));
        } else {
            static_assert(std::is_invocable_v<Callback&, Leading...>, "the callback doesn't fit the event's payload");
            std::invoke(callback, leading...);
        }
    }

    template <class T, class Method, class... Fixed>
    static Thunk MemberThunk(T*, Method method, Fixed... fixed) {
        return [method, fixed...](Entity* target, [[maybe_unused]] const void* payload) {
            if constexpr (sizeof...(Fixed) > 0) {
                (static_cast<T*>(target)->*method)(fixed...);
            } else {
                Call(method, payload, static_cast<T*>(target));
            }
        };
    }

    template <class Callback>
    static Thunk FreeThunk(Callback callback) {
        return [callback = std::move(callback)](Entity*, const void* payload) mutable { Call(callback, payload); };
    }
};
