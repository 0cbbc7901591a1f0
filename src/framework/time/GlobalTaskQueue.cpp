/*
 * Keeps tasks in a map sorted by due tick, so that the head is the next to run. AddTask files a
 * task under the lock; OnFrame takes due tasks off the head one at a time and runs each with the
 * lock released, so that a task may itself add or remove tasks. Tags are a side index from a name
 * to task ids, and may still list ids that have already run.
 */
#include "framework/time/GlobalTaskQueue.h"

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace {

using TaskId = GlobalTaskQueue::TaskId;

struct Task {
    GlobalTaskQueue::DelegateTask run;
    const char* addedBy;
};

constexpr int timesPerFrame = 3;

std::mutex mutex;
std::map<TaskId, Task> TaskQueue;  ///< in the order they fall due
std::map<std::string, std::vector<TaskId>> taskTagList;

int processTimes = 0;  ///< looks at the queue's head; it carries over from frame to frame
std::int64_t lastClick = 0;

/// The local clock, plus whatever it has been put back by: summer time ending must not keep a popup's way out hidden
/// for an hour. Call it under the lock.
std::int64_t SteadyTicks() {
    static std::int64_t latest = 0, putBack = 0;
    const std::int64_t now = Calendar::LocalNow().ticks;
    // If the clock goes from 3:00 back to 2:00, putBack becomes one hour and the result stays at
    // 3:00. It never shrinks, so later results carry on from there.
    putBack = std::max(putBack, latest - now);
    return latest = now + putBack;
}

bool HasTasks() {
    const std::scoped_lock lock(mutex);
    return !TaskQueue.empty();
}

std::optional<std::pair<TaskId, Task>> TakeDueTask() {
    const std::scoped_lock lock(mutex);
    // Emptiness is tested again, because another thread may have removed the task since HasTasks
    // let go of the lock.
    if (TaskQueue.empty() || SteadyTicks() < TaskQueue.begin()->first) return std::nullopt;
    auto head = TaskQueue.extract(TaskQueue.begin());
    return std::pair(head.key(), std::move(head.mapped()));
}

// A std::exception from a task is logged and goes no further, so the tasks after it still get
// their turn.
void Run(TaskId id, const Task& task) {
    try {
        if (task.run) task.run();
    } catch (const std::exception& error) {
        Log::Error("  --GlobalTaskQueue-taskId -  {}", id);
        Log::Error("  --GlobalTaskQueue-Message-  {}", error.what());
        Log::Error("  --GlobalTaskQueue-task.Method.Name-  {}", task.addedBy);
    }
}

}  // namespace

TaskId GlobalTaskQueue::AddTask(Ref<Entity> owner, DelegateTask task, float delaySeconds, const std::string& tag,
                                std::source_location caller) {
    auto guarded = [owner, task = std::move(task)] {
        if (owner && task) task();
    };
    // Passing caller on makes the log name the code that asked for the task; the default argument
    // would name this overload.
    return AddTask(std::move(guarded), delaySeconds, tag, caller);
}

TaskId GlobalTaskQueue::AddTask(DelegateTask task, float delaySeconds, const std::string& tag,
                                std::source_location caller) {
    const std::scoped_lock lock(mutex);
    // A tick that is taken moves the task to the next free one: two tasks due at tick 100 get 100
    // and 101, and run in the order they were added.
    TaskId id = SteadyTicks() + static_cast<std::int64_t>(delaySeconds * DateTime::TicksPerSecond);
    while (TaskQueue.contains(id)) ++id;
    TaskQueue.emplace(id, Task{std::move(task), caller.function_name()});
    if (!tag.empty()) taskTagList[tag].push_back(id);
    return id;
}

void GlobalTaskQueue::RemoveTask(TaskId id) {
    const std::scoped_lock lock(mutex);
    TaskQueue.erase(id);
}

void GlobalTaskQueue::RemoveTagTask(const std::string& tag) {
    const std::scoped_lock lock(mutex);
    const auto tagged = taskTagList.find(tag);
    if (tagged == taskTagList.end()) return;
    for (const TaskId id : tagged->second) TaskQueue.erase(id);
    taskTagList.clear();
}

// A refused call leaves lastClick alone: with an interval of 500, calls at 0, 300 and 600 ms give
// true, false and true.
bool GlobalTaskQueue::canClick(std::int64_t intervalMilliseconds) {
    const std::int64_t now = Calendar::LocalNow().ticks;
    // A clock that was put back must not lock every button until it has caught up.
    if (now >= lastClick && now - lastClick < intervalMilliseconds * DateTime::TicksPerMillisecond) return false;
    lastClick = now;
    return true;
}

void GlobalTaskQueue::OnWake() { Owner().KeepAcrossScenes(); }

void GlobalTaskQueue::OnFrame() {
    while (HasTasks()) {
        // Counting from 0, four looks pass before the counter stands at 4; the next pass resets it
        // and ends the frame. A look that finds nothing due counts too.
        if (processTimes > timesPerFrame) {
            processTimes = 0;
            return;
        }
        ++processTimes;
        const auto due = TakeDueTask();
        if (!due) return;
        Run(due->first, due->second);
    }
}
