#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Assets.h"

namespace Quorvane::Internal {

/// A note for whoever wires a channel; the game never reads it.
struct TextDescription {
    std::string _description;
};

}  // namespace Quorvane::Internal

namespace Quorvane::Internal::SOEvent {

/// The base of every listener: a component that hears a channel exactly while it is enabled.
class IQvGameEventListener : public Component {};

/// The part of a channel that doesn't depend on its payload: who is listening.
class ListenerList : public Asset {
public:
    TextDescription _textDescription;

    int count() const { return static_cast<int>(eventListeners.size()); }

protected:
    using Serial = std::uint64_t;

    void Add(Ref<IQvGameEventListener> listener);
    void Remove(Ref<IQvGameEventListener> listener);

    /// A raise walks down the serials from here, so whoever registers or leaves meanwhile is not called.
    Serial WalkStart() const { return nextSerial; }
    /// The latest listener that registered before `cursor`, which moves to it; null at the end.
    IQvGameEventListener* Previous(Serial& cursor) const;

private:
    struct Registration {
        Serial serial;
        Ref<IQvGameEventListener> listener;
    };

    std::vector<Registration> eventListeners;
    Serial nextSerial = 0;
};

/// A listener that can take this payload.
template <class... Args>
class PayloadListener : public IQvGameEventListener {
public:
    virtual void OnEventRaised(Args... args) = 0;
};

/// A channel: an asset that a raiser and its listeners both hold, so that neither knows the other.
template <class... Args>
class IQvGameEvent : public ListenerList {
public:
    void RegisterListener(PayloadListener<Args...>& listener) { Add(&listener); }
    void UnregisterListener(PayloadListener<Args...>& listener) { Remove(&listener); }

    /// Calls the listeners, last registered first.
    void Raise(Args... args) {
        Serial cursor = WalkStart();
        while (IQvGameEventListener* listener = Previous(cursor)) {
            static_cast<PayloadListener<Args...>*>(listener)->OnEventRaised(args...);
        }
    }

    void Invoke() requires(sizeof...(Args) == 0) { Raise(); }
};

/// Passes what `gameEvent` carries on to whatever is bound to `Action`.
template <class... Args>
class ChannelListener : public PayloadListener<Args...> {
public:
    Ref<IQvGameEvent<Args...>> gameEvent;
    Event<Args...> Action;

    void OnEventRaised(Args... args) override { Action.Raise(args...); }

private:
    void OnEnable() override {
        if (gameEvent) gameEvent->RegisterListener(*this);
    }
    void OnDisable() override {
        if (gameEvent) gameEvent->UnregisterListener(*this);
    }
};

/// The listener of a channel that carries nothing.
class QvGameEventListener : public PayloadListener<> {
public:
    Ref<IQvGameEvent<>> soGameEvent;
    Event<> response;

    void OnEventRaised() override { response.Raise(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvane::Internal::SOEvent
