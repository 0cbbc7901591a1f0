/*
 * Times raising one course portion from its template, flat or mountain, and building the whole
 * campaign from a new engine and kit.
 */
#include <benchmark/benchmark.h>

#include "content/Kit.h"
#include "content/course/Campaign.h"
#include "content/course/PortionCatalogue.h"
#include "engine/Engine.h"

namespace {

/// From the template to solid ground, which the race spreads over two frames.
void RaisingAPortion(benchmark::State& state, const char* kind) {
    Engine engine;
    const Kit kit;
    const Ref<LevelPortion> prefab = kit.Get<PortionCatalogue>().Plain(kind);
    for (auto _ : state) {
        const Ref<LevelPortion> portion = Instantiate(prefab);
        portion->Build();
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
        // Destroying the portion and the frame after it stay off the clock, so a pass is charged
        // only for instantiating, building and two frames.
        state.PauseTiming();
        Destroy(portion->Owner());
        engine.Frame(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(RaisingAPortion, Flat, "flat")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RaisingAPortion, Mountain, "mountain")->Unit(benchmark::kMicrosecond);

void BuildingTheCampaign(benchmark::State& state) {
    for (auto _ : state) {
        // Engine and kit are made and torn down inside the timed loop, so both count towards the
        // figure.
        Engine engine;
        const Kit kit;
        benchmark::DoNotOptimize(&kit.Get<Campaign>());
    }
}
BENCHMARK(BuildingTheCampaign)->Unit(benchmark::kMillisecond);

}  // namespace
