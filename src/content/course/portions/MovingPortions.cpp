// Portions that move the racer: belts, stairs, lifts, springs, water and ice.

#include "content/Listen.h"
#include "content/course/portions/Toybox.h"
#include "course/launchers/Launchers.h"
#include "course/obstacles/Breakables.h"
#include "course/obstacles/Machines.h"
#include "course/obstacles/Terrain.h"
#include "course/treadmill/Treadmill.h"
#include "course/treadmill/TreadmillPart.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "framework/feedback/SoundManager.h"
#include "geometry/path/BezierCurve.h"
#include "race/racer/PlayerBase.h"

using namespace Toy;

namespace {

/// What slides in and out of the ribbon is a little narrower and lower than it, and so hidden there.
constexpr float InsetWidth = Ribbon::Width - 0.1f, Sunk = 0.02f;

/// A solid part whose top is at its origin.
Ref<Object> Slat(const ObstacleBuilder& portion, const MeshBuilder& look, Vec3 size) {
    const Prop slat = portion.Show(Prop::Template("Slat"), look).Solid(size, {0, -size.y / 2, 0});
    slat.Add<TreadmillPart>()->rigidbody = slat.KinematicBody();
    return slat;
}

/// A level row of parts with no gaps, from `from` to `to` ahead of the turtle.
Ref<Treadmill> AddTreadmill(const Kit& kit, const ObstacleBuilder& portion, float from, float to) {
    const Prop object = portion.Here("Treadmill", {0, -Sunk});
    const auto treadmill = object.Add<Treadmill>();
    treadmill->bezierCurve = object.Child("Path").Add<BezierCurve>();
    // Handles of a third of the way keep the line straight and even: equal steps of the curve's
    // parameter are equal distances.
    for (const float x : {from, to}) treadmill->bezierCurve->AddNode({x, 0, 0}, {(to - from) / 3, 0, 0});
    treadmill->spawnDist = 0;
    treadmill->layerForColliders = Layers::GroundNoTeleport.Mask();
    treadmill->physicMaterialForColliders = portion.shared.grip;
    ListenTick(treadmill, kit.channels.runningStep, &Treadmill::DoUpdate);
    // The caller still has to fill in meshPrefab and the animation settings.
    return treadmill;
}

/// A belt of `length` 6 to 16 that runs at `speed`: -2 to -3.5 against the racer, who needs long fast arms to gain on
/// it, or up to 5 along. With `holes`, two slats in five are missing, which only long arms stride over.
Ref<LevelPortion> Belt(const Kit& kit, const PortionParams& params) {
    constexpr Vec3 SlatSize{1, 0.3f, InsetWidth};
    constexpr float RollerRadius = 0.42f;
    const float length = params.Size("length", 9), speed = params.Get("speed", -2.5f);
    const bool holes = params.Get("holes", false);
    ObstacleBuilder portion(kit, params, "Treadmill", holes ? &PortionFeatures::dotted : &PortionFeatures::obstacle);
    portion.RunUp(4);

    const Vec3 heading(90, speed < 0 ? 180 : 0, 0);
    const MeshBuilder slat =
        Block(SlatSize, Ink)
            .Move({0, -SlatSize.y / 2, 0})
            .Add(Chevron(1, 0.02f, speed < 0 ? Red : Yellow).Scale({0.85f, 1.7f, 1}).Rotate(heading));
    // The row starts inside the run-up and ends 1.6 beyond the gap, so slats come and go inside
    // the ribbon, out of sight.
    const Ref<Treadmill> belt = AddTreadmill(kit, portion, -0.55f, length + 1.6f);
    belt->meshPrefab = {Slat(portion, slat, SlatSize)};
    belt->doAnimation = true;
    // In slats a second: a speed of -2.5 with slats 1 long moves two and a half of them past a
    // point each second, towards the racer.
    belt->AnimationSpeed = speed / SlatSize.x;
    belt->velocityRatio = 0.01f;
    if (holes) belt->hideObjectList = "1,1,1,0,0";

    const MeshBuilder roller = Roller(RollerRadius, Ribbon::Width, Steel, Ink);
    // About one roller to every 1.5 of length, so 9 gives six. There are at least two, except
    // under a belt with holes, which has none.
    const int rollers = holes ? 0 : std::max(Math::RoundToInt(length / 1.5f), 2);
    for (int i = 0; i < rollers; ++i) {
        // Each roller sits in the middle of its share, so six over a length of 9 stand at 0.75,
        // 2.25 and so on. Slat thickness and radius together put its top at the underside of the
        // slats.
        const Prop axle = portion.Here("Roller", {length * (i + 0.5f) / rollers, -SlatSize.y - RollerRadius});
        const auto spin = portion.Show(axle, roller).Add<ConstantRotation>();
        spin->axis = -Math::Forward;
        // Matches the rim of the roller to the belt: speed over radius is radians a second, then
        // turned into degrees. A speed of 2.5 gives 5.95 radians, or about 341 degrees. The axis
        // is reversed so that a positive speed carries the top of the roller forwards.
        spin->rotSpeed = speed / RollerRadius * Math::RadToDeg;
        spin->Go();
        ListenTick(spin, kit.channels.stepTick, &ConstantRotation::ONFixedUpdate);
    }
    portion.Show(portion.Here("Rail", {0, -0.7f}), Strut({0, 0, BackRow}, {length, 0, BackRow}, 0.35f, Oak));
    portion.Gap(length).Flat(3.5f);

    MeshBuilder model;
    for (const float x : {-1.f, 0.f, 1.f}) {
        model.Add(MeshBuilder(slat).Move({x, 0.72f, 0})).Add(MeshBuilder(roller).Move({x, 0, 0}));
    }
    return portion.FinishAs(ITEM_TYPE::TREADMILL, model.Rotate({-25, 0, 0}));
}

/// Keys that roll towards the racer in waves. `length` 9 to 18; `height` 0.4 to 0.9; `speed` 90 to 220 degrees a
/// second. Long curved arms ride the crests; short ones are washed back.
Ref<LevelPortion> Wave(const Kit& kit, const PortionParams& params) {
    constexpr Vec3 KeySize{0.5f, 1.2f, InsetWidth};
    constexpr float DegreesInUnit = 55;
    // Rounded to whole units, so that keys of 0.5 fill the gap exactly: 12 takes 24 of them.
    const float length = std::round(params.Size("length", 12));
    ObstacleBuilder portion(kit, params, "Wave", &PortionFeatures::slope);
    portion.RunUp(4);

    const auto key = [&](int i) { return Block(KeySize, Rainbow(i)).Move({0, -KeySize.y / 2, 0}); };
    // The first key is centred at 0.25, which brings its near edge flush with the end of the
    // run-up.
    const Ref<Treadmill> wave = AddTreadmill(kit, portion, KeySize.x / 2, length + 0.1f);
    MeshBuilder model;
    for (int i = 0; i < 6; ++i) {
        wave->meshPrefab.push_back(Slat(portion, key(i), KeySize));
        model.Add(key(i).Scale({1, 1, 0.5f}).Move({KeySize.x * i, 0.5f * std::sin(1.1f * i), 0}));
    }
    wave->doWaveAnimation = true;
    wave->waveAmplitude = params.Size("height", 0.6f);
    // Neighbouring keys, 0.5 apart, are 27.5 degrees out of step, and a whole wave spans about 6.5
    // units or 13 keys.
    wave->waveLength = DegreesInUnit;
    wave->waveSpeed = params.Get("speed", 140.f);
    wave->waveSmoothRatio = 0.25f;
    portion.Gap(length).Flat(3);
    return portion.FinishAs(ITEM_TYPE::WAVE, model);
}

/// Moving stairs. `steps` 4 to 10; `speed` in steps a second: up to 4 carries any arms up, and -1 to -2.5 runs against
/// the racer, who needs long arms.
Ref<LevelPortion> MovingStairs(const Kit& kit, const PortionParams& params) {
    constexpr Vec3 StairSize{1.2f, 0.85f, InsetWidth};
    // A stair is 0.85 tall and the next one 0.5 higher, so they overlap by 0.35 and leave no slit
    // between them.
    constexpr Vec3 Pitch{StairSize.x, 0.5f, 0};
    const int steps = params.Count("steps", 7);
    const float speed = params.Get("speed", 2.5f);
    ObstacleBuilder portion(kit, params, "Escalator", &PortionFeatures::stair);
    portion.RunUp();

    // Set half a stair back, so that stair 0 lies hidden inside the run-up and stair 1 begins
    // right at the edge.
    const Prop flight = portion.Here("Escalator", {-Pitch.x / 2, -2 * Sunk}).OnLayer(Layers::GroundNoTeleport);
    const auto escalator = flight.Add<Escalator::Escalator>();
    // This field takes seconds a step, the inverse of the parameter, and the sign goes into
    // `reversed`. The lower bound turns a speed of 0 into 10 seconds a step instead of a division
    // by zero.
    escalator->speed = 1 / std::max(std::abs(speed), 0.1f);
    escalator->reversed = speed < 0;

    const Vec3 below(0, -StairSize.y / 2, 0);
    const MeshBuilder look =
        Block(StairSize, Steel)
            .Move(below)
            .Add(Chevron(1, 0.03f, speed < 0 ? Red : Yellow).Scale({1, 1.7f, 1}).Rotate({90, speed < 0 ? 180 : 0, 0}));
    const Ref<Mesh> mesh = look.BuildShared();
    for (int i = 0; i <= steps; ++i) {
        const Prop step = flight.Child("Stair", Pitch * static_cast<float>(i));
        const auto stair = step.Add<Escalator::Stair>();
        stair->body = step.KinematicBody();
        // This place keeps its Stair and body, but mesh and col stay unset. It is the last place
        // in the direction of travel: the top going up, the bottom when reversed.
        if (i == (escalator->reversed ? 0 : steps)) continue;  // the one that wraps round
        stair->mesh = MeshRenderer::AddTo(step, mesh, portion.shared.materials.painted);
        stair->col = step.Solid(StairSize, below, portion.shared.grip)->Get<Collider>();
    }

    const Vec3 top = Pitch * static_cast<float>(steps), rail(0, 1.3f, BackRow), skirt(0, -0.8f, -Ribbon::Width / 2);
    MeshBuilder frame = Strut(rail, top + rail, 0.24f, Ink).Add(Strut(skirt, top + skirt, 0.5f, Blue));
    for (const Vec3& end : {Vec3(0), top}) frame.Add(Strut(end + Vec3(0, -0.6f, BackRow), end + rail, 0.24f, Blue));
    portion.Show(flight, frame);
    portion.CoinsAlong([&](float t) { return Vec2(flight->LocalPosition() + top * t) + Vec2(0, 1.3f); });
    // One stair shorter than the climb, because the first and last places lie inside the banks.
    // Seven steps span a gap of 7.2 and rise 3.5.
    portion.Gap(Pitch.x * (steps - 1), top.y).Flat(4);

    MeshBuilder model = Strut({-0.4f, 1, 1.1f}, {2.8f, 2.3f, 1.1f}, 0.24f, Ink);
    for (const float i : {0.f, 1.f, 2.f}) model.Add(MeshBuilder(look).Move(Pitch * i));
    return portion.FinishAs(ITEM_TYPE::ESCALATOR, model.Rotate({-20, 0, 0}));
}

/// A seat that hauls any racer over a chasm, to ground that is `rise` (2 to 8) higher, at `speed` 4 to 8: a moment to
/// draw for what comes next.
Ref<LevelPortion> Lift(const Kit& kit, const PortionParams& params) {
    constexpr float Chasm = 4, Clear = 1.9f;
    const float rise = params.Size("rise", 5);
    ObstacleBuilder portion(kit, params, "Elevator", &PortionFeatures::obstacle);
    portion.RunUp(6);

    const Prop station = portion.Here("Elevator", {-0.8f, 0.2f}).OnLayer(Layers::FinishingLine);
    // Measured from the station, which stands 0.8 short of the edge and 0.2 up. With a rise of 5
    // the seat stops 1.4 past the far edge and 2.1 above the ground there.
    const Vec3 end(Chasm + 2.2f, rise + Clear, 0);
    const auto elevator = station.Trigger({1, 10, 2}, {0, 4, 0}).Add<Orlam::Elevator>();
    elevator->elevatorSpeed = params.Size("speed", 6);
    elevator->waitBeforeMovingBack = 0.4f;
    elevator->endPos = station.Child("Top", end);

    // The seat is narrow, so that the arms go on turning either side of it.
    constexpr float Hanger = 2.6f;
    MeshBuilder cabin = Block({2, 0.22f, 0.6f}, Yellow).Move({0, -0.14f, 0});
    for (const float x : {-0.9f, 0.9f}) cabin.Add(Strut({x, 0, 0.1f}, {x, Hanger - 0.9f, 0.1f}, 0.12f, Ink));
    cabin.Add(Shapes::Extrude({{-1.2f, 0}, {1.2f, 0}, {0, 0.7f}}, 0.7f).Paint(Yellow).Move({0, Hanger - 0.9f, 0}));
    cabin.Add(Roller(0.32f, 0.4f, Red, Cream).Move({0, Hanger, 0}));
    // The cabin is a child of its own, so it can travel while the masts and cable, which are shown
    // on the station, stand still.
    elevator->platform = portion.Show(station.Child("Platform"), cabin);

    // The cable is the seat's path moved up to the height of the cabin's roller, so the roller
    // stays on it all the way.
    const Vec3 cable(0, Hanger, 0), mast(0, Hanger, BackRow);
    MeshBuilder frame = Strut(cable, end + cable, 0.09f, Ink);
    // Each mast has a foot to suit its own bank, ending 0.8 below the surface there.
    for (const auto& [head, foot] : {std::pair(Vec3(0), -1.f), std::pair(end, rise - 1)}) {
        frame.Add(Strut({head.x, foot, BackRow}, head + mast, 0.34f, Oak));
        frame.Add(Drum(0.14f, BackRow, Oak, 8).Move(head + (cable + mast) / 2.f));
    }
    portion.Show(station, frame);
    portion.CoinsAlong([&](float t) { return Vec2(station->LocalPosition() + end * t); });
    portion.Gap(Chasm, rise).Flat(6);
    return portion.FinishAs(ITEM_TYPE::ELEVATOR, cabin);
}

/// A spring that throws any racer over a gap of `width` 6 to 16, to ground that is `rise` (-3 to 5) higher.
Ref<LevelPortion> Trampoline(const Kit& kit, const PortionParams& params) {
    constexpr float Well = 2.6f, Depth = 1.3f, Scale = 0.6f;
    // The foot is worked back from the plate, so that a coil squeezed to its length at rest ends
    // exactly where the plate begins.
    constexpr float CoilHeight = 3.64f,
                    CoilFoot = SpringLauncher::PlateAtRest - CoilHeight * SpringLauncher::CoilAtRest;
    const float width = params.Size("width", 9), rise = params.Get("rise", 2.f);
    ObstacleBuilder portion(kit, params, "Trampoline", &PortionFeatures::hole);
    portion.RunUp(6);

    const Prop zone = portion.Here("Launcher", {Well / 2, 0}).OnLayer(Layers::FinishingLine);
    const auto launcher = zone.Trigger({8, 12, 2}, {-1, 4, 0}).Add<PathLauncher>();
    // Both are measured from the middle of the well. The flight ends 2 past the far edge and 2.2
    // above the ground there: a width of 9 and a rise of 2 give 12.3 and 4.2.
    const Vec3 from(-0.5f, 1.2f, 0), to(Well / 2 + width + 2, rise + 2.2f, 0);
    // The peak is the height of the two control points, so the flight itself stays below it. For
    // the values above it is 4.2 + 2 + 1.8 = 8. Starting from the higher end keeps the arch over
    // both, whether the ground rises or falls.
    const float third = (to.x - from.x) / 3, peak = std::max(from.y, to.y) + 2 + width / 5;
    launcher->bezierCurve = zone.Child("Path").Add<BezierCurve>();
    const BezierSegment flight{from, {from.x + third * 0.7f, peak, 0}, {to.x - third, peak, 0}, to};
    launcher->bezierCurve->AddNode(from, flight.p1 - from);
    // A handle points onward and the curve arrives from its mirror image, so `to - p2` puts the
    // incoming control point at p2. The coins below use the same flight and so mark the throw.
    launcher->bezierCurve->AddNode(to, to - flight.p2);
    portion.CoinsAlong([&](float t) { return Vec2(zone->LocalPosition() + flight.DeCasteljausAlgorithm(t)); });
    launcher->splinePrecision = 0.25f;
    launcher->rabbit = zone.Child("Guide");
    launcher->speed = 0.75f;

    // Children of the spring are scaled by 0.6, hence the product. It lands the foot of the coil
    // at exactly -Depth, on the floor of the well.
    const Prop base = zone.Child("Spring", {0, -Depth - CoilFoot * Scale, 0}).OnLayer(Layers::Default);
    const auto spring = launcher->springLauncher = base.Scale(Vec3(Scale)).Add<SpringLauncher>();
    const MeshBuilder coil = Coil(1.1f, CoilHeight, 4, 0.2f);
    const MeshBuilder plate = Shapes::Cylinder(2, 0.6f, 18, 0.2f)
                                  .Paint(Yellow)
                                  .Add(Shapes::Cylinder(1.35f, 0.64f, 18).Paint(Blue))
                                  .Add(Shapes::Cylinder(0.65f, 0.68f, 12).Paint(Cream))
                                  .Move({0, 0.3f, 0});
    spring->top = portion.Show(base.Child("Plate", {0, SpringLauncher::PlateAtRest, 0}), plate);
    spring->spring = portion.Show(base.Child("Coil", {0, CoilFoot, 0}), coil).Scale({1, SpringLauncher::CoilAtRest, 1});
    // It stands well above the plate, so that no stride is long enough to miss it.
    spring->collider = base.Solid({2, 7, 3}, {1.6f, 2, 0})->Get<Collider>();

    portion.NoTeleport().Wall(-Depth).Flat(Well);
    // The turtle is on the floor of the well, so the climb has to make up its depth as well: from
    // -1.3, a climb of 3.3 ends at a rise of 2.
    portion.PlainGround().Gap(width, rise + Depth).Flat(9);
    return portion.FinishAs(ITEM_TYPE::TRAMPOLINE,
                            MeshBuilder(plate).Move({0, 2.4f, 0}).Add(Coil(1.1f, 2.4f, 4, 0.2f)).Rotate({-20, 0, 0}));
}

MeshBuilder Duck() {
    // The body is stretched before the head is added, so the head stays round, and one Paint then
    // colours both. The eyes are the two ends of a single drum through the head.
    return Shapes::Sphere(0.42f, 10)
        .Scale({1.25f, 0.8f, 0.9f})
        .Add(Shapes::Sphere(0.26f, 10).Move({0.3f, 0.45f, 0}))
        .Paint(Yellow)
        .Add(Shapes::Cone(0.12f, 0.26f, 6).Rotate({0, 0, -90}).Move({0.65f, 0.42f, 0}).Paint(Orange))
        .Add(Drum(0.045f, 0.48f, Ink, 6).Move({0.39f, 0.52f, 0}));
}

/// Throws up spray round the racers in its trigger.
class Splash : public Component {
public:
    Ref<ParticleSystem> spray;  ///< at the height of the surface

private:
    void OnTriggerEnter(Collider& other) override {
        const Ref<Quorvane::Tarnhollow::PlayerBase> racer = Quorvane::Tarnhollow::PlayerBase::WithBody(other);
        if (!racer) return;
        // A plunge is the first entry of all, or one more than a second after the last exit. While
        // leftAt is infinite the comparison fails, so a second entry without an exit between is no
        // plunge.
        const bool plunge = !swimmer || Time::Now() > leftAt + 1;
        // Both fields are set even without a plunge, so that the trail of drops goes on after a
        // short bob. Throw reads the swimmer, so this has to come first. One swimmer is
        // remembered: the latest to enter.
        swimmer = racer->Owner();
        leftAt = std::numeric_limits<float>::infinity();
        if (!plunge) return;
        Throw(26);
        if (racer->isPlayer) SoundManager::PlayFX("SOUND SPLASH");
    }

