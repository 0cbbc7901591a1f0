#include <vector>

#include <gtest/gtest.h>

#include "platform/FramePacer.h"

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// On a clock of our own: each frame works for a while, asks when the next one is due, and sleeps until then.
TEST(FramePacer, ALateFrameIsMadeUpByTheNextButNeverMoreThanOne) {
    struct Case {
        const char* name;
        std::vector<int> work, reported, woke;  // in ms, at 100 frames a second
    };
    const Case cases[] = {
        {"on time", {5, 5, 5}, {10, 10, 10}, {10, 20, 30}},
        {"half a frame late every other frame", {15, 2, 15, 2}, {10, 10, 10, 10}, {15, 20, 35, 40}},
        {"a frame and a half late once", {25, 2, 2}, {15, 10, 10}, {25, 27, 35}},
        {"a stall", {100, 2, 2}, {90, 10, 10}, {100, 102, 110}},
        {"never keeping up", {25, 25, 25}, {15, 25, 25}, {25, 50, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Clock::time_point start;
        Clock::time_point lastDue = start, awake = start;
        for (std::size_t i = 0; i < c.work.size(); ++i) {
            const Clock::time_point now = awake + std::chrono::milliseconds(c.work[i]);
            const Clock::time_point due = FramePacer::Due(lastDue, now, 10ms);
            EXPECT_GE(due, lastDue + 10ms) << "frame " << i << " is early";
            EXPECT_EQ(due - lastDue, std::chrono::milliseconds(c.reported[i])) << "frame " << i;
            awake = std::max(now, due);
            EXPECT_EQ(awake - start, std::chrono::milliseconds(c.woke[i])) << "frame " << i;
            // What the game is told adds up to the time that went by, less at most one frame.
            EXPECT_LE(due - start, awake - start);
            EXPECT_GE(due - start, awake - start - 10ms);
            lastDue = due;
        }
    }
}

TEST(FramePacer, SleepsUntilEachFrameIsDue) {
    const auto start = Clock::now();
    FramePacer pacer;
    double counted = 0;
    for (int i = 0; i < 5; ++i) {
        counted += pacer.WaitForNextFrame(100);
        EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), counted) << "frame " << i << " is early";
    }
    EXPECT_GE(counted, 0.05 - 1e-9);
}
