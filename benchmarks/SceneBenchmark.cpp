/*
 * Times the copying of an object tree whose components refer to one another. Each link keeps a
 * reference to the one before it and binds its event to that link, so a copy has references and
 * bindings to deal with as well as objects.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace {

struct Link : Component {
    Ref<Link> previous;
    Event<> pulled;

    void Pull() { pulled.Raise(); }
};

void DeepCopyOf200Objects(benchmark::State& state) {
    Engine engine;
    const Ref<Object> original = Object::CreateTemplate("Chain");
    Ref<Link> previous = original->Add<Link>();
    for (int i = 1; i < 200; ++i) {
        // Links 1, 11, 21 and so on to 191 hang on the root, and the others on the link before.
        // That makes 20 branches of at most ten links, not one 199 deep.
        const Ref<Link> link = (i % 10 == 1 ? *original : previous->Owner()).AddChild("Link")->Add<Link>();
        link->previous = previous;
        link->pulled.Bind(previous, &Link::Pull);
        previous = link;
    }
    for (auto _ : state) {
        const Ref<Object> copy = Instantiate(original);
        // Only the copying is timed; removing the copy, and the frame after it, are left out.
        state.PauseTiming();
        Destroy(copy);
        engine.Frame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(DeepCopyOf200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
