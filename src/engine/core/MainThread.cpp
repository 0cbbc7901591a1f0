/*
 * Queues actions from any thread under a lock, and runs them in the order they were posted.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace MainThread {
namespace {

std::mutex lock;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock guard(lock);
    // Emptied under the lock but run after it is released, so an action may post again; that one
    // waits for the next run.
    return std::exchange(posted, {});
}

}  // namespace

void Post(std::function<void()> action) {
    const std::scoped_lock guard(lock);
    posted.push_back(std::move(action));
}

void Post(Ref<Entity> owner, std::function<void()> action) {
    Post([owner, action = std::move(action)] {
        // Tested when the action runs, not when it is posted.
        if (owner) action();
    });
}

void RunPosted() {
    for (const auto& action : TakePosted()) Log::Guard(action);
}

void DropPosted() { TakePosted(); }

}  // namespace MainThread
