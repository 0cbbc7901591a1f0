#include <thread>

#include <gtest/gtest.h>

#include "platform/FramePacer.h"

TEST(FramePacer, FramesAreNeverEarlyAndLostTimeIsNotMadeUp) {
    using namespace std::chrono_literals;
    FramePacer pacer;
    std::this_thread::sleep_for(100ms);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_GE(pacer.WaitForNextFrame(100), 0.1);
    for (int i = 0; i < 5; ++i) EXPECT_GE(pacer.WaitForNextFrame(100), 0.01);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
}
