#pragma once

#include "framework/events/IQvGameEvent.h"

namespace Quorvane::Internal {

/// A channel that code subscribes to directly. Unlike `IQvGameEvent`, it calls the first subscriber first.
template <class... Args>
class MulticastChannel : public Asset {
public:
    Event<Args...> Action;

    void Raise(Args... args) { Action.Raise(args...); }
};

template <class T>
using QvGameEventT = MulticastChannel<T>;
template <class T0, class T1, class T2>
using QvGameEventT0T1T2 = MulticastChannel<T0, T1, T2>;

namespace SOEvent {

/// Stays subscribed to a `MulticastChannel` while it is enabled.
template <class... Args>
class MulticastListener : public IQvGameEventListener {
public:
    Ref<MulticastChannel<Args...>> gameEvent;
    Event<Args...> Action;

    void ActionCalled(Args... args) { Action.Raise(args...); }

private:
    void OnEnable() override {
        if (gameEvent) gameEvent->Action.Subscribe(this, &MulticastListener::ActionCalled);
    }
    void OnDisable() override {
        if (gameEvent) gameEvent->Action.Unsubscribe(this, &MulticastListener::ActionCalled);
    }
};

template <class T>
using QvGameEventListenerT = MulticastListener<T>;
template <class T0, class T1>
using QvGameEventListenerT0T1 = MulticastListener<T0, T1>;
template <class T0, class T1, class T2>
using QvGameEventListenerT0T1T2 = MulticastListener<T0, T1, T2>;

}  // namespace SOEvent
}  // namespace Quorvane::Internal

template <class T0, class T1>
using QvGameEventT0T1 = Quorvane::Internal::MulticastChannel<T0, T1>;
