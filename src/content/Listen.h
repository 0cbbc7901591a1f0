#pragma once

#include <type_traits>

#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

/// Adds to `host` a listener of `channel`, and returns its response for the caller to bind.
template <class... Args>
Event<Args...>& AddListener(Ref<Object> host, const Ref<IQvGameEvent<Args...>>& channel) {
    // On a live object the listener is enabled before it has a channel, so it is enabled anew once it has one.
    const auto add = [&]<class Listener>(Ref<IQvGameEvent<Args...>> Listener::*field) -> Listener& {
        Listener& listener = *host->Add<Listener>();
        listener.SetEnabled(false);
        listener.*field = *channel;
        listener.SetEnabled(true);
        return listener;
    };
    if constexpr (sizeof...(Args) == 0) {
        return add(&QvGameEventListener::soGameEvent).response;
    } else {
        return add(&ChannelListener<Args...>::gameEvent).Action;
    }
}

/// Calls `method` of `target` at each raise of `channel`, for as long as `host` is active. This is the form for a
/// target that hides itself, and for an asset.
///
/// The method takes the whole payload, none of it, or the `fixed` values in its place; any other doesn't compile.
template <class T, class... Args, class Method, class... Fixed>
void ListenOn(Ref<Object> host, const Ref<T>& target, const Ref<IQvGameEvent<Args...>>& channel, Method method,
              Fixed... fixed) {
    AddListener(host, channel).Bind(target, method, fixed...);
}

/// The same, for as long as the target's own object is active.
template <class T, class... Args, class Method, class... Fixed>
void Listen(const Ref<T>& target, const Ref<IQvGameEvent<Args...>>& channel, Method method, Fixed... fixed) {
    ListenOn(target->Owner(), target, channel, method, fixed...);
}

/// `ListenOn` for the tick of a component that moves only on a tick channel, which marks its tick as bound: for a
/// target that hides itself.
template <class T, class... Args, class Method>
    requires std::is_base_of_v<TickedByChannel, T>
void ListenTickOn(Ref<Object> host, const Ref<T>& target, const Ref<IQvGameEvent<Args...>>& channel, Method method) {
    ListenOn(host, target, channel, method);
    target->BindTick();
}

/// The same, for as long as the target's own object is active.
template <class T, class... Args, class Method>
    requires std::is_base_of_v<TickedByChannel, T>
void ListenTick(const Ref<T>& target, const Ref<IQvGameEvent<Args...>>& channel, Method method) {
    ListenTickOn(target->Owner(), target, channel, method);
}
