/*
 * Keeps one ordered list of callbacks and runs it. Listeners are held through shared pointers, so
 * a raise under way keeps those it has yet to call, even once the list has dropped them. Removal
 * marks a listener before erasing it, and dispatch tests that mark and the target's life just
 * before the call.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Detail {

struct EventBase::Listener {
    Subscription id;
    bool authored;
    Ref<Entity> target;
    CallbackKey key;
    Thunk thunk;
    bool left = false;

    // A listener that was given no target listens until it is removed; one that was given a target
    // stops once the handle reads as none.
    bool IsListening() const { return !left && (target || !target.WasSet()); }
};

EventBase::EventBase(const EventBase& other) { *this = other; }
EventBase::EventBase(EventBase&&) noexcept = default;
EventBase::~EventBase() = default;

EventBase& EventBase::operator=(const EventBase& other) {
    // Without this test, `Clear` would empty the source before it is read.
    if (this == &other) return *this;
    Clear();
    for (const auto& listener : other.listeners) {
        // A new `Listener`, not a shared one: `left` lies in it, so removal from one event would
        // silence the other.
        if (listener->authored) listeners.push_back(std::make_shared<Listener>(*listener));
    }
    return *this;
}

template <class Predicate>
void EventBase::RemoveIf(Predicate predicate) {
    // Marked first, because a raise that began earlier still holds these pointers in its snapshot
    // and goes by `left`.
    for (const auto& listener : listeners) listener->left = predicate(*listener);
    std::erase_if(listeners, [](const auto& listener) { return listener->left; });
}

Subscription EventBase::Add(bool authored, Ref<Entity> target, CallbackKey key, Thunk thunk) {
    static std::uint64_t lastId = 0;
    const Subscription id{++lastId};

    // A long-lived event would otherwise collect the subscribers of every past scene.
    RemoveIf([](const Listener& listener) { return !listener.IsListening(); });
    // With bindings A and B and a subscription S, a new binding C lands before S: A, B, C, S. A
    // subscription goes to the end.
    const auto place = authored ? std::ranges::find(listeners, false, &Listener::authored) : listeners.end();
    listeners.insert(place, std::make_shared<Listener>(Listener{id, authored, target, key, std::move(thunk)}));
    return id;
}

void EventBase::Remove(Ref<Entity> target, CallbackKey key) {
    // Searched from the back, so of two equal subscriptions the newer one goes.
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return !listener->authored && listener->key == key && listener->target.Key() == target.Key();
    });
    if (last != listeners.rend()) Unsubscribe((*last)->id);
}

void EventBase::Unsubscribe(Subscription subscription) {
    RemoveIf([&](const Listener& listener) { return listener.id == subscription; });
}

void EventBase::UnsubscribeAll(Ref<Entity> owner) {
    RemoveIf([&](const Listener& listener) { return !listener.authored && listener.target.Key() == owner.Key(); });
}

void EventBase::UnsubscribeAll() {
    RemoveIf([](const Listener& listener) { return !listener.authored; });
}

void EventBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

bool EventBase::IsEmpty() const { return std::ranges::none_of(listeners, &Listener::IsListening); }

void EventBase::Dispatch(const void* payload) const {
    // Taken by value: the callback may unsubscribe itself, and its function must outlive the call.
    const auto call = [payload](std::shared_ptr<Listener> listener) {
        if (listener->IsListening()) Log::Guard([&] { listener->thunk(listener->target.Get(), payload); });
    };
    // Most events have one listener and are raised every tick: spare them the snapshot.
    if (listeners.size() == 1) return call(listeners.front());
    for (auto& listener : std::vector(listeners)) call(std::move(listener));
}

}  // namespace Detail
