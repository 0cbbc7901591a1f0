#pragma once

#include <chrono>

/// Keeps frames to a steady rate by sleeping between them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one was. Lost time is not made up.
    double WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastDue = Clock::now();
};
