#pragma once

#include <vector>

#include "engine/scene/Object.h"

// Which handlers a touch on an object goes to.
namespace Ui {

/// The running components of `object` that are a `Handler`.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (const std::unique_ptr<Component>& component : object.ComponentsInPlace()) {
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(*component);
    }
    return handlers;
}

/// The nearest object at or above `touched` that has one, or none.
template <class Handler>
Ref<Object> NearestWith(Ref<Object> touched) {
    while (touched && HandlersOn<Handler>(*touched).empty()) touched = touched->Parent();
    return touched;
}

/// Less than half shown while a group at or above it fades: still coming into view, or on its way out.
bool IsMidFade(const Object& object);

/// What a touch that lands on `touched` begins on: the nearest `Handler` at or above it, unless that is mid-fade. A
/// button that fades in under a finger already on its way down isn't what the finger was aimed at, while one left
/// clear for good, as a hidden tap area, is.
template <class Handler>
Ref<Object> BegunOn(Ref<Object> touched) {
    const Ref<Object> nearest = NearestWith<Handler>(touched);
    return nearest && !IsMidFade(*nearest) ? nearest : nullptr;
}

}  // namespace Ui
