#pragma once

#include <vector>

namespace Playtest {

/// What some frames cost. Unless named otherwise, times are the main thread's CPU time.
struct Stats {
    int frames = 0;
    double meanMs = 0, p99Ms = 0, maxMs = 0;
    double physicsMs = 0, wallMs = 0;  ///< means
    double maxWallMs = 0;
    int drawCalls = 0;             ///< the most in one frame
    double rssMb = 0, anonMb = 0;  ///< now
    std::vector<double> eachMs;    ///< in the order of the frames
};

/// Times frames.
class FrameMeter {
public:
    void BeginFrame();
    void EndFrame();
    void CountDrawCalls(int calls);

    /// Over the frames since the last call.
    Stats Take();

private:
    struct Clocks {
        double cpuMs = 0, wallMs = 0, physicsMs = 0;
        static Clocks Read();
    };

    Clocks begun;
    std::vector<double> cpuMs;
    double wallMs = 0, maxWallMs = 0, physicsMs = 0;
    int drawCalls = 0;
};

}  // namespace Playtest
