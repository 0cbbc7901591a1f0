#pragma once

#include <functional>

#include "engine/core/Ref.h"

/// The way back from other threads.
namespace MainThread {

/// Runs `action` on the main thread at the start of the next frame. Any thread may call it.
void Post(std::function<void()> action);
/// The same, unless `owner` has been destroyed by then.
void Post(Ref<Entity> owner, std::function<void()> action);

/// Runs what has been posted so far.
void RunPosted();
void DropPosted();

}  // namespace MainThread
