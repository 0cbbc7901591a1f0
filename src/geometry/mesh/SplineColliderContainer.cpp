/*
 * Forwards each property to the `MeshCollider` and stores nothing itself, so a read gives the
 * collider's current state. `meshCollider` must be set before these are used, as
 * `SplineFactory::AddMeshCollider` does right after it adds the container.
 */
#include "geometry/mesh/SplineColliderContainer.h"

#include "engine/physics/Collider.h"

Ref<Mesh> SplineColliderContainer::sharedMesh() const { return meshCollider->SharedMesh(); }
void SplineColliderContainer::set_sharedMesh(Ref<Mesh> mesh) { meshCollider->SetSharedMesh(mesh); }
bool SplineColliderContainer::convex() const { return meshCollider->IsConvex(); }
void SplineColliderContainer::set_convex(bool on) { meshCollider->SetConvex(on); }
bool SplineColliderContainer::isTrigger() const { return meshCollider->IsTrigger(); }
void SplineColliderContainer::set_isTrigger(bool on) { meshCollider->SetTrigger(on); }
Ref<PhysicsMaterial> SplineColliderContainer::sharedMaterial() const { return meshCollider->material; }
void SplineColliderContainer::set_sharedMaterial(Ref<PhysicsMaterial> material) { meshCollider->material = material; }
