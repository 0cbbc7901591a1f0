#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace MorvekPackages::Tech::Times {

/// Counts time on the physics step while it runs. It may be destroyed at any moment; a copy of it is not advanced
/// until it is started.
class Timer {
public:
    using TimeEvent = Event<Timer&>;

    Timer() = default;
    Timer(float seconds, int group, float tickSeconds, bool looping)
        : duration(seconds), tickRate(tickSeconds), loop(looping), context(group) {}

    float duration = 0;
    float tickRate = 0;  ///< seconds between ticks; 0 ticks on every advance
    bool loop = false;
    int context = 0;  ///< for the caller to group its timers by

    TimeEvent Started, Ticked, Paused, Resumed, Looped, Stopped;

    /// From the beginning, with a new duration if one is given. It needs a `TimeManager` in the scene.
    void Start(float seconds = 0);
    void Update(float delta);
    void Stop();
    /// `Stop` without the event.
    void ForceStop();
    void Reset();
    void Unbind();
    void Dispose();

    bool IsRunning() const { return isRunning; }
    /// Pauses or resumes.
    void SetIsRunning(bool running);

    float StartTime() const { return startTime; }
    float Past() const { return past; }
    float Duration() const { return duration; }
    float Left() const { return duration - past; }
    float PastNormalized() const;
    float LeftNormalized() const { return 1 - PastNormalized(); }
    bool IsOver() const { return past >= duration; }

private:
    friend class TimeManager;

    /// Lets the manager see that a timer has gone. It stays with its timer through copies and assignments.
    struct Anchor {
        Anchor() = default;
        Anchor(const Anchor&) {}
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned
        Anchor& operator=(const Anchor&) { return *this; }

        std::shared_ptr<Timer*> self;
    };

    std::weak_ptr<Timer*> Handle();
    int WholePeriods(float period) const;

    float startTime = 0;
    float past = 0;
    int tickCount = 0;
    int loopCount = 0;
    bool isRunning = false;
    Anchor anchor;
};

}  // namespace MorvekPackages::Tech::Times
