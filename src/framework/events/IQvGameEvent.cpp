/*
 * Keeps the listeners in order of registration, each under a serial that is never reused. Since
 * new ones go to the end with a higher serial, the list stays sorted, and a raise can find its
 * place again by serial after a handler has changed the list.
 */
#include "framework/events/IQvGameEvent.h"

#include <algorithm>

namespace Quorvane::Internal::SOEvent {

void ListenerList::Add(Ref<IQvGameEventListener> listener) { eventListeners.push_back({nextSerial++, listener}); }

// Takes out one registration, the earliest, and does nothing for a listener that isn't there.
void ListenerList::Remove(Ref<IQvGameEventListener> listener) {
    const auto found = std::ranges::find(eventListeners, listener, &Registration::listener);
    if (found != eventListeners.end()) eventListeners.erase(found);
}

// The search is made afresh on each call, so no iterator outlives a handler. With serials 0, 1 and
// 2 a raise starts at 3 and calls 2; if 1 leaves meanwhile, the next call finds 0. Entries whose
// listener is gone are passed over.
IQvGameEventListener* ListenerList::Previous(Serial& cursor) const {
    auto entry = std::ranges::lower_bound(eventListeners, cursor, {}, &Registration::serial);
    while (entry != eventListeners.begin()) {
        --entry;
        cursor = entry->serial;
        if (IQvGameEventListener* listener = entry->listener.Get()) return listener;
    }
    return nullptr;
}

void QvGameEventListener::OnEnable() {
    if (soGameEvent) soGameEvent->RegisterListener(*this);
}

void QvGameEventListener::OnDisable() {
    if (soGameEvent) soGameEvent->UnregisterListener(*this);
}

}  // namespace Quorvane::Internal::SOEvent