    void OnTriggerExit(Collider& other) override {
        if (other.Owner().tag == Tags::Player) leftAt = Time::Now();
    }

    void OnStep() override {
        // A swimmer bobs in and out of the trigger.
        if (swimmer && Time::Now() < leftAt + 0.3f) Throw(1);
    }

    void Throw(int drops) {
        const Vec3 at = swimmer->Position();
        // Nothing is thrown for a swimmer 2 or more above or below the surface. The drops start at
        // the height of the surface, not of the swimmer.
        if (std::abs(at.y - spray->Owner().Position().y) < 2)
            spray->Emit(drops, {at.x, spray->Owner().Position().y, at.z});
    }

    Ref<Object> swimmer;
    // Infinite from an entry until the next exit, then the time of that exit. The starting 0 has
    // no effect, since a missing swimmer already counts as a plunge.
    float leftAt = 0;
};

Ref<ParticleSystem> AddSpray(const Prop& surface) {
    const auto spray = surface.Turn({-100, 90, 0}).Add<ParticleSystem>();
    // It sends out nothing by itself; the drops come from the Emit call in Splash.
    spray->playOnEnable = false;
    spray->mesh = Shapes::Sphere(0.5f, 8).Build("Drop");
    spray->material = Material::Unlit(Color::White);
    spray->palette = {Color::White, Color::White, Color::Hex(0x9fe0ff)};
    spray->box = {1.6f, 1.6f, 0};
    spray->spread = 35;
    spray->speed = {3.5f, 7.5f};
    spray->size = {0.12f, 0.32f};
    spray->lifetime = {0.45f, 0.7f};
    spray->gravityModifier = 0.9f;
    // Drops keep their full size for half their life and then shrink to nothing.
    spray->sizeOverLife = AnimationCurve::Linear({{0.5f, 1}, {1, 0}});
    return spray;
}

/// A pool of `length` 4 to 18 between its banks. The longer the arms, the faster it carries the racer.
Ref<LevelPortion> Pool(const Kit& kit, const PortionParams& params) {
    // The surface is measured up from the floor of the pool: 1.95, which is 0.25 below the banks.
    constexpr float Bank = 5, Beach = 8, Depth = 2.2f, Level = Depth - 0.25f;
    constexpr float Swell = 12;  ///< the water's y scale
    const float length = params.Size("length", 6), whole = Bank + length + Beach;
    ObstacleBuilder portion(kit, params, "Water", &PortionFeatures::water);
    portion.RunUp(3);
    // Kept now, because laying the ground moves the cursor on, and both coins and outline are
    // measured from here.
    const Vec2 shore = portion.Cursor();
    const Prop pool = portion.Here("Water", {whole / 2, -Depth}).OnLayer(Layers::WATER).Scale({1, Swell, 1});
    // The spray hangs on the portion and not on the pool, whose y scale would stretch it.
    pool.Add<Splash>()->spray = AddSpray(portion.Here("Spray", {0, Level - Depth}));
    // The ground has to be laid before the outline is made, which reads its height.
    portion.Curve(Bank, -Depth).Flat(length).Slope(Beach, Depth).Flat(2);
    portion.CoinsAlong([&](float t) { return shore + Vec2(whole * t, 0.5f); });

    std::vector<Vec2> outline;
    for (int i = 0; i <= 20; ++i) {
        // Eleven points follow the curved bank and ten the beach; the level floor between needs
        // none. With a length of 6, x goes from 0 to 5 in halves, jumps to 11 and runs on to 19.
        const float x = i <= 10 ? Bank * i / 10 : whole - Beach * (20 - i) / 9;
        // The underside is sunk 0.3 into the ground, so that no slit shows between them, and held
        // just below the surface.
        outline.emplace_back(x - whole / 2, std::min(portion.HeightAt(shore.x + x) + Depth - 0.3f, Level - 0.01f));
    }
    // The two ends are raised to the surface, and the edge that closes the outline between them is
    // the flat top of the water.
    outline.front().y = outline.back().y = Level;
    const Ref<Material> blue = Material::Lit(Color::Hex(0x22b4ff, 0.76f), 0.7f);
    // The outline is in true units, so this scale cancels the pool's own. The ducks below need the
    // same.
    pool.Look(Shapes::Extrude(outline, Ribbon::Width + 0.06f).Scale({1, 1 / Swell, 1}), blue);
    for (const float x : {-0.2f, 0.25f}) {
        portion.Show(pool.Child("Duck", {whole * x, (Level + 0.1f) / Swell, 0.85f}), Duck())
            .Scale({0.8f, 0.8f / Swell, 0.8f});
    }

    // The body floats while it touches the trigger, which ends its radius below the surface.
    const float afloat = (Level - 0.45f) / Swell;
    const auto water = pool.Trigger({whole - 2, afloat, 2}, {0, afloat / 2, 0}).Add<Water>();
    // The current reaches 1 above the surface, higher than the floating trigger, so a swimmer who
    // bobs out of that one is still in this one.
    const float reach = (Level + 1) / Swell;
    water->waterCollider =
        pool.Child("Current").OnLayer(Layers::Water).Trigger({whole, reach, 2}, {0, reach / 2, 0})->Get<Collider>();
    water->verticalPressure = 0.42f;
    water->waterFlow = {params.Size("flow", 12), 0, 0};
    water->slowDownArmsRatio = 0.7f;
    water->gameHasStarted = kit.values.gameHasStarted;
    ListenTick(water, kit.channels.runningFrame, &Water::DoUpdate);

    const MeshBuilder puddle = Shapes::Cylinder(0.95f, 0.3f, 16, 0.1f).Paint(Blue).Move({0.1f, -0.25f, 0});
    return portion.FinishAs(ITEM_TYPE::WATER, Duck().Add(puddle).Rotate({-15, 0, 0}));
}

constexpr Color Frost = Color::Hex(0xb8f3ff);

MeshBuilder Crystal(float radius, float height) {
    return Shapes::Lathe({{0, 0}, {radius * 0.7f, 0}, {radius, height * 0.65f}, {0, height}}, 5)
        .Facet()
        .Paint(Frost.Shaded(1.15f));
}

/// An icicle in the way, which flies off at a touch.
void AddIcicle(const ObstacleBuilder& portion, const Prop& place) {
    const auto icicle = place.OnLayer(Layers::COIN).Add<DiamondContainer>();
    icicle->parent = place;
    icicle->t = portion.Show(place.Child("Icicle"), Crystal(0.2f, 0.27f));
    icicle->col = place.Trigger({0.4f, 0.8f, 1}, {0, 0.4f, 0})->Get<Collider>();
    place.Add<DiamondCollisionListener>()->diamondContainer = icicle;
}

/// Slippery ground of `length` 8 to 20, with a `rise` of -4 to 0, or up to 1 if it is short. It pays to come in
/// fast. Uphill, curved arms skid on the spot, and a straight pole keeps going.
Ref<LevelPortion> Ice(const Kit& kit, const PortionParams& params) {
    const float length = params.Size("length", 12), rise = params.Get("rise", 0.f);
    ObstacleBuilder portion(kit, params, "Ice", rise < 0 ? &PortionFeatures::downhill : &PortionFeatures::obstacle);
    const Ref<PhysicsMaterial> glaze = Assets::Make<PhysicsMaterial>();
    glaze->friction = 0.1f;
    portion.RunUp(4);
    // Kept for the fringe, which is placed along the ice after the turtle has gone past it.
    const float start = portion.Cursor().x;
    portion.PaveWith(
        Paving::Of(Material::Lit(Frost, 1), Material::Lit(Color::Hex(0xe6fbff), 1), glaze, Layers::Ground));
    rise == 0 ? portion.Flat(length) : portion.Slope(length, rise);
    portion.PlainGround().Flat(3);

    MeshBuilder fringe;
    // This has to follow the laying of the ground, because HeightAt and OnGround look it up. Ice
    // 12 long gets 20 cones, 0.6 apart.
    for (int i = 0; i < Math::RoundToInt(length / 0.6f); ++i) {
        // The remainder runs 0, 3, 2, 1, so the drips are 0.7, 1.6, 1.3 and 1.0 long and then
        // repeat: uneven to the eye, yet the same each time.
        const float x = start + 0.3f + 0.6f * i, drip = 0.7f + 0.3f * (i * 7 % 4);
        fringe.Add(Shapes::Cone(0.26f, drip, 4)
                       .Rotate({180, 0, 0})
                       .Paint(Frost)
                       .Move({x, portion.HeightAt(x) - 0.1f - drip / 2, -Ribbon::Width / 2}));
        // On ice 12 long these are cones 3, 11 and 19, at 2.1, 6.9 and 11.7 from its start.
        if (i % 8 == 3) AddIcicle(portion, portion.OnGround(x, "Icicle"));
        if (i % 6 != 1) continue;
        // A tap shatters these, for the fun of it.
        const Prop crystal = portion.OnGround(x).Child("Crystal", {0, -0.1f, 1}).OnLayer(Layers::ObstacleExploded);
        portion.Show(crystal, Crystal(0.3f, drip + 0.5f)).Solid({0.6f, 1.4f, 0.5f}, {0, 0.7f, 0}).Add<Structure>();
    }
    // The cones are already placed in the portion's own coordinates, so their mesh goes at its
    // origin.
    portion.Show(portion.At(0, 0, "Fringe"), fringe);

    MeshBuilder model = Block({2, 0.3f, 1.3f}, Color::Hex(0xe6fbff));
    for (const float lean : {-1.f, 0.f, 1.f})
        model.Add(Crystal(0.33f, 1.7f - 0.5f * lean * lean).Rotate({0, 0, -25 * lean}).Move({0.35f * lean, 0, 0}));
    return portion.FinishAs(ITEM_TYPE::ICE, model);
}

}  // namespace

void AddMovingPortions(PortionCatalogue& catalogue) {
    // The names in the catalogue are not those of the functions: Belt is the treadmill, Lift the
    // elevator and Pool the water.
    catalogue.Add("treadmill", Belt);
    catalogue.Add("wave", Wave);
    catalogue.Add("escalator", MovingStairs);
    catalogue.Add("elevator", Lift);
    catalogue.Add("trampoline", Trampoline);
    catalogue.Add("water", Pool);
    catalogue.Add("ice", Ice);
}
