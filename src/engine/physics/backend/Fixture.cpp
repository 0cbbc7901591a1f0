/*
 * Keeps one collider's shape and place in step with its object. `Sync` either rebuilds everything
 * through `Remake` or passes a new placement to `Move`. A body's solids are carried by the body,
 * while triggers and colliders without a body go into the space as the `loose` object. `Leave`
 * undoes both, before a rebuild and on destruction.
 */
#include "engine/physics/backend/Fixture.h"

#include "engine/physics/backend/Body.h"

namespace Physics::Backend {
namespace {

// Moving a whole body stirs the last bits of its parts' places and scales, which is no reason to build it again.
constexpr float PlaceTolerance = 5e-4f;
constexpr float StretchTolerance = 1e-5f;

// The vector part of a small turn is about half its angle, so the limit is near 1e-4 radians.
// Leaving out `w` makes a quaternion equal to its negative, which is the same rotation.
bool Near(const Pose& a, const Pose& b) {
    const Quat turn = glm::conjugate(a.rotation) * b.rotation;
    return Largest(glm::abs(a.position - b.position)) < PlaceTolerance &&
           Largest(glm::abs(Vec3(turn.x, turn.y, turn.z))) < PlaceTolerance / 10;
}

bool Near(const glm::mat3& a, const glm::mat3& b) {
    float difference = 0, size = 0;
    for (int column = 0; column < 3; ++column) {
        difference = std::max(difference, Largest(glm::abs(a[column] - b[column])));
        size = std::max(size, Largest(glm::abs(a[column])));
    }
    return difference <= size * StretchTolerance;
}

// Takes the rotation out of the world matrix and leaves scale and shear, so moving or turning an
// object doesn't rebuild its shape.
glm::mat3 StretchOf(const Object& object) {
    return glm::mat3_cast(glm::conjugate(Pose::Of(object).rotation)) * glm::mat3(object.WorldMatrix());
}

}  // namespace

Fixture::Fixture(Collider& source, std::uint64_t serial, Space& home) : space(home), collider(source), id(serial) {
    loose.setUserPointer(&occupant);
}

Fixture::~Fixture() { Leave(); }

void Fixture::Sync(HullCache& hulls) {
    const glm::mat3 newStretch = StretchOf(collider->Owner());
    // The exchange stands first so that the pending change is cleared on both paths. `Moved` needs
    // no case, since the placement is read again anyway.
    if (std::exchange(change, Change::None) == Change::Remade || !Near(stretch, newStretch))
        Remake(newStretch, hulls);
    else if (shape)
        Move(ReadPlacement());
}

// A reference that was set but is now null had its mesh destroyed; one that was never set isn't
// stale.
bool Fixture::IsMeshStale() const { return mesh ? mesh->Version() != meshVersion : mesh.WasSet(); }

void Fixture::FollowBody() {
    loose.setWorldTransform(ToBullet(WorldPose()));
    space.LooseMoved(loose);
}

bool Fixture::IsDynamic() const { return occupant.body && occupant.body->IsDynamic(); }

Pose Fixture::WorldPose() const { return occupant.body ? occupant.body->WorldPose() * LocalPose() : LocalPose(); }

Bounds Fixture::WorldBox() const {
    const Pose pose = WorldPose();
    // The box is centred on zero because the pose is already that of the shape's middle, and its
    // scale is 1 because the stretch is built into the shape.
    return Bounds{Vec3(0), shape->Extents()}.Transformed(Math::Compose(pose.position, pose.rotation, Vec3(1)));
}

bool Fixture::Overlaps(const Fixture& other) const {
    const Pose pose = WorldPose();
    const Pose otherPose = other.WorldPose();
    // An arm under water is all inside one box, and this spares it a search for every tile.
    const std::vector<Vec3>& corners = other.shape->Corners();
    if (!corners.empty() && shape->Contains(pose.Inverse() * (otherPose * corners.front()), 0)) return true;
    // The cast is unchecked, so this fixture's own shape must be convex.
    return other.shape->Overlaps(otherPose, static_cast<const btConvexShape&>(shape->Bullet()), pose);
}

// Depends on `occupant.body`, which must therefore be set first.
Pose Fixture::ReadPlacement() const {
    const Pose world = Pose::Of(collider->Owner());
    return occupant.body ? Pose::Of(occupant.body->Owner()).Inverse() * world : world;
}

void Fixture::Remake(const glm::mat3& newStretch, HullCache& hulls) {
    // Has to come before `shape` is replaced, because `loose` and the old body may still use the
    // old one.
    Leave();
    Body* const body = Body::Around(collider->Owner());
    // Trigger flag, layer and partners are read only here, so a change to them takes effect with a
    // rebuild.
    occupant.trigger = collider->IsTrigger();
    layer = collider->Owner().Layer();
    partners = space.layers.PartnersOf(Layer::Bit(layer));
    stretch = newStretch;

    const Ref<MeshCollider> solid = collider.As<MeshCollider>();
    mesh = solid ? solid->SharedMesh().Get() : nullptr;
    meshVersion = mesh ? mesh->Version() : 0;
    shape = Shape::Make(*collider, stretch, !body && !occupant.trigger, hulls);
    // Without a shape the fixture stays out of both body and space until the next rebuild.
    if (!shape) return;

    shape->Bullet().setUserPointer(this);
    occupant.body = body;
    placement = ReadPlacement();
    if (body) body->Attach(*this);
    // A body's trigger is attached and loose at once; its solids stop here.
    if (!IsLoose()) return;
    loose.setCollisionShape(&shape->Bullet());
    loose.setWorldTransform(ToBullet(WorldPose()));
    space.AddLoose(loose, layer);
}

void Fixture::Move(const Pose& newPlacement) {
    // `placement` keeps its old value while changes are ignored, so small steps add up: three of
    // 2e-4 make 6e-4, which passes the limit of 5e-4. Without a body, every change counts.
    if (occupant.body ? Near(placement, newPlacement) : placement == newPlacement) return;
    placement = newPlacement;
    if (IsLoose())
        FollowBody();
    else
        occupant.body->Reshape();
}

void Fixture::Leave() {
    space.RemoveLoose(loose);
    // Emptying the pointer first lets `Leave` run twice without detaching twice.
    if (Body* body = std::exchange(occupant.body, nullptr)) body->Detach(*this);
}

}  // namespace Physics::Backend
