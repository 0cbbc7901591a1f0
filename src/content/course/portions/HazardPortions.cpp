// Portions that ask how high the racer rides: what lies on the floor wants long arms, and what hangs above short ones.

#include "content/Listen.h"
#include "content/course/portions/Toybox.h"
#include "course/joints/Mounts.h"
#include "course/joints/Spans.h"
#include "course/launchers/Launchers.h"
#include "course/obstacles/Breakables.h"
#include "course/obstacles/Machines.h"
#include "course/obstacles/Terrain.h"
#include "race/extras/CoinButtonScript.h"

using namespace Toy;

namespace {

constexpr float SpikeHeight = 0.55f;

/// A board of spikes that stand on y = 0, centred.
MeshBuilder SpikeBed(float length, float width) {
    constexpr float Pitch = 0.55f;
    const int columns = std::max(Math::RoundToInt(length / Pitch), 1), rows = Math::RoundToInt(width / Pitch);
    MeshBuilder bed = Block({length, 0.12f, width}, Ink);
    const MeshBuilder spike =
        Shapes::Cone(0.22f, SpikeHeight, 6).Paint([](Vec3 at, Vec3) { return at.y > 0 ? Cream : Red; });
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            bed.Add(MeshBuilder(spike).Move({length * ((column + 0.5f) / columns - 0.5f), SpikeHeight / 2 + 0.05f,
                                             width * ((row + 0.5f) / rows - 0.5f)}));
        }
    }
    return bed;
}

/// Beds of spikes that only the body feels. `length` 2 to 5; `count` 1 to 3. Long arms carry it over like stilts, and a
/// redraw on the way lets it drop.
Ref<LevelPortion> Spikes(const Kit& kit, const PortionParams& params) {
    constexpr float Reach = 0.4f;  ///< a little less than it looks
    const float length = params.Size("length", 3);
    ObstacleBuilder portion(kit, params, "Spikes", &PortionFeatures::wall);
    portion.RunUp(7);
    for (int i = params.Count("count", 1); i > 0; --i) {
        const Prop bed = portion.Here("Spikes", {length / 2, 0}).OnLayer(Layers::SPIKE);
        portion.Show(bed, SpikeBed(length, Ribbon::Width - 0.2f));
        bed.Trigger({length - 0.4f, Reach, Ribbon::Width}, {0, Reach / 2, 0}).Add<SpikeScript>();
        portion.NoTeleport().Flat(length);
        portion.PlainGround().Flat(4);
    }
    return portion.FinishAs(ITEM_TYPE::SPIKE, SpikeBed(1.65f, 1.65f).Rotate({-20, 0, 0}));
}

/// A spiked weight on a rod, with its tips at y = 0.
MeshBuilder Press(float rod) {
    MeshBuilder press = SpikeBed(1.65f, 1.65f).Rotate({180, 0, 0}).Move({0, SpikeHeight + 0.05f, 0});
    press.Add(Block({1.7f, 0.7f, 1.7f}, Red).Move({0, SpikeHeight + 0.45f, 0}));
    press.Add(Shapes::Box({1.72f, 0.16f, 1.72f}).Paint(Cream).Move({0, SpikeHeight + 0.45f, 0}));
    return press.Add(Shapes::Cylinder(0.16f, rod, 8).Paint(Steel).Move({0, SpikeHeight + 0.8f + rod / 2, 0}));
}

