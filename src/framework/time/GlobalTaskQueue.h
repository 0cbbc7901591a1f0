#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <string>

#include "engine/scene/Component.h"

/// Runs callbacks after a delay by the wall clock, on the main thread, a few a frame. The queue is static and outlives
/// scenes; the component only works it off. Any thread may add to it.
class GlobalTaskQueue : public Component {
public:
    using DelegateTask = std::function<void()>;
    /// The tick at which a task is due, moved up until it is the only one.
    using TaskId = std::int64_t;

    /// The task is dropped if `owner` is gone when it falls due.
    static TaskId AddTask(Ref<Entity> owner, DelegateTask task, float delaySeconds, const std::string& tag = {},
                          std::source_location caller = std::source_location::current());
    /// For a task that touches no scene object.
    static TaskId AddTask(DelegateTask task, float delaySeconds, const std::string& tag = {},
                          std::source_location caller = std::source_location::current());

    static void RemoveTask(TaskId id);
    /// Removes that tag's tasks. The others stay queued, but lose their tags.
    static void RemoveTagTask(const std::string& tag);

    /// A debounce that all its callers share: true, and it starts again, once the interval has passed.
    static bool canClick(std::int64_t intervalMilliseconds);

private:
    void OnWake() override;
    void OnFrame() override;
};
