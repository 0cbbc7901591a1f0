/*
 * Reads a set of clocks before and after each frame and gathers the differences, until `Take` sums
 * them up and starts afresh. Both readings of a frame must come from the same thread, as one clock
 * counts only the calling thread's CPU time.
 */
#include "playtest/FrameMeter.h"

#include <ctime>
#include <fstream>
#include <numeric>

#include "engine/physics/Physics.h"

namespace Playtest {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ProcessMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // `field` includes its colon. The number after it is in kB, so "VmRSS: 2048 kB" gives 2. A
        // field that is not found gives 0.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

FrameMeter::Clocks FrameMeter::Clocks::Read() {
    return {Milliseconds(CLOCK_THREAD_CPUTIME_ID), Milliseconds(CLOCK_MONOTONIC), Physics::SecondsSpent() * 1e3};
}

void FrameMeter::BeginFrame() { begun = Clocks::Read(); }

void FrameMeter::EndFrame() {
    const Clocks ended = Clocks::Read();
    cpuMs.push_back(ended.cpuMs - begun.cpuMs);
    wallMs += ended.wallMs - begun.wallMs;
    maxWallMs = std::max(maxWallMs, ended.wallMs - begun.wallMs);
    physicsMs += ended.physicsMs - begun.physicsMs;
}

void FrameMeter::CountDrawCalls(int calls) { drawCalls = std::max(drawCalls, calls); }

Stats FrameMeter::Take() {
    Stats stats{.frames = static_cast<int>(cpuMs.size()),
                .maxWallMs = maxWallMs,
                .drawCalls = drawCalls,
                .rssMb = ProcessMegabytes("VmRSS:"),
                .anonMb = ProcessMegabytes("RssAnon:"),
                .eachMs = cpuMs};
    // `eachMs` was copied before this sort and keeps the order of the frames. Without frames the
    // means stay 0, as there is nothing to divide by.
    if (stats.frames > 0) {
        std::ranges::sort(cpuMs);
        stats.meanMs = std::reduce(cpuMs.begin(), cpuMs.end()) / stats.frames;
        // With 100 frames this is index 98, the 99th smallest; with one frame it is index 0.
        stats.p99Ms = cpuMs[(cpuMs.size() * 99 - 1) / 100];
        stats.maxMs = cpuMs.back();
        stats.physicsMs = physicsMs / stats.frames;
        stats.wallMs = wallMs / stats.frames;
    }
    *this = {};
    return stats;
}

}  // namespace Playtest
