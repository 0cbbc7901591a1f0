#include <thread>

#include <gtest/gtest.h>

#include "platform/FramePacer.h"

using namespace std::chrono_literals;

TEST(FramePacer, FramesAreNeverEarlyAndALateOneIsMadeUpByTheNext) {
    FramePacer pacer;
    const auto start = std::chrono::steady_clock::now();
    double counted = 0;
    for (int i = 0; i < 10; ++i) {
        counted += pacer.WaitForNextFrame(100);
        // Every other frame takes nearly twice as long as it may: the quick one after it keeps the rate.
        if (i % 2 == 0) std::this_thread::sleep_for(19ms);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took.count(), 0.1);
    EXPECT_LT(took.count(), 0.125);
    EXPECT_NEAR(counted, took.count(), 0.015);
}

TEST(FramePacer, AfterAStallOnlyOneFrameIsMadeUp) {
    FramePacer pacer;
    pacer.WaitForNextFrame(100);
    std::this_thread::sleep_for(100ms);

    EXPECT_GE(pacer.WaitForNextFrame(100), 0.08);  // the stall, but for the frame that is made up
    const auto madeUp = std::chrono::steady_clock::now();
    pacer.WaitForNextFrame(100);
    EXPECT_LT(std::chrono::steady_clock::now() - madeUp, 5ms);
    const auto paced = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) EXPECT_GE(pacer.WaitForNextFrame(100), 0.01);
    EXPECT_GE(std::chrono::steady_clock::now() - paced, 45ms);
}
