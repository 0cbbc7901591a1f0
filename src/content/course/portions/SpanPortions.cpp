// Portions that cross a gap on something that gives way.

#include "content/Listen.h"
#include "content/course/portions/Toybox.h"
#include "course/joints/Mounts.h"
#include "course/joints/Spans.h"
#include "course/obstacles/Terrain.h"
#include "engine/render/Renderer.h"

using namespace Toy;

namespace {

/// It meets racers but not the ground, so a span's ends can lie inside the banks.
constexpr int SpanLayer = Layers::DontDestroyWithDestroyer;
constexpr float SpanWidth = Ribbon::Width - 0.2f;

/// Two posts with a knob, either side of the ribbon.
MeshBuilder BridgePosts(float x) {
    MeshBuilder posts;
    for (const float z : {-Ribbon::Width / 2, Ribbon::Width / 2}) {
        posts.Add(Shapes::Cylinder(0.15f, 1.2f, 8).Paint(Oak).Move({x, 0.1f, z}));
        posts.Add(Shapes::Sphere(0.22f, 8).Paint(Red).Move({x, 0.8f, z}));
    }
    return posts;
}

/// A plank of width 1, with the two cords that run through it.
MeshBuilder Plank() {
    MeshBuilder plank = Block({0.92f, 0.22f, SpanWidth}, Color::White);
    for (const float z : {-0.9f, 0.9f}) plank.Add(Shapes::Box({1.15f, 0.26f, 0.1f}).Paint(Color::Grey).Move({0, 0, z}));
    return plank;
}

/// A hanging bridge of `planks` (8 to 16) that sags under the racer. Long round arms climb out of the sag best.
Ref<LevelPortion> HangingBridge(const Kit& kit, const PortionParams& params) {
    constexpr float PlankWidth = 0.7f, Spacing = 1.05f;
    const int planks = params.Count("planks", 11);
    const float span = PlankWidth * Spacing * planks;
    ObstacleBuilder portion(kit, params, "Bridge", &PortionFeatures::obstacle);
    portion.RunUp();

    const Prop board = Prop::Template("Plank").OnLayer(SpanLayer).Scale({PlankWidth, 1, 1});
    // Much deeper than it looks, or new arms would grow right through it.
    const auto plank = board.Solid({Spacing, 0.7f, SpanWidth}, {0, -0.24f, 0}, portion.shared.grip).Add<BridgePlank>();
    plank->meshRenderer = MeshRenderer::AddTo(board, Plank().BuildShared(), nullptr);
    plank->rigidBody = board.Body(1);
    plank->rigidBody->SetCenterOfMass(Vec3(0));
    plank->rigidBody->SetInertiaScale(10);
    plank->rigidBody->SetDrag(2.3f, 2.3f);
    plank->joint = board.Add<HingeJoint>();
    plank->joint->softness = 0.1f;
    plank->joint->holdsAxis = false;

    const Prop root = portion.Here("Bridge", {span / 2, -0.2f});
    portion.Show(root, BridgePosts(-span / 2 - 0.3f).Add(BridgePosts(span / 2 + 0.3f)));
    const auto bridge = root.Add<Orlam::Bridge>();
    // The end planks turn freely on their anchors, so they are hidden in the banks.
    bridge->length = planks + 2;
    bridge->spaceBetweenPlanks = Spacing;
    bridge->plankMass = params.Size("mass", 0.4f);
    bridge->prefab = plank;
    bridge->objectsParent = root.Child("Planks");
    bridge->bridgeBegin = root.Child("Near anchor").KinematicBody()->Owner();
    bridge->bridgeEnd = root.Child("Far anchor").KinematicBody()->Owner();
    bridge->materials = {Material::Lit(Pine), Material::Lit(Oak)};
    ListenTick(bridge, kit.channels.stepTick, &Orlam::Bridge::OnFixedUpdate);
    portion.Gap(span).Flat(4);

    MeshBuilder model = BridgePosts(-2.2f).Add(BridgePosts(2.2f));
    for (int i = -2; i <= 2; ++i) {
        model.Add(Block({0.72f, 0.22f, SpanWidth}, i % 2 == 0 ? Pine : Oak)
                      .Rotate({0, 0, 12.f * i})
                      .Move({0.8f * i, 0.09f * i * i - 0.5f, 0}));
    }
    return portion.FinishAs(ITEM_TYPE::BRIDGE, model.Rotate({-20, 0, 0}));
}

/// A raised leaf that has to be pushed down over a gap of `width` 2.5 to 4. `resistance` 0.5 to 3. Long arms reach
/// high, and have the leverage.
Ref<LevelPortion> Drawbridge(const Kit& kit, const PortionParams& params) {
    constexpr float Thickness = 0.4f;
    const float width = params.Size("width", 3.5f), length = width + 0.7f;
    ObstacleBuilder portion(kit, params, "Drawbridge", &PortionFeatures::wall);
    portion.RunUp(6);

    const Prop gate = portion.Show(portion.Here("Drawbridge", {0.1f, -Thickness / 2}), BridgePosts(-0.4f));
    const Ref<Rigidbody> frame = gate.KinematicBody();
    MeshBuilder look = Drum(0.26f, Ribbon::Width + 0.1f, Ink, 8);
    for (int i = 0; i < 6; ++i) {
        look.Add(
            Block({Thickness, length / 6, SpanWidth}, i % 2 == 0 ? Oak : Pine).Move({0, length * (i + 0.5f) / 6, 0}));
    }
    look.Add(Chevron(1.3f, Thickness + 0.04f, Red).Rotate({0, 0, 90}).Rotate({0, 90, 0}).Move({0, length * 0.6f, 0}));
    const Prop leaf = portion.Show(gate.Child("Leaf"), look);
    leaf.Solid({Thickness, length - 0.3f, SpanWidth}, {0, length / 2 + 0.15f, 0}, portion.shared.grip);

    const auto drawBridge = leaf.Add<Orlam::DrawBridge>();
    drawBridge->rigidBody = leaf.Body(1);
    drawBridge->rigidBody->SetDrag(2, 2);
    const Ref<HingeJoint> hinge = leaf.Add<HingeJoint>();
    hinge->connectedBody = frame;
    hinge->axis = Math::Forward;
    drawBridge->springJnt = leaf.Add<SpringJoint>();
    drawBridge->springJnt->connectedBody = frame;
    drawBridge->springJnt->anchor = {0, length, 0};
    drawBridge->resistance = params.Size("resistance", 1.5f);
    // Just stiff enough to stand the leaf up again against its own weight.
    drawBridge->bounce = 8 * length;
    drawBridge->OnValidate();
    portion.Gap(width, -Thickness).Flat(5);
    return portion.Done();
}

/// Keys on springs, which sink under the racer and leave a step to the next. `keys` 4 to 10; `stiffness` 80 to 160.
/// Round arms of middling length or more roll up the step; straight ones jam in it.
Ref<LevelPortion> Keys(const Kit& kit, const PortionParams& params) {
    constexpr Vec3 KeySize{1.2f, 1.1f, SpanWidth};
    constexpr float Depth = 2.4f;
    const int keys = params.Count("keys", 6);
    const float span = KeySize.x * keys;
    ObstacleBuilder portion(kit, params, "Keys", &PortionFeatures::stair);
    portion.RunUp();

    const Prop root = portion.Here("Keys", {span / 2, -KeySize.y / 2});
    const auto chain = root.Add<Orlam::Chain>();
    chain->length = keys;
    chain->objectsParent = root.Child("Links");
    chain->objectsMass = 0.6f;
    chain->objectsSpring = params.Size("stiffness", 100);
    const MeshBuilder coil = Coil(0.36f, Depth - KeySize.y / 2, 4, 0.07f).Move({0, -Depth, 0});
    for (int i = 0; i < 6; ++i) {
        const Prop key = Prop::Template("Key").OnLayer(SpanLayer);
        portion.Show(key, Block(KeySize, Rainbow(i)).Add(coil)).Solid(KeySize, Vec3(0), portion.shared.grip);
        chain->prefabs.push_back(key);
    }
    // Deep enough to hide the coils as they sink.
    portion.Show(root.Child("Bed", {0, -Depth - 0.35f, 0}), Block({span + 0.4f, 1.3f, SpanWidth}, Pine));
    portion.Gap(span).Flat(4);
    return portion.Done();
}

MeshBuilder Timber(float radius, int index) {
    return Drum(radius, SpanWidth, Oak.Shaded(index % 2 == 0 ? 0.9f : 0.78f), 10)
        .Facet()
        .Add(Roller(radius * 0.8f, SpanWidth + 0.04f, Pine, Oak));
}

/// Logs that turn against the racer at `spin` degrees a second (0 lets them turn freely, up to 250). `count` 4 to 9.
/// Long arms step from one to the next; short ones are rolled into the hollows.
Ref<LevelPortion> Logs(const Kit& kit, const PortionParams& params) {
    constexpr float Radius = 0.6f, Pitch = 2 * Radius + 0.02f;
    const int count = params.Count("count", 6);
    const float spin = params.Get("spin", 200.f), span = Pitch * count;
    ObstacleBuilder portion(kit, params, "Logs", &PortionFeatures::dotted);
    portion.RunUp();

    const Prop rack = portion.Here("Logs", {0, 0.1f - Radius}).OnLayer(SpanLayer);
    portion.Show(rack, Strut({0, 0, BackRow - 0.1f}, {span, 0, BackRow - 0.1f}, 0.35f, Pine));
    for (int i = 0; i < count; ++i) {
        const Prop axle = rack.Child("Axle", {Pitch * (i + 0.5f), 0, 0});
        const Prop log = portion.Show(axle.Child("Log"), Timber(Radius, i));
        const Ref<CapsuleCollider> bark = log.Add<CapsuleCollider>();
        bark->SetDirection(CapsuleCollider::Axis::Z);
        bark->SetRadius(Radius);
        bark->SetHeight(SpanWidth + 2 * Radius);
        bark->material = portion.shared.grip;

        const auto mount = axle.Add<JointProperties>();
        mount->JointType = JOINT_TYPE::HINGE;
        mount->parentRigidbody = axle.KinematicBody();
        mount->childObject = log;
        mount->objectsMass = 4;
        mount->motorForce = spin == 0 ? 0 : 0.4f;
        mount->motorVelocity = spin;
    }
    portion.Gap(span).Flat(4);

    MeshBuilder model = Timber(Radius, 1).Move({0, 1.05f, 0});
    for (const float x : {-Radius, Radius}) model.Add(Timber(Radius, 0).Move({x, 0, 0}));
    return portion.FinishAs(ITEM_TYPE::LOGS, model);
}

/// A cracked slab whose top is at y = 0.
MeshBuilder Slab(Vec3 size, int index) {
    MeshBuilder slab = Block(size, index % 2 == 0 ? Orange : Color::Hex(0xffb45e)).Move({0, -size.y / 2, 0});
    const float flip = index % 2 == 0 ? 1 : -1, edge = size.z / 2;
    const std::vector<Vec3> crack{{0.1f, -size.y + 0.05f, -edge}, {-0.15f, -size.y / 2, -edge}, {0.05f, -0.02f, -edge},
                                  {-0.25f, -0.01f, -0.5f},        {0.25f, -0.01f, 0},           {-0.1f, -0.01f, 0.6f}};
    return slab.Add(Shapes::Tube(crack, 0.04f, 4).Scale({flip, 1, 1}).Paint(Ink));
}

/// Slabs of length `slab` (1.5 to 1.9) that fall `seconds` after a step on them. `tiles` 3 to 8. At 0.12 only long
/// strides are off each in time; at 0.5 they fall behind any racer that keeps going. It is no place to redraw.
Ref<LevelPortion> Collapse(const Kit& kit, const PortionParams& params) {
    const Vec3 size(params.Size("slab", 1.7f), 0.6f, Ribbon::Width);
    ObstacleBuilder portion(kit, params, "Collapse", &PortionFeatures::dotted);
    portion.RunUp(6);
    for (int i = params.Count("tiles", 5); i > 0; --i) {
        const Prop slab = portion.Show(portion.Here("Slab", {size.x / 2, 0}), Slab(size - Vec3(0.06f, 0, 0), i));
        slab.OnLayer(SpanLayer).Solid(size, {0, -size.y / 2, 0}, portion.shared.grip);
        // It reaches on past the slab, which the arms still push against when the body is beyond it.
        const auto collapse = slab.Trigger({size.x + 4, 6, 1}, {-0.6f, 3, 0}).Add<GroundCollapse>();
        collapse->rigidBody = slab.KinematicBody();
        collapse->timeToFall = params.Size("seconds", 0.12f);
        collapse->respawnDelay = 0.4f;
        collapse->hideDuration = 0.8f;
        collapse->randomAngleRotationAtStart = {1.5f, 2, 0};
        portion.Gap(size.x);
    }
    portion.Flat(4);

    MeshBuilder model;
    for (int i = 0; i < 3; ++i)
        model.Add(Slab(size, i).Rotate({0, 0, -14.f * i}).Move({(size.x + 0.1f) * i, -0.45f * i * i, 0}));
    return portion.FinishAs(ITEM_TYPE::ROAD_COLLAPSE, model.Rotate({-20, 0, 0}));
}

}  // namespace

void AddSpanPortions(PortionCatalogue& catalogue) {
    catalogue.Add("bridge", HangingBridge);
    catalogue.Add("drawbridge", Drawbridge);
    catalogue.Add("keys", Keys);
    catalogue.Add("logs", Logs);
    catalogue.Add("collapse", Collapse);
}
