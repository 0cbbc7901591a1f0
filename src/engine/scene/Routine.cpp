/*
 * Schedules coroutines from one shared list, whose entries hold a stack of nested routines and
 * what the top one waits for. `Resume` runs an entry until it waits or its root ends, and sets
 * `current` so that the awaiters know whose state to fill in. The passes called during a frame
 * resume the entries that are due. Stopped entries stay listed until `ResumeAfterFrame` ends, so a
 * pass can walk by index.
 */
#include "engine/scene/Routine.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routines.h"

struct Detail::RunningRoutine {
    std::optional<Routine> root;  ///< none once it has ended; it owns the frames of the routines it awaits
    std::vector<std::coroutine_handle<>> stack;  ///< the root, then each routine awaited by the one before
    const Component* owner = nullptr;            ///< only compared

    Wait::Kind waitsFor = Wait::Kind::Frames;
    double remaining = 0;
    int waitingSinceFrame = 0;
    std::optional<RoutineHandle> awaited;

    bool executing = false;
    bool stopped = false;

    void Stop() {
        stopped = true;
        // A running coroutine's frame can't be destroyed, so one that stops itself is only marked,
        // and `Resume` frees it afterwards.
        if (!executing) root.reset();
    }
};

namespace {

using Detail::RunningRoutine;

std::vector<std::shared_ptr<RunningRoutine>> routines;
RunningRoutine* current = nullptr;

void Resume(RunningRoutine& routine) {
    // Calls nest when a routine starts another, so the outer one is put back at the end.
    RunningRoutine* const outer = std::exchange(current, &routine);
    routine.executing = true;
    routine.awaited.reset();

    for (bool waiting = false; !waiting && !routine.stack.empty();) {
        const std::coroutine_handle<> top = routine.stack.back();
        top.resume();
        if (top.done()) {
            routine.stack.pop_back();
        } else {
            // Still on top, it waits for something. Otherwise it awaited a routine, which is now
            // on top and runs at once; when that is done and popped, its awaiter continues in the
            // same loop.
            waiting = top == routine.stack.back();
        }
    }
    // Rethrows a failure that left the root. One from a nested routine is first rethrown in its
    // awaiter.
    if (routine.stack.empty()) Log::Guard([&] { routine.root->await_resume(); });

    routine.executing = false;
    current = outer;
    if (routine.stack.empty() || routine.stopped) routine.Stop();
}

/// Routines started on the way wait for the next pass. Returns whether any was resumed.
template <class Predicate>
bool ResumeThose(Predicate isDue) {
    bool any = false;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // The entry itself stays put even if the list grows during `Resume`.
        RunningRoutine& routine = *routines[i];
        if (routine.stopped || !isDue(routine)) continue;
        Resume(routine);
        any = true;
    }
    return any;
}

// Each call uses up time, so it may run only once a frame. The frame in which the wait began
// doesn't count: 2 frames awaited in frame 10 leave 1 in frame 11 and end in 12. The slack absorbs
// rounding, as when ten steps of 0.1 fall just short of 1.
bool CountDown(RunningRoutine& routine) {
    constexpr double Slack = 1e-6;
    if (routine.awaited || routine.waitingSinceFrame == Time::FrameCount()) return false;
    switch (routine.waitsFor) {
        case Wait::Kind::Frames: routine.remaining -= 1; break;
        case Wait::Kind::Seconds: routine.remaining -= Time::Delta(); break;
        case Wait::Kind::RealSeconds: routine.remaining -= Time::UnscaledDelta(); break;
        default: return false;
    }
    return routine.remaining <= Slack;
}

void ResumeAllWaitingFor(Wait::Kind kind) {
    ResumeThose([kind](const RunningRoutine& routine) { return !routine.awaited && routine.waitsFor == kind; });
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<>) const {
    current->waitsFor = kind;
    current->remaining = amount;
    current->waitingSinceFrame = Time::FrameCount();
}

void Routine::await_suspend(std::coroutine_handle<>) const { current->stack.push_back(frame); }

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

RoutineHandle::RoutineHandle(const RoutineHandle& other) {
    // A deep copy starts with an empty handle, so it can't stop the original's routine.
    if (!Detail::deepCopying) routine = other.routine;
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() {
    if (const auto running = std::exchange(routine, {}).lock()) running->Stop();
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const { current->awaited = *this; }

RoutineHandle StartGlobalRoutine(Routine routine) { return Routines::Start(nullptr, std::move(routine)); }

RoutineHandle Routines::Start(Component* owner, Routine routine) {
    if (owner && (!owner->Owner().IsActive() || owner->state.retired)) return {};
    if (owner) owner->state.hasRoutines = true;

    // Copies the pointer, since the first run may start others and move the list's slots.
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>());
    running->owner = owner;
    running->stack.push_back(routine.frame);
    running->root.emplace(std::move(routine));
    Resume(*running);

    RoutineHandle handle;
    handle.routine = running;
    return handle;
}

void Routines::StopAllOf(Component& owner) {
    if (!std::exchange(owner.state.hasRoutines, false)) return;
    for (std::size_t i = 0; i < routines.size(); ++i) {  // NOLINT(modernize-loop-convert): stopping may start others
        if (routines[i]->owner == &owner && !routines[i]->stopped) routines[i]->Stop();
    }
}

void Routines::ResumeAfterFrame() {
    ResumeThose(CountDown);
    // Repeated because a routine that ends may release one earlier in the list. A chain of
    // awaiting routines can thus finish within one frame.
    while (
        ResumeThose([](const RunningRoutine& routine) { return routine.awaited && !routine.awaited->IsRunning(); })) {
    }
    std::erase_if(routines, [](const auto& routine) { return routine->stopped; });
}

void Routines::ResumeAfterStep() { ResumeAllWaitingFor(Wait::Kind::Step); }
void Routines::ResumeAtEndOfFrame() { ResumeAllWaitingFor(Wait::Kind::EndOfFrame); }
// The list is already empty when the old frames are destroyed.
void Routines::Reset() { std::exchange(routines, {}); }
