#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Detail {
struct RunningRoutine;
}

/// What a routine can wait for. Make one with the functions below.
class Wait {
public:
    enum class Kind { Frames, EndOfFrame, Step, Seconds, RealSeconds };

    constexpr Wait(Kind what, double howMany) : kind(what), amount(howMany) {}

    bool await_ready() const noexcept { return kind == Kind::Frames && amount <= 0; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    Kind kind;
    double amount;
};

/// Resumes in the next frame, after its `OnFrame` calls.
[[nodiscard]] constexpr Wait NextFrame() { return {Wait::Kind::Frames, 1}; }
[[nodiscard]] constexpr Wait WaitFrames(int frames) { return {Wait::Kind::Frames, static_cast<double>(frames)}; }
[[nodiscard]] constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
/// Resumes after the next physics step.
[[nodiscard]] constexpr Wait NextStep() { return {Wait::Kind::Step, 0}; }
/// Both wait at least a frame.
[[nodiscard]] constexpr Wait WaitSeconds(float scaledSeconds) { return {Wait::Kind::Seconds, scaledSeconds}; }
[[nodiscard]] constexpr Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// A coroutine that runs across frames. Hand it to `StartRoutine`, or `co_await` it from another routine, which runs it
/// as a part of that one.
///
/// A routine takes its arguments by value, and is never a capturing lambda. g++ 12 destroys lambda captures and
/// aggregate temporaries twice inside a `co_await` expression: make them named locals first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

/// A started routine. `co_await` waits for it to end. `Instantiate` copies it as empty.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(const RoutineHandle& other);
    RoutineHandle& operator=(const RoutineHandle&) = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait. Harmless when it has ended.
    void Stop();

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    friend class Routines;
    std::weak_ptr<Detail::RunningRoutine> routine;
};

/// Starts a routine that belongs to the application, and so outlives scenes.
RoutineHandle StartGlobalRoutine(Routine routine);
