/*
 * Times the widget tree in two states: hidden, where only the engine's frame runs, and visible,
 * where the canvas is also painted into a draw list. Both use the same menu, whose page count and
 * alpha set the load.
 */
#include <benchmark/benchmark.h>

#include "content/ui/Widgets.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace {

using namespace Widgets;

/// Pages of ten buttons, each of seven objects.
Ref<Ui::Canvas> Menu(int pages, float alpha) {
    const auto canvas = Canvas(Object::Create("Menu"));
    for (int i = 0; i < pages; ++i) {
        const auto page = Page(canvas, "Page");
        page->alpha = alpha;
        const auto column = Column(page, 10);
        for (int row = 0; row < 10; ++row) Button(column, "UPGRADE");
    }
    return canvas;
}

void FrameWith700HiddenWidgets(benchmark::State& state) {
    Engine engine;
    // Ten pages of ten buttons with seven objects each make the 700; alpha 0 hides them.
    Menu(10, 0);
    for (auto _ : state) engine.Frame(0);
}
BENCHMARK(FrameWith700HiddenWidgets)->Unit(benchmark::kMicrosecond);

void LayOutAndPaint140Widgets(benchmark::State& state) {
    Engine engine;
    const Ref<Ui::Canvas> canvas = Menu(2, 1);
    DrawList list;
    for (auto _ : state) {
        engine.Frame(0);
        // Maps pixels to the range from -1 to 1: at a width of 540, x = 0 gives -1, 270 gives 0
        // and 540 gives 1.
        list.Begin(Math::Compose({-1, -1, 0}, Quat(), Vec3(2.f / Screen::Size(), 0)), Screen::Size());
        canvas->Draw(list, nullptr);
    }
}
BENCHMARK(LayOutAndPaint140Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
