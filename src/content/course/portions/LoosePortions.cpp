// Portions with loose things in the way. Long arms stride over them or bat them aside; short ones have to shove.

#include "content/Listen.h"
#include "content/course/portions/Toybox.h"
#include "course/obstacles/Breakables.h"
#include "course/obstacles/Machines.h"
#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/spline/Spline.h"

using namespace Toy;

namespace {

/// Long enough that what was pushed along has dropped off the sides before the next portion.
constexpr float RunOut = 5;

/// Its pieces stay as they were put until a racer reaches one.
Prop AddPile(const ObstacleBuilder& portion, std::string name, HAPTIC_STRENGTH haptic) {
    const Prop pile = portion.Here(std::move(name)).OnLayer(Layers::BoxBall);
    // The pile itself has one kinematic body and the activation. Callers hang the pieces under it
    // as children, each with a body of its own.
    const Ref<RigidbodyActivation> activation = pile.Add<RigidbodyActivation>();
    activation->rigidbody = pile.KinematicBody();
    activation->hapticStrength = haptic;
    return pile;
}

/// An arch of coins over what stands on the next `length`, for those who go over it.
void CoinsOver(ObstacleBuilder& portion, float length, float height) {
    // The cursor is read as the coins are laid, so callers do this before the Flat that moves the
    // turtle on. For six dominoes the arch starts at 2.4, peaks at 3.0 halfway along and comes
    // back to 2.4.
    portion.CoinsAlong(
        [&](float t) { return portion.Cursor() + Vec2(length * t, height + 0.6f * std::sin(t * Math::Pi)); });
}

/// It may tumble off the ribbon, so it never blocks the way for long.
Ref<Rigidbody> Loosen(const Prop& piece, float mass) {
    const Ref<Rigidbody> body = piece.Body(mass);
    body->SetConstraints(Freeze::None);
    piece.Add<SinksOutOfSight>();
    body->SetDrag(0.3f, 1.5f);
    return body;
}

MeshBuilder BeachBall(float radius, Color color) {
    return Shapes::Sphere(radius, 12)
        .Paint(color)
        .Add(Shapes::Lathe({{0.95f, -0.33f}, {1.02f, 0}, {0.95f, 0.33f}}, 12).Scale(Vec3(radius)).Paint(Cream));
}

MeshBuilder Crate(float size) {
    MeshBuilder crate = Block(Vec3(1), Oak);
    // Panel and brace run right through the cube and stick out a little at both ends, so one piece
    // serves two opposite faces.
    const MeshBuilder panels = Shapes::Box({0.72f, 0.72f, 1.01f})
                                   .Paint(Pine)
                                   .Add(Shapes::Box({1, 0.15f, 1.03f}).Paint(Oak).Rotate({0, 0, 45}));
    // Each turn starts from a fresh copy of the panels, so the turns do not add up. Three of them
    // cover all six faces.
    for (const Vec3& turn : {Vec3(0), Vec3(0, 90, 0), Vec3(90, 0, 0)}) crate.Add(MeshBuilder(panels).Rotate(turn));
    return crate.Scale(Vec3(size));
}

/// A pit of balls. `count` 4 to 16; `radius` 0.35 to 0.7. Long arms wade through fastest.
Ref<LevelPortion> Balls(const Kit& kit, const PortionParams& params) {
    const int count = params.Count("count", 10);
    // Neighbours sit on opposite sides, so the pitch can be less than a diameter. Balls on the
    // same side are two pitches, or 2.3 radii, apart and do not touch.
    const float radius = params.Size("radius", 0.5f), pitch = radius * 1.15f;
    ObstacleBuilder portion(kit, params, "Balls", &PortionFeatures::obstacle);
    portion.RunUp(3).Curve(3, -0.6f);
    const Prop pit = AddPile(portion, "Balls", HAPTIC_STRENGTH::LIGHT);
    for (int i = 0; i < count; ++i) {
        const Prop ball = pit.Child("Ball", {radius + pitch * i, radius, i % 2 == 0 ? -0.55f : 0.55f});
        portion.Show(ball, BeachBall(radius, Rainbow(i))).Turn({40.f * i, 0, 25.f + 70 * i});
        ball.Add<SphereCollider>()->SetRadius(radius);
        // In each four, the first two cannot move sideways and stay in the lane, while the other
        // two may roll off the ribbon: 0, 1, 4 and 5 are held, 2, 3, 6 and 7 are free. Loosen
        // would free them all, so it is not used here.
        ball.Body(0.6f)->SetConstraints(i % 4 < 2 ? Freeze::PositionZ : Freeze::None);
        ball.Add<SinksOutOfSight>();
    }
    CoinsOver(portion, pitch * count, 2 * radius + 0.5f);
    // Ten balls of radius 0.5 have a pitch of 0.575. The last is centred at 5.675 and ends at
    // 6.175, just within this flat stretch of 6.25.
    portion.Flat(pitch * count + radius).Curve(3, 0.6f).Flat(3);
    return portion.FinishAs(ITEM_TYPE::BALL, BeachBall(1, Red).Rotate({20, 0, 25}));
}

/// Walls of crates, two deep. `rows` 2 to 5 high; `count` 1 to 3 walls. Long arms bowl them over.
Ref<LevelPortion> Boxes(const Kit& kit, const PortionParams& params) {
    constexpr float Size = 0.9f;
    const int rows = params.Count("rows", 3);
    ObstacleBuilder portion(kit, params, "Boxes", &PortionFeatures::obstacle);
    const Ref<Mesh> crate = Crate(Size).BuildShared();
    portion.RunUp(6);
    // Each wall is a pile with its own activation, so reaching one leaves the next as it was put.
    for (int walls = params.Count("count", 2); walls > 0; --walls) {
        const Prop wall = AddPile(portion, "Crates", HAPTIC_STRENGTH::MEDIUM);
        for (int i = 0; i < 2 * rows; ++i) {
            const int row = i / 2;
            // Two crates to a row, side by side across the ribbon. The small shifts and turns
            // repeat every three crates, out of step with the rows. Crate 5 is in row 2, at 0.16
            // along, 2.25 up and 0.5 across.
            const Prop box = wall.Child("Crate", {0.08f * (i % 3), Size * (row + 0.5f), i % 2 == 0 ? -0.5f : 0.5f});
            Loosen(box.Turn({0, 5.f * (i % 3 - 1), 0}).Look(crate, portion.shared.materials.painted).Solid(Vec3(Size)),
                   0.5f);
        }
        portion.Flat(RunOut);
    }
    return portion.FinishAs(ITEM_TYPE::BOX, Crate(1));
}

constexpr Vec3 DominoSize{0.3f, 2.2f, 1.3f};

MeshBuilder Domino(int index) {
    MeshBuilder domino = Block(DominoSize, Rainbow(index));
    const float through = DominoSize.x + 0.02f;
    domino.Add(Shapes::Box({through, 0.07f, 1.1f}).Paint(Cream));
    for (const int half : {0, 1}) {
        const int pips = 1 + (index + 2 * half) % 3;
        for (int pip = 0; pip < pips; ++pip) {
            // Spreads the pips evenly from -0.3 to 0.3. A single pip goes in the middle, which
            // also avoids a division by zero. The same value sets height and width, so the pips
            // lie on a diagonal.
            const float along = pips == 1 ? 0 : 0.6f * pip / (pips - 1.f) - 0.3f;
            domino.Add(Drum(0.14f, through, Cream, 8).Rotate({0, 90, 0}).Move({0, half * 1.1f - 0.55f + along, along}));
        }
    }
    return domino;
}

/// A row that topples into a ramp. `count` 4 to 10. Long arms hit them high, and climb over what has fallen.
Ref<LevelPortion> Dominoes(const Kit& kit, const PortionParams& params) {
    // This must stay below the height of a domino, 2.2, or a falling one would not reach the next.
    constexpr float Pitch = 1.5f;
    const int count = params.Count("count", 6);
    ObstacleBuilder portion(kit, params, "Dominoes", &PortionFeatures::obstacle);
    portion.RunUp(6);
    const Prop row = AddPile(portion, "Dominoes", HAPTIC_STRENGTH::SELECTION);
    for (int i = 0; i < count; ++i) {
        const Prop domino = portion.Show(row.Child("Domino", {Pitch * i, DominoSize.y / 2, 0}), Domino(i));
        // A plain body and not Loosen, which would make the fallen dominoes sink out of sight;
        // here they have to stay as the ramp.
        domino.Turn({0, -20, 0}).Solid(DominoSize, Vec3(0), portion.shared.grip).Body(0.6f);
    }
    CoinsOver(portion, Pitch * count, DominoSize.y + 0.2f);
    portion.NoTeleport().Flat(Pitch * count);
    portion.PlainGround().Flat(3);
    return portion.FinishAs(ITEM_TYPE::DOMINO, Domino(4).Rotate({0, -90, 0}));
}

constexpr float ToySize = 0.85f;

/// A cube, a drum or a roof, in turn.
MeshBuilder BuildingBlock(int index) {
    constexpr float Half = ToySize / 2, Length = 1.3f;
    // Shapes repeat every three blocks. The colour moves on by five a block and by one more after
    // every six: block 5 takes 25 and block 6 takes 31.
    const Color color = Rainbow(index * 5 + index / 6);
    if (index % 3 == 0) return Block({ToySize, ToySize, Length}, color);
    if (index % 3 == 1) return Drum(Half, Length, color, 8);
    return Shapes::Extrude({{-Half * 1.1f, -Half}, {Half * 1.1f, -Half}, {0, Half}}, Length).Paint(color);
}

Ref<Rigidbody> AddBuildingBlock(const ObstacleBuilder& portion, const Prop& place, int index) {
    const Ref<Mesh> mesh = BuildingBlock(index).BuildShared();
    const Ref<MeshCollider> hull = place.Look(mesh, portion.shared.materials.painted).Add<MeshCollider>();
    // The hull is made from the mesh that is drawn, so drums and roofs collide by their own shape
    // and not as boxes.
    hull->SetSharedMesh(mesh);
    hull->SetConvex(true);
    return Loosen(place, 0.8f);
}

std::vector<Vec3> PyramidPlaces(int rows) {
    std::vector<Vec3> places;
    for (int row = 0; row < rows; ++row) {
        // Each row has one block fewer and starts half a unit further in, so a block bridges the
        // two below it. Three rows give 3, 2 and 1 blocks, with the top one centred 1.5 along and
        // 2.125 up. Zero rows give an empty list.
        for (int i = 0; i < rows - row; ++i)
            places.emplace_back(i + row * 0.5f + 0.5f, ToySize * (row + 0.5f), 0.2f * ((i + row) % 3 - 1));
    }
    return places;
}

MeshBuilder Pyramid(int rows) {
    MeshBuilder pyramid;
    for (int i = 0; const Vec3& place : PyramidPlaces(rows)) pyramid.Add(BuildingBlock(i++).Move(place));
    return pyramid;
}

/// A pyramid of building blocks that slumps at a touch. `rows` 3 to 5. Long arms clamber over it.
Ref<LevelPortion> Heap(const Kit& kit, const PortionParams& params) {
    const int rows = params.Count("rows", 4);
    ObstacleBuilder portion(kit, params, "Heap", &PortionFeatures::mountain);
    portion.RunUp(6);
    const Prop heap = AddPile(portion, "Heap", HAPTIC_STRENGTH::HEAVY);
    for (int i = 0; const Vec3& place : PyramidPlaces(rows)) AddBuildingBlock(portion, heap.Child("Block", place), i++);
    // The arch peaks over the top block: with four rows the pyramid ends at 3.4, and the coins
    // pass 0.6 above that.
    CoinsOver(portion, rows, ToySize * rows);
    portion.NoTeleport().Flat(rows + 1.f);
    portion.PlainGround().Flat(RunOut);
    return portion.FinishAs(ITEM_TYPE::ITEMS_HEAP, Pyramid(3));
}

/// A plate that drops blocks from a gantry ahead. `count` 3 to 8. Fast arms are under and past some of them before they
/// land; slow ones meet them all.
Ref<LevelPortion> Rockfall(const Kit& kit, const PortionParams& params) {
    constexpr float PlateLength = 3.4f, Pitch = 1.2f, Height = 5.6f, Drop = 0.9f;
    const int count = params.Count("count", 5);
    ObstacleBuilder portion(kit, params, "Rockfall", &PortionFeatures::obstacle);
    portion.RunUp(4);
    const Prop root = portion.Here("Rockfall");
    const auto trap = root.Add<Orlam::FallingObjectsTrap>();

    const Vec3 plateSize(PlateLength, 0.08f, Ribbon::Width - 0.3f);
    const MeshBuilder sign = Shapes::Extrude({{-0.8f, -0.7f}, {0.8f, -0.7f}, {0, 0.8f}}, 0.12f)
                                 .Paint(Yellow)
                                 .Add(Shapes::Box({0.18f, 0.55f, 0.14f}).Paint(Ink))
                                 .Add(Shapes::Box({0.18f, 0.16f, 0.14f}).Paint(Ink).Move({0, -0.48f, 0}));
    const Prop plate = root.Child("Plate", {PlateLength / 2, 0, 0});
    portion.Show(plate, Block(plateSize, Red).Add(MeshBuilder(sign).Rotate({90, 0, 0})));
    plate.Solid(plateSize, Vec3(0), portion.shared.grip).Add<Orlam::FallingObjectsActivator>()->triggerLayer =
        Layer::Mask({Layers::Player, Layers::Spline});

    // One pitch is left free at either end: five blocks hang from 1.2 to 6.0 in a gantry 7.2 long.
    const float length = Pitch * (count + 1);
    const Prop gantry = root.Child("Gantry", {PlateLength + 0.5f, 0, 0}).OnLayer(Layers::BoxBall);
    MeshBuilder frame = Gantry(length, Height).Add(MeshBuilder(sign).Move({0, Height + 0.3f, -0.5f}));
    MeshBuilder model;
    for (int i = 0; i < count; ++i) {
        const Vec3 place(Pitch * (i + 1), Height - Drop - 0.35f * (i % 2), i % 2 == 0 ? -0.15f : 0.15f);
        frame.Add(Strut(place, {place.x, Height, place.z}, 0.06f, Ink));
        const Prop block = gantry.Child("Block", place).Turn({0, 0, 12.f * (i % 3 - 1)});
        trap->doorRigidBodies.push_back(AddBuildingBlock(portion, block, i));
        // Loosen gives a body that would fall at once. Kinematic, it hangs in its place until it
        // is released.
        trap->doorRigidBodies.back()->SetKinematic(true);
    }
    portion.Show(gantry, frame);
    for (int i = 0; i < 3; ++i) {
        const Vec3 place(1.1f * i, 0.7f * (i * 2 % 3), 0);
        model.Add(BuildingBlock(i).Rotate({0, 0, 20}).Move(place));
        model.Add(Strut(place + Vec3(0, 0.8f, 0), place + Vec3(0, 1.4f, 0), 0.1f, Cream));
    }
    portion.Flat(PlateLength + length + RunOut);
    return portion.FinishAs(ITEM_TYPE::FALLING_OBJECTS, model);
}

/// Whole quarters of a ring, anticlockwise from its lowest point.
void AddRim(const Prop& rim, const Paving& paving, int quarters, float radius, Vec2 thicknessAndWidth) {
    // With handles this share of the radius long, a cubic curve comes very close to a quarter
    // circle.
    constexpr float Handle = 0.5523f;
    constexpr int TilesInQuarter = 6;
    const Ref<Spline> spline = rim.Add<Spline>();
    // Both ends need a node, so there is one more than there are quarters. Three quarters run from
    // the bottom up the front, over the top and down to hub height at the back. That leaves the
    // lower back quarter open, where the racer comes in.
    for (int i = 0; i <= quarters; ++i) {
        const Quat turn = Math::Euler(0, 0, 90.f * i);
        SplineNode node(turn * Vec3(0, -radius, 0), turn * Vec3(Handle * radius, -radius, 0));
        // Up points to the middle of the ring, so the inner face is the one to run on.
        node.SetUp(turn * Math::Up);
        spline->AddNode(node);
    }
    const auto tiler = rim.Add<MeshAlongSplineV2>();
    tiler->spline = spline;
    tiler->meshPrefab = {paving.tiles[0], paving.tiles[1]};
    // The added half makes a tile slightly shorter than an exact share, so the wanted number fits
    // with some room over. Three quarters at radius 3.4 are about 16 long, which gives 0.87
    // instead of 0.89.
    tiler->scale = {spline->Length() / (quarters * TilesInQuarter + 0.5f), thicknessAndWidth.x,
                    thicknessAndWidth.y / Ribbon::Width};
    tiler->stretchMeshes = tiler->convexColliders = tiler->castShadows = true;
    tiler->layerForColliders = Layer::Bit(paving.layer);
    tiler->physicMaterial = paving.grip;
}

/// A hamster wheel that shuts behind the racer and bursts `length` (10 to 24) further on, after a `drop` of 0 to 4.
/// Round arms of middling length roll it best.
Ref<LevelPortion> Wheel(const Kit& kit, const PortionParams& params) {
    constexpr float Radius = 3.4f, Thickness = 0.2f, Width = 1.7f;
    const float length = params.Size("length", 14), drop = params.Get("drop", 1.f);
    ObstacleBuilder portion(kit, params, "Wheel", &PortionFeatures::obstacle);
    portion.RunUp(5);
    portion.NoTeleport().Flat(Radius);

    const Prop hub = portion.Here("Wheel", {0, Radius + Thickness}).OnLayer(Layers::BoxBall);
    const auto wheel = hub.Trigger({1, 2 * Radius, 1}, {1, 0, 0}).Add<Orlam::RollingWheel>();
    wheel->rigidBody = hub.Body(2);
    wheel->rigidBody->SetKinematic(true);
    // The rim lacks a quarter, so a centre of mass taken from its shape would lie off the hub and
    // make the wheel rock.
    wheel->rigidBody->SetCenterOfMass(Vec3(0));
    const CourseMaterials& materials = portion.shared.materials;
    const Paving stripes = Paving::Of(materials.accent, materials.painted, portion.shared.grip, Layers::BoxBall);
    AddRim(hub.Child("Rim"), stripes, 3, Radius, {Thickness, Width});
    // It waits inside the rim, and slides out of it.
    wheel->wheelDoor = hub.Child("Door");
    wheel->rotateDoor = true;
    // A touch larger in radius, but thinner and narrower, so that it fits within the tiles of the
    // rim.
    AddRim(wheel->wheelDoor, stripes, 1, Radius + 0.01f, {Thickness - 0.02f, Width - 0.04f});
    wheel->wheelHorizontalLimit = portion.Here("Limit", {length, 0});
    ListenTick(wheel, kit.channels.runningFrame, &Orlam::RollingWheel::DoUpdate);

    // The first two stretches add up to `length`, so the drop is over where the limit stands, and
    // the last one carries the front half of the wheel there.
    portion.Flat(1).Slope(length - 1, -drop).Flat(Radius);
    portion.PlainGround().Flat(RunOut);

    MeshBuilder model;
    for (int i = 0; i < 14; ++i) {
        model.Add(Block({0.5f, 0.16f, 0.8f}, i % 2 == 0 ? Red : Cream).Move({0, 1, 0}).Rotate({0, 0, 360.f / 14 * i}));
    }
    return portion.FinishAs(ITEM_TYPE::WHEEL, model);
}

}  // namespace

void AddLoosePortions(PortionCatalogue& catalogue) {
    catalogue.Add("balls", Balls);
    catalogue.Add("boxes", Boxes);
    catalogue.Add("dominoes", Dominoes);
    catalogue.Add("heap", Heap);
    catalogue.Add("rockfall", Rockfall);
    catalogue.Add("wheel", Wheel);
}
