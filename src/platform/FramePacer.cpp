#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    const Clock::time_point due = std::max(lastDue + period, Clock::now());
    std::this_thread::sleep_until(due);
    return std::chrono::duration<double>(due - std::exchange(lastDue, due)).count();
}
