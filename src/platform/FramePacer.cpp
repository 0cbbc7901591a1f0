#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

FramePacer::Clock::time_point FramePacer::Due(Clock::time_point lastDue, Clock::time_point now,
                                              Clock::duration period) {
    // A frame that ran late is made up by the next if it is quick, but never more than one frame's worth: after a stall
    // the game goes on from now rather than rushing through the frames it missed.
    return std::max(lastDue + period, now - period);
}

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    const Clock::time_point due = Due(lastDue, Clock::now(), period);
    std::this_thread::sleep_until(due);
    return std::chrono::duration<double>(due - std::exchange(lastDue, due)).count();
}