/// Spiked presses that start to pound as the racer comes. `count` 1 to 4; `seconds` 0.4 to 1 for a stroke. They stop
/// short of the floor, so short arms are safe; long ones need luck.
Ref<LevelPortion> Presses(const Kit& kit, const PortionParams& params) {
    constexpr float Pitch = 2.4f, Raised = 2.9f, Lowered = 1.35f, Height = 4.9f, Warning = 8;
    const int count = params.Count("count", 3);
    const float length = Pitch * count, seconds = params.Size("seconds", 0.5f);
    ObstacleBuilder portion(kit, params, "Presses", &PortionFeatures::tunnel);
    portion.RunUp(7);

    const Prop trap = portion.Show(portion.Here("Trap"), Gantry(length, Height)).OnLayer(Layers::FinishingLine);
    const auto machine = trap.Add<StepInside>();
    const auto tripwire = trap.Trigger({length + 2 * Warning, 20, 2}, {length / 2, 0, 0}).Add<Trigger>();
    tripwire->TriggerTags = {Tags::Player};
    tripwire->OnEnter.Bind(machine, &StepInside::DOPlay);
    tripwire->OnExit.Bind(machine, &StepInside::DOPause);

    for (int i = 0; i < count; ++i) {
        const Prop press = portion.Show(trap.Child("Press", {Pitch * (i + 0.5f), Raised, 0}), Press(2.4f));
        press.OnLayer(Layers::SPIKE).Trigger({1.4f, 1.3f, 1.6f}, {0, 0.7f, 0}).Add<SpikeScript>();
        const auto pounding = press.Add<TweenAnimation>();
        pounding->offset = {0, Lowered - Raised, 0};
        pounding->seconds = seconds;
        pounding->delay = seconds * 0.6f * (count - 1 - i);
        pounding->ease = Ease::InOutCubic;
        machine->tweenAnimations.push_back(pounding);
    }
    portion.NoTeleport().Flat(length + 1);
    portion.PlainGround().Flat(2);
    return portion.FinishAs(ITEM_TYPE::TRAP, Press(0.8f));
}

MeshBuilder Bumper(float radius) {
    constexpr float Length = 1.5f;
    return Drum(radius * 0.9f, Length, Cream, 16)
        .Add(Shapes::Torus(radius * 0.82f, radius * 0.18f, 16, 6).Rotate({90, 0, 0}).Move({0, 0, -0.6f}).Paint(Violet))
        .Add(Shapes::Torus(radius * 0.82f, radius * 0.18f, 16, 6).Rotate({90, 0, 0}).Move({0, 0, 0.6f}).Paint(Violet))
        .Add(Shapes::Extrude(Shapes::StarOutline(5, radius * 0.62f, radius * 0.28f), Length + 0.1f).Paint(Orange));
}

/// Rubber drums on springs, `clearance` (1.6 to 2.6) above the floor. `count` 1 to 4. Short arms pass under them; long
/// ones are batted back, and have to force each one up.
Ref<LevelPortion> Bumpers(const Kit& kit, const PortionParams& params) {
    constexpr float Pitch = 2.8f, Radius = 0.9f, Spring = 1.9f;
    const int count = params.Count("count", 3);
    const float middle = params.Size("clearance", 1.6f) + Radius, length = Pitch * count;
    ObstacleBuilder portion(kit, params, "Bumpers", &PortionFeatures::tunnel);
    portion.RunUp(5);

    const Ref<PhysicsMaterial> rubber = Assets::Make<PhysicsMaterial>();
    rubber->bounciness = 0.9f;
    rubber->bounceCombine = PhysicsMaterial::Combine::Maximum;
    const Prop frame = portion.Show(portion.Here("Bumpers"), Gantry(length, middle + Spring)).OnLayer(Layers::ROPE);
    for (int i = 0; i < count; ++i) {
        const Prop mount = frame.Child("Mount", {Pitch * (i + 0.5f), middle, 0});
        portion.Show(mount, Coil(0.28f, Spring, 5, 0.06f));
        const Prop bumper = mount.Child("Bumper");
        const Ref<CapsuleCollider> drum = bumper.Add<CapsuleCollider>();
        drum->SetDirection(CapsuleCollider::Axis::Z);
        drum->SetRadius(Radius);
        drum->SetHeight(2 * Radius + 1.2f);
        drum->material = rubber;

        const auto joint = mount.Add<JointProperties>();
        joint->parentRigidbody = mount.KinematicBody();
        joint->childObject = bumper;
        joint->objectsMass = 3;
        joint->objectsSpring = params.Size("stiffness", 400);

        const auto spin = portion.Show(bumper.Child("Drum"), Bumper(Radius)).Add<ConstantRotation>();
        spin->axis = -Math::Forward;
        spin->rotSpeed = 120;
        spin->Go();
        ListenTick(spin, kit.channels.stepTick, &ConstantRotation::ONFixedUpdate);
    }
    portion.NoTeleport().Flat(length + 1);
    portion.PlainGround().Flat(2);
    return portion.FinishAs(ITEM_TYPE::BUMPER, Bumper(1));
}

