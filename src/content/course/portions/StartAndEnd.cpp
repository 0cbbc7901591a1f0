// The two portions that every level has.

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Pennant.h"
#include "content/course/PortionBuilder.h"
#include "content/course/PortionCatalogue.h"
#include "content/course/endings/Endings.h"
#include "course/endings/EndGameSelector.h"
#include "course/level/FinishingLine.h"
#include "engine/render/Shapes.h"
#include "framework/util/Layers.h"
#include "geometry/mesh/MeshAlongSpline.h"
#include "geometry/spline/Spline.h"
#include "race/flow/GameManager.h"

namespace {

constexpr float FinishX = 6;
constexpr float BuntingLength = 5;
constexpr float Square = 0.4f;
constexpr int ArchSquares = 12;  ///< high enough for the longest arms at full stretch
constexpr float PostZ = Ribbon::Width / 2 + Square / 2 + 0.08f;

/// Black and white boxes, `counts` of them along each axis, from `corner` on.
MeshBuilder Chequers(Vec3 corner, glm::ivec3 counts, Vec3 size) {
    constexpr Color Ink = Color::Hex(0x34354a);
    MeshBuilder chequers;
    for (int i = 0; i < counts.x * counts.y * counts.z; ++i) {
        const glm::ivec3 cell(i % counts.x, i / counts.x % counts.y, i / (counts.x * counts.y));
        const bool dark = (cell.x + cell.y + cell.z) % 2 == 0;
        chequers.Add(Shapes::Box(size).Paint(dark ? Ink : Color::White).Move(corner + (Vec3(cell) + 0.5f) * size));
    }
    return chequers;
}

/// A toy buffer stop across the ribbon, with an unseen extension that no arms get over. It faces +x, and only a wide
/// window shows it. It keeps within a box 1 by 1.7 from the ground: the level's bounds, and so where a racer falls out,
/// are measured from what is drawn.
void AddBuffer(const Prop& buffer, const CourseMaterials& materials) {
    buffer.OnLayer(Layers::GroundNoTeleport).Solid({1, 12, Ribbon::Width}, {0, 6, 0});
    constexpr float PadZ = 0.62f, PadY = 0.95f;
    MeshBuilder frame = Shapes::RoundedBox({0.4f, 1.7f, Ribbon::Width}, 0.14f).Move({-0.3f, 0.8f, 0});
    MeshBuilder pads;
    for (const float z : {-PadZ, PadZ}) {
        frame.Add(Shapes::Cylinder(0.11f, 0.4f, 12).Rotate({0, 0, 90}).Move({0.1f, PadY, z}));
        pads.Add(Shapes::Cylinder(0.4f, 0.26f, 20, 0.1f).Rotate({0, 0, 90}).Move({0.3f, PadY, z}));
        pads.Add(Shapes::Torus(0.36f, 0.05f, 20, 6).Rotate({0, 0, 90}).Move({0.44f, PadY, z}));
    }
    buffer.Look(frame, materials.wood);
    buffer.Child("Pad").Look(pads, materials.accent);
}

void AddArch(const Prop& arch, const CourseMaterials& materials) {
    const float top = Square * ArchSquares;
    const float span = 2 * PostZ + Square;
    MeshBuilder wood, chequers = Chequers({-Square, top, -span / 2}, {2, 3, 8}, {Square, Square, span / 8});
    for (const float z : {-PostZ, PostZ}) {
        wood.Add(Shapes::RoundedBox({0.7f, 1.3f, 0.55f}, 0.1f, 1).Move({0, -0.4f, z}));
        chequers.Add(Chequers({-Square / 2, 0, z - Square / 2}, {1, ArchSquares, 1}, Vec3(Square)));
    }
    wood.Add(Shapes::RoundedBox({1.05f, 0.2f, span + 0.25f}, 0.08f, 1).Move({0, top + 3 * Square + 0.1f, 0}));
    arch.Child("Chequers").Look(chequers, materials.painted);
    arch.Child("Wood").Look(wood, materials.wood);
}

/// A string of little flags, hanging from the arch's far post to a pole `length` along the ribbon.
void AddBunting(const Prop& bunting, float length, const CourseMaterials& materials) {
    constexpr float High = 4.2f, Low = 2.6f;
    const float from = std::min(length, 0.f), to = std::max(length, 0.f);
    const Vec3 start(from, length < 0 ? Low : High, 0), end(to, length < 0 ? High : Low, 0);
    const Vec3 third = (end - start) / 3.f, sag(0, 0.7f, 0);
    const Ref<Spline> string = bunting.Add<Spline>();
    string->AddNode({start, start + third - sag});
    string->AddNode({end, end + third + sag});

    const auto tiler = bunting.Add<MeshAlongSpline>();
    tiler->stretchMeshes = true;
    tiler->meshPrefab = Prop::Template("Pennant").Look(
        Shapes::Extrude({{-0.22f, 0}, {0.22f, 0}, {0, -0.5f}}, 0.03f).Add(Shapes::Box({0.6f, 0.04f, 0.04f})),
        materials.accent);
    bunting.Child("Pole", {length, Low / 2 - 0.3f, 0})
        .Look(Shapes::Cylinder(0.07f, Low + 0.6f, 8).Add(Shapes::Sphere(0.14f, 10).Move({0, Low / 2 + 0.35f, 0})),
              materials.painted);
}

void AddFinishLine(const Kit& kit, const PortionBuilder& portion) {
    const CourseMaterials& materials = kit.Get<CourseKit>().materials;
    const Prop line = portion.At(FinishX, 0, "Finish line");
    const auto finishingLine = line.Add<FinishingLine>();
    finishingLine->enteringFinishLine = kit.channels.enteringFinishLine;
    ListenTick(finishingLine, kit.channels.runningFrame, &FinishingLine::DoUpdate);

    AddArch(line.Child("Arch"), materials);
    AddBunting(line.Child("Bunting", {0, 0, PostZ - 0.15f}), -BuntingLength, materials);
    line.Child("Chequers")
        .Look(Chequers({-1.5f * Square, 0, -Ribbon::Width / 2}, {3, 1, 6}, {Square, 0.015f, Ribbon::Width / 6}),
              materials.painted);
    AddFlag(line.Child("Flag", {0, Square * (ArchSquares + 3), 0}), materials, 2);
    // After a loss the camera stops just short of this, and looks past it, under the arch, at the winner.
    portion.Marker(FinishX - 3, 4, "LOOKAT");
}

Ref<LevelPortion> Start(const Kit& kit, const PortionParams&) {
    constexpr float Behind = 7;
    const CourseKit& course = kit.Get<CourseKit>();
    PortionBuilder portion(kit, "Start", course.features.start);
    portion.LeadIn(Behind).Flat(6);
    AddBuffer(portion.At(0.5f - Behind, 0, "Buffer"), course.materials);
    portion.At(2, 0, "Start line").Look(Shapes::Box({0.3f, 0.02f, Ribbon::Width}), course.materials.painted);
    return portion.Finish();
}

Ref<LevelPortion> End(const Kit& kit, const PortionParams&) {
    const CourseKit& course = kit.Get<CourseKit>();
    PortionBuilder portion(kit, "End", course.features.end);
    // The race's progress is measured to the end marker, so the ground beyond the line doesn't count.
    portion.Flat(FinishX).EndHere().Flat(Endings::RunOff);
    AddFinishLine(kit, portion);

    const Prop beyond = portion.At(FinishX, 0, "Endings");
    const Prop wall = beyond.Child("DefaultWall", {Endings::RunOff - 0.5f, 0, 0});
    AddBuffer(wall, course.materials);
    const Prop arrival = beyond.Child("DefaultArrivalLine");
    AddBunting(arrival.Child("Bunting", {0, 0, PostZ - 0.15f}), BuntingLength, course.materials);

    beyond.Add<Quorvane::Tarnhollow::EndScript>();
    const auto selector = beyond.Add<EndGameSelector>();
    selector->IN_CHRONO_MODE = kit.values.inChronoMode;
    selector->DefaultWall = wall;
    selector->DefaultArrivalLine = arrival;
    selector->JumpEndGame = Endings::AddJump(kit, beyond);
    selector->ChestEndGame = Endings::AddChest(kit, beyond);
    selector->PodiumEndGame = Endings::AddPodium(kit, beyond);
    return portion.Finish();
}

}  // namespace

void AddStartAndEndPortions(PortionCatalogue& catalogue) {
    catalogue.Add("start", Start);
    catalogue.Add("end", End);
}
