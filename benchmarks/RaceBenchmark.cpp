#include <benchmark/benchmark.h>

#include "content/Kit.h"
#include "content/race/DrawingRig.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "playtest/Bot.h"
#include "playtest/Session.h"

namespace {

using namespace Playtest;

/// Draws an arc with as many points as a stroke can hold, and leaves the finger down.
void DrawFullStroke(Session& game) {
    const Rect panel = ReadDrawingPanel().value();
    for (int i = 0; i < 40; ++i) {
        const float angle = static_cast<float>(i) * 0.0505f - 1;
        const Vec2 onCard = Vec2(std::sin(angle), std::cos(angle) - 0.75f) * 2.f / DrawingCardSize + 0.5f;
        const auto feed = i == 0 ? Input::Feed::Press : Input::Feed::Move;
        feed((panel.min + panel.Size() * onCard) * Screen::Size(), 0);
        game.Step();
    }
}

/// The mean frame of the worst among the levels with the most loose pieces and joints. It should stay under 1 ms.
double HeaviestLevelFrameMs(Session& game) {
    double heaviest = 0;
    for (const int level : {47, 52, 57, 64, 92}) {
        game.Content().values.currentLevel->set_value(level);
        Bot(game).Start();
        game.TakeStats();
        Bot(game).Race();
        heaviest = std::max(heaviest, game.TakeStats().meanMs);
    }
    return heaviest;
}

/// The shipped game, undrawn. It can be started only once in a process, so one run gives every figure.
void ARaceOfTwo(benchmark::State& state) {
    Session game;
    game.Content().values.currentLevel->set_value(2);
    Bot bot(game);

    for (auto _ : state) {
        bot.Start();
        constexpr int Strokes = 5;
        double building = 0;
        for (int stroke = 0; stroke < Strokes; ++stroke) {
            DrawFullStroke(game);
            game.TakeStats();
            Input::Feed::Release();
            game.Step();
            game.Step();  // the tiles bend, and the four spokes are put together
            const Stats stats = game.TakeStats();
            building += stats.meanMs * stats.frames;
        }
        state.counters["strokeToArmsMs"] = building / Strokes;

        bot.Race();
        const Stats race = game.TakeStats();
        state.counters["frameMs"] = race.meanMs;
        state.counters["frameP99Ms"] = race.p99Ms;
        state.counters["heaviestLevelFrameMs"] = HeaviestLevelFrameMs(game);
    }
}
BENCHMARK(ARaceOfTwo)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
