/*
 * Ties colliders to the physics simulation and works out their world bounds. Enabling a collider
 * adds a fixture; after that, changes are not carried out here but marked on it as Moved, Remade
 * or Gone. The fixture pointer is null once the collider is disabled, and marking is skipped then.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/backend/Simulation.h"

using Physics::Backend::Largest;
using Physics::Backend::Simulation;
using Change = Physics::Backend::Fixture::Change;

void Collider::SetTrigger(bool on) { Set(trigger, on); }

Ref<Rigidbody> Collider::AttachedBody() const {
    const Physics::Backend::Body* body = Physics::Backend::Body::Around(Owner());
    return body ? body->Source() : nullptr;
}

void Collider::ShapeChanged() {
    if (*fixture) Simulation::Current().Mark(**fixture, Change::Remade);
}

void Collider::OnEnable() {
    WatchMoves();
    *fixture = &Simulation::Current().Add(*this);
}

// The pointer is cleared along with the mark, so a later move or shape change finds no fixture.
void Collider::OnDisable() { Simulation::Current().Mark(*std::exchange(*fixture, nullptr), Change::Gone); }

void Collider::OnMoved(Object&) {
    if (*fixture) Simulation::Current().Mark(**fixture, Change::Moved);
}

void Collider::OnHierarchyChanged() { ShapeChanged(); }
void Collider::OnLayerChanged() { ShapeChanged(); }

void BoxCollider::SetCenter(Vec3 local) { Set(center, local); }
void BoxCollider::SetSize(Vec3 local) { Set(size, local); }

Bounds BoxCollider::WorldBounds() const {
    return Bounds{center, glm::abs(size) * 0.5f}.Transformed(Owner().WorldMatrix());
}

void SphereCollider::SetCenter(Vec3 local) { Set(center, local); }
void SphereCollider::SetRadius(float local) { Set(radius, local); }

Bounds SphereCollider::WorldBounds() const {
    // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 at scale
    // (1, 2, -3) gives 1.5.
    return {Owner().ToWorld(center), Vec3(radius * Largest(glm::abs(Owner().WorldScale())))};
}

void CapsuleCollider::SetCenter(Vec3 local) { Set(center, local); }
void CapsuleCollider::SetRadius(float local) { Set(radius, local); }
void CapsuleCollider::SetHeight(float local) { Set(height, local); }
void CapsuleCollider::SetDirection(Axis axis) { Set(direction, axis); }

Bounds CapsuleCollider::WorldBounds() const {
    Vec3 along(0);
    along[static_cast<int>(direction)] = 1;
    const Vec3 scale = glm::abs(Owner().WorldScale());
    // Subtracting along zeroes the capsule's own axis, so the other two decide the girth.
    const float girth = radius * Largest(scale * (1.f - along));
    // The height includes the round ends: height 2 and radius 0.5 leave a half shaft of 0.5. A
    // height too small for them gives 0, a sphere.
    const float halfShaft = std::max(height * glm::dot(scale, along) / 2 - girth, 0.f);
    // Upright, those numbers give half extents of (0.5, 1, 0.5).
    return {Owner().ToWorld(center), glm::abs(Owner().Rotation() * along) * halfShaft + girth};
}

void MeshCollider::SetSharedMesh(Ref<Mesh> shared) {
    // Even the same mesh: the caller may just have changed it, and shouldn't have to wait a frame.
    mesh = shared;
    ShapeChanged();
}

void MeshCollider::SetConvex(bool on) { Set(convex, on); }

Bounds MeshCollider::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Owner().WorldMatrix());
}
