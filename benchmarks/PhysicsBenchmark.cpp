/*
 * Times one physics step of a climber on a long course, and the first sync of a newly made
 * climber's colliders.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsRig.h"

namespace {

using namespace PhysicsRig;

void StepOfAClimberWith160Colliders(benchmark::State& state) {
    Engine engine;
    UseGameSettings();
    Ground(Path({-5, 0}).Run(40).Run(5, 20).Run(10, -40).Run(5, 20).Run(140));
    const Climber climber({0, 2.1f});
    Physics::SyncTransforms();
    for (auto _ : state) {
        climber.LimitSpeed();
        Physics::Detail::Step();
        // Past x = 180 the body goes back to its starting point, so a run of any length stays on
        // the course.
        if (climber.Position().x > 180) climber.body->SetPosition({0, 2.1f, 0});
    }
}
BENCHMARK(StepOfAClimberWith160Colliders)->Unit(benchmark::kMicrosecond);

void HullsOf160NewColliders(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held in an optional so that it can be torn down while the clock is paused, leaving only
        // the sync timed.
        std::optional<Engine> engine(std::in_place);
        const Climber climber({0, 0});
        state.ResumeTiming();
        Physics::SyncTransforms();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(HullsOf160NewColliders)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
