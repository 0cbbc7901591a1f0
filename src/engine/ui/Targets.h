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

}  // namespace Ui
