#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // A frame that ran late is made up by the next if it is quick, but never more than one frame's worth: after a stall
    // the game goes on from now rather than rushing through the frames it missed.
    const Clock::time_point due = std::max(lastDue + period, Clock::now() - period);
    std::this_thread::sleep_until(due);
    return std::chrono::duration<double>(due - std::exchange(lastDue, due)).count();
}
