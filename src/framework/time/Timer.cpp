/*
 * Counts time from the deltas given to Update and raises events as a timer starts, ticks, loops,
 * pauses, resumes or stops. Start registers it with the TimeManager and ForceStop removes it.
 * Pausing only flips isRunning, so the registration and the counts remain.
 */
#include "framework/time/Timer.h"

#include "engine/core/Time.h"
#include "framework/time/TimeManager.h"

namespace MorvekPackages::Tech::Times {

void Timer::Start(float seconds) {
    TimeManager& manager = *TimeManager::Instance();
    if (isRunning) ForceStop();
    if (seconds > 0) duration = seconds;
    Reset();
    startTime = static_cast<float>(Time::Real());
    isRunning = true;
    manager.AddTimer(*this);
    Started.Raise(*this);
}

void Timer::Update(float delta) {
    if (!isRunning) return;
    past += delta;

    // At most one tick an update: at a rate of 0.5 with past at 1.2, two periods are due, and the
    // second waits for the next update.
    if (tickRate == 0 || WholePeriods(tickRate) > tickCount) {
        ++tickCount;
        const std::weak_ptr<Timer*> self = Handle();
        Ticked.Raise(*this);
        // A handler may have destroyed the timer, and then no member may be touched.
        if (self.expired()) return;
    }

    if (!IsOver()) return;
    if (!loop) {
        Stop();
    } else if (WholePeriods(duration) > loopCount) {
        ++loopCount;
        Looped.Raise(*this);
    }
}

void Timer::Stop() {
    // The state is cleared before the event, so a handler can start the timer again.
    ForceStop();
    Stopped.Raise(*this);
}

void Timer::ForceStop() {
    Reset();
    if (const Ref<TimeManager> manager = TimeManager::Instance()) manager->RemoveTimer(*this);
}

void Timer::Reset() {
    isRunning = false;
    startTime = past = 0;
    tickCount = loopCount = 0;
}

void Timer::Unbind() {
    for (TimeEvent* event : {&Started, &Ticked, &Paused, &Resumed, &Looped, &Stopped}) event->Clear();
}

void Timer::Dispose() {
    isRunning = false;
    Unbind();
}

void Timer::SetIsRunning(bool running) {
    if (isRunning == running) return;
    isRunning = running;
    (running ? Resumed : Paused).Raise(*this);
}

float Timer::PastNormalized() const { return duration > 0 ? Math::Clamp01(past / duration) : 1; }

std::weak_ptr<Timer*> Timer::Handle() {
    if (!anchor.self) anchor.self = std::make_shared<Timer*>(this);
    return anchor.self;
}

int Timer::WholePeriods(float period) const { return Math::SaturateToInt(past / period); }

}  // namespace MorvekPackages::Tech::Times
