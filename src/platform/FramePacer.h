#pragma once

#include <chrono>

/// Keeps frames to a steady rate by sleeping between them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one was. A late frame is made up by
    /// the next, but never more than one: after a stall the frames go on from now.
    double WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastDue = Clock::now();
};
