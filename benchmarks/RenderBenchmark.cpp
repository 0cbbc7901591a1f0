/*
 * Times whole frames of a scene of 1,000 small meshes and a floor, drawn off screen. The same
 * field is measured with two tile shapes, plain and chamfered boxes, so the two results differ by
 * the cost of the geometry. The engine must exist before the objects are made.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace {

/// A turning field of 1,000 tiles in 4 materials over a floor, all in view, casting and receiving shadows.
Ref<Object> BuildField(const MeshBuilder& tile) {
    const std::array materials{Material::Lit(Color::Hex(0xff6b4a)), Material::Lit(Color::Hex(0xffc933)),
                               Material::Lit(Color::Hex(0x3ecf8e)), Material::Lit(Color::Hex(0x7a6bff))};
    const Ref<Object> field = Object::Create("Field");
    for (int i = 0; i < 1000; ++i) {
        // Lays the tiles in 25 columns and 40 rows, a quarter of a unit apart: tile 0 lands at
        // (-3, 0.5, -5) and tile 999 at (3, 0.5, 4.75).
        const Vec3 place(i % 25 - 12, 2, i / 25 - 20);
        MeshRenderer::AddTo(field->AddChild("Tile", place * 0.25f), tile.Build(), materials[i % materials.size()]);
    }
    MeshRenderer::AddTo(Object::Create("Floor"), Shapes::Box({8, 0.2f, 12}).Build(), materials[1]);

    Object& eye = Object::Create("Camera")->Add<Camera>()->Owner();
    eye.SetPosition({0, 10, -12});
    eye.LookAt(Vec3(0));
    return field;
}

void DrawThousandMeshes(benchmark::State& state, const MeshBuilder& tile) {
    Engine engine;
    const auto graphics = Graphics::OffScreen();
    const Ref<Object> field = BuildField(tile);
    // Done before the loop, so that the warm-up isn't timed.
    graphics->WarmUp();
    for (auto _ : state) {
        // Turns a little each frame, so that no two frames in a row have the same poses; wrapping
        // at 10 keeps the view much the same.
        field->SetLocalEuler({0, Math::Repeat(field->LocalEuler().y + 0.1f, 10), 0});
        graphics->DrawFrame();
        graphics->Finish();
    }
    state.counters["drawCalls"] = graphics->DrawCalls();
}
BENCHMARK_CAPTURE(DrawThousandMeshes, Boxes, Shapes::Box(Vec3(0.18f)))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawThousandMeshes, Chamfered, Shapes::RoundedBox(Vec3(0.18f), 0.03f, 1))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