MeshBuilder RopeLink() { return Shapes::Cylinder(0.16f, 1, 6).Paint(Cream).Add(Shapes::Sphere(0.26f, 6).Paint(Oak)); }

MeshBuilder RopeWeight() {
    return Shapes::Sphere(0.5f, 12).Paint(Blue).Add(Shapes::Cylinder(0.51f, 0.16f, 12).Paint(Cream));
}

/// A curtain of heavy balls on ropes, `clearance` (1 to 1.6) above the floor. `count` 2 to 6; `mass` 3 to 8. Long
/// arms tangle in them. Short ones slip under, or nudge them aside where they hang low.
Ref<LevelPortion> Ropes(const Kit& kit, const PortionParams& params) {
    constexpr float Pitch = 1.7f, Scale = 0.6f, WeightSize = 2.2f;
    constexpr int Links = 4;
    const int count = params.Count("count", 4);
    const float clearance = params.Size("clearance", 1.5f), length = Pitch * (count + 1);
    const float height = clearance + Scale * (Links + WeightSize);
    ObstacleBuilder portion(kit, params, "Ropes", &PortionFeatures::tunnel);
    portion.RunUp(4);

    const Prop link = portion.Show(Prop::Template("Rope link").OnLayer(Layers::ROPE), RopeLink());
    const auto part = link.Add<RopePart>();
    part->joint = link.Add<HingeJoint>();
    part->rigidBody = link.Solid({0.3f, 1, 2}).Body(1);
    part->rigidBody->SetInertiaScale(10);
    const Prop weight = portion.Show(Prop::Template("Rope weight"), RopeWeight()).Scale(Vec3(WeightSize));
    weight.Add<SphereCollider>();
    weight.Body(1)->SetDrag(0.6f, 1);

    const Prop frame = portion.Show(portion.Here("Ropes"), Gantry(length, height));
    frame.Add<Orlam::RopeGroup>();
    for (int i = 1; i <= count; ++i) {
        // The first link's top is one link below the base.
        const Prop hook = frame.Child("Rope", {Pitch * i, height + Scale, 0}).Scale(Vec3(Scale));
        const auto rope = hook.Add<Orlam::Rope>();
        hook.Add<NormalizeMass>();
        rope->length = Links;
        rope->ropeBase = hook.Child("Base");
        rope->prefab = part;
        rope->ropeTip = weight;
        rope->ropeTipMass = params.Size("mass", 6);
    }
    portion.NoTeleport().Flat(length + 1);
    portion.PlainGround().Flat(2);

    MeshBuilder model = Block({5.5f, 0.5f, 0.8f}, Pine);
    for (const float x : {-1.8f, 0.f, 1.8f}) {
        MeshBuilder rope = RopeWeight().Scale(Vec3(1.7f)).Move({0, -3.7f, 0});
        for (const float y : {-0.5f, -1.5f, -2.5f}) rope.Add(RopeLink().Move({0, y, 0}));
        model.Add(rope.Rotate({0, 0, x > 0 ? 20 : 0}).Move({x, 0, 0}));
    }
    return portion.FinishAs(ITEM_TYPE::ROPES, model);
}

