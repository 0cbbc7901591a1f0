/*
 * Builds ground and a climber out of colliders, bodies and a hinge. Path lays out points, Ground
 * turns each pair of neighbours into a tile, and Climber sets four spokes of tiles round a
 * motorised hub. The roots are scaled by GameScale, so local sizes are divided by it to come out
 * in world units.
 */
#include "support/PhysicsRig.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

namespace PhysicsRig {
namespace {

constexpr float GameScale = 0.35f;
constexpr float GroundTileLength = 0.25f;

Ref<Object> ScaledRoot(std::string name) {
    const Ref<Object> root = Object::Create(std::move(name));
    root->SetLocalScale(Vec3(GameScale));
    return root;
}

Ref<Object> AddPrism(Object& parent, std::initializer_list<Vec2> outline, float width, Ref<PhysicsMaterial> surface) {
    const Ref<Mesh> mesh = Assets::Make<Mesh>();
    for (Vec2 corner : outline)
        for (float z : {-width / 2, width / 2}) mesh->vertices.push_back(Vec3(corner, z) / GameScale);
    mesh->Commit();

    const Ref<Object> tile = parent.AddChild("Tile");
    const Ref<MeshCollider> collider = tile->Add<MeshCollider>();
    collider->SetConvex(true);
    collider->SetSharedMesh(mesh);
    collider->material = surface;
    return tile;
}

Vec2 Heading(float degrees) { return {std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad)}; }
Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

// Moves a point to the right of the path, along the bisector of its two segments' normals, so that
// neighbouring tiles meet in one shared edge. The first and last points have one segment, which
// the clamped indices use twice. Needs at least two points.
Vec2 Underside(const std::vector<Vec2>& top, std::size_t i, float thickness) {
    const std::size_t before = std::max<std::size_t>(i, 1), after = std::min(i + 1, top.size() - 1);
    const Vec2 in = RightOf(glm::normalize(top[before] - top[before - 1]));
    const Vec2 out = RightOf(glm::normalize(top[after] - top[after - 1]));
    return top[i] + glm::normalize(in + out) * thickness;
}

}  // namespace

void UseGameSettings() {
    Time::SetFixedStep(0.005f);
    Physics::SetGravity({0, -20, 0});
}

Ref<PhysicsMaterial> Surface(float friction) {
    const Ref<PhysicsMaterial> surface = Assets::Make<PhysicsMaterial>();
    surface->friction = friction;
    return surface;
}

// Rounds to whole tiles and turns before each step: from a level start, Run(1, 20) adds 4 points,
// at headings of 5, 10, 15 and 20 degrees. A length under half a tile adds no point and makes no
// turn.
Path& Path::Run(float length, float degrees) {
    const int tiles = Math::RoundToInt(length / GroundTileLength);
    for (int i = 0; i < tiles; ++i) {
        heading += degrees / static_cast<float>(tiles);
        points.push_back(points.back() + Heading(heading) * GroundTileLength);
    }
    return *this;
}

Path& Path::Corner(float degrees) {
    heading += degrees;
    return *this;
}

Ref<Object> Ground(const Path& path, float thickness) {
    const Ref<Object> ground = ScaledRoot("Ground");
    const Ref<PhysicsMaterial> surface = Surface(1);
    const std::vector<Vec2>& top = path.points;
    for (std::size_t i = 0; i + 1 < top.size(); ++i)
        AddPrism(*ground, {top[i], top[i + 1], Underside(top, i + 1, thickness), Underside(top, i, thickness)}, 1.5f,
                 surface);
    return ground;
}

Climber::Climber(Vec2 position) {
    const Ref<Object> root = ScaledRoot("Climber");
    root->SetPosition(Vec3(position, 0));
    body = root->Add<Rigidbody>();
    body->SetMass(2.4f);
    body->SetConstraints(Freeze::Depth | Freeze::Rotation);
    const Ref<SphereCollider> ball = root->AddChild("Skin")->Add<SphereCollider>();
    ball->SetRadius(0.2f / GameScale);
    ball->material = Surface(0.1f);

    const Ref<Object> hub = root->AddChild("Arm");
    arm = hub->Add<Rigidbody>();
    arm->SetMass(2);
    arm->SetConstraints(Freeze::Depth);
    arm->SetCenterOfMass(Vec3(0));
    hinge = hub->Add<HingeJoint>();
    hinge->connectedBody = body;
    hinge->axis = {0, 0, -1};
    hinge->useMotor = true;
    hinge->motor = {.targetVelocity = 330, .force = 0.5f};
    hinge->motorScale = 3.5f;

    const Ref<PhysicsMaterial> grip = Surface(1);
    const float length = Reach / TilesPerSpoke;
    // Goes round the spokes before it goes outwards, so a run of indices from 0 lengthens all four
    // evenly. Tile 5 is spoke 1, step 1: it points up and spans 0.05 to 0.1 from the hub.
    for (int i = 0; i < 4 * TilesPerSpoke; ++i) {
        const int spoke = i % 4, step = i / 4;
        const Vec2 along = Heading(static_cast<float>(spoke * 90));
        const Vec2 from = along * length * static_cast<float>(step), to = from + along * length;
        const Vec2 side = RightOf(along) * 0.06f;
        tiles.push_back(AddPrism(*hub, {from - side, to - side, to + side, from + side}, 0.12f, grip));
    }
}

void Climber::SetTilesActive(int from, int count, bool on) const {
    for (int i = from; i < from + count; ++i) tiles.at(static_cast<std::size_t>(i))->SetActive(on);
}

void Climber::LimitSpeed() const {
    // Equal bounds of 0 take out motion in depth: (12, 9, 0.1) becomes (10, 8, 0).
    for (const Ref<Rigidbody>& part : {body, arm})
        part->SetVelocity(glm::clamp(part->Velocity(), Vec3(-4, -1000, 0), Vec3(10, 8, 0)));
}

}  // namespace PhysicsRig
