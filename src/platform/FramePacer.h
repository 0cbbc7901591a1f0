#pragma once

#include <chrono>

/// Keeps frames to a steady rate by sleeping between them.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until the next frame is due, and returns the seconds since the last one was. A late frame is made up by
    /// the next, but never more than one: after a stall the frames go on from now.
    double WaitForNextFrame(int framesPerSecond);

    /// When the frame after one due at `lastDue` is due, if it is `now`.
    static Clock::time_point Due(Clock::time_point lastDue, Clock::time_point now, Clock::duration period);

private:
    Clock::time_point lastDue = Clock::now();
};