/// A pad that throws the racer forward, and `length` (14 or more) of road to use it on. With a `height` it is an arrow
/// that the body must pass through: 0.5 for short arms, 1.7 for long ones. `power` 1 to 3.
Ref<LevelPortion> Booster(const Kit& kit, const PortionParams& params) {
    const float height = params.Get("height", 0.f);
    ObstacleBuilder portion(kit, params, "Booster", &PortionFeatures::none);
    portion.RunUp(5);

    MeshBuilder arrows;
    for (const float x : {-0.6f, 0.f, 0.6f}) arrows.Add(Chevron(1, 0.2f, x == 0 ? Cream : Yellow).Move({x, 0, 0}));
    const Prop pad = portion.Here("Booster", {0, height}).OnLayer(Layers::COIN);
    if (height > 0) {
        const MeshBuilder rim = Shapes::Extrude(Shapes::RoundedOutline({2.4f, 1.3f}, 0.4f), 0.1f).Paint(Orange);
        portion.Show(pad, MeshBuilder(arrows).Add(rim).Scale(Vec3(0.7f))).Trigger({1.4f, 0.3f, 1});
    } else {
        const MeshBuilder flat = MeshBuilder(arrows).Rotate({90, 0, 0}).Scale({1.4f, 0.8f, 1.7f});
        portion.Show(pad, Block({3.2f, 0.1f, 2.1f}, Orange).Add(flat)).Trigger({2, 6, 1}, {0, 3, 0});
    }
    const auto booster = pad.Add<BoosterScript>();
    booster->BoostPower = params.Size("power", 2);
    booster->BoostDuration = 1;
    portion.Flat(params.Size("length", 16));
    return portion.FinishAs(ITEM_TYPE::BOOST, arrows.Add(Block({2.4f, 1.3f, 0.12f}, Orange)));
}

/// Buttons that pay a coin each when the body lands on them, which takes short arms. `count` 1 to 5.
Ref<LevelPortion> Buttons(const Kit& kit, const PortionParams& params) {
    constexpr float Pitch = 2.5f, Radius = 0.3f, Top = 0.7f, Pressed = 0.16f;
    ObstacleBuilder portion(kit, params, "Buttons", &PortionFeatures::none);
    const MeshBuilder collar = Shapes::Cylinder(0.75f, 0.24f, 16, 0.06f).Paint(Cream);
    const MeshBuilder coin =
        Drum(0.36f, 0.1f, Yellow, 14).Add(Shapes::Extrude(Shapes::StarOutline(5, 0.25f, 0.12f), 0.14f).Paint(Orange));
    const MeshBuilder cap = Shapes::Cylinder(0.55f, Top, 16, 0.14f)
                                .Paint(Blue)
                                .Move({0, Top / 2, 0})
                                .Add(MeshBuilder(coin).Rotate({90, 0, 0}).Move({0, Top, 0}));
    portion.RunUp(5);
    for (int i = params.Count("count", 3); i > 0; --i) {
        const Prop button = portion.Show(portion.Show(portion.Here("Collar"), collar).Child("Button"), cap);
        // Narrow enough to pass between the arms.
        const Ref<SphereCollider> dome = button.Add<SphereCollider>();
        dome->SetRadius(Radius);
        dome->SetCenter({0, Top - Pressed - Radius, 0});
        button.Add<Quorvane::Tarnhollow::CoinButtonScript>()->yShift = Pressed - Top;
        portion.Flat(Pitch);
    }
    return portion.FinishAs(ITEM_TYPE::COIN_BUTTON, MeshBuilder(cap).Add(collar).Rotate({-35, 0, 0}));
}

}  // namespace

void AddHazardPortions(PortionCatalogue& catalogue) {
    catalogue.Add("spikes", Spikes);
    catalogue.Add("presses", Presses);
    catalogue.Add("bumpers", Bumpers);
    catalogue.Add("ropes", Ropes);
    catalogue.Add("booster", Booster);
    catalogue.Add("buttons", Buttons);
}
