/*
 * Advances the engine by fixed frames and compares the log's error count with the last one seen,
 * once more at teardown.
 */
#include "support/EngineTest.h"

EngineTest::~EngineTest() { EXPECT_EQ(TakeErrors(), 0) << "errors were logged"; }

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(FrameSeconds);
}

void EngineTest::RunSeconds(double seconds) { RunFrames(Math::RoundToInt(seconds / FrameSeconds)); }

int EngineTest::TakeErrors() { return Log::ErrorCount() - std::exchange(errorsSeen, Log::ErrorCount()); }
