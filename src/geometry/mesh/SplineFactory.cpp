/*
 * Builds the objects that carry tiles, tile colliders and splines, through a registered provider
 * or from plain parts. Callers start at `Current`, which picks the factory. The virtual `GetNew`
 * methods make a child object and pass it to the matching static `Add` method, which needs no
 * factory instance.
 */
#include "geometry/mesh/SplineFactory.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/mesh/MeshBender.h"
#include "geometry/mesh/SplineColliderContainer.h"
#include "geometry/spline/SplineSmoother.h"

namespace {
Ref<Entity> currentProvider;
}

SplineFactory& SplineFactory::Current() {
    static SplineFactory bare;
    // No provider, or an entity that is not a `SplineFactory`, leaves this null, and `bare` serves
    // instead.
    auto* provider = dynamic_cast<SplineFactory*>(currentProvider.Get());
    return provider ? *provider : bare;
}

void SplineFactory::Use(Ref<Entity> provider) { currentProvider = provider; }

Ref<MeshBender> SplineFactory::GetNewMeshBender(Ref<Object> parent) {
    return AddMeshBender(Object::Create("Tile", parent));
}

Ref<SplineColliderContainer> SplineFactory::GetNewMeshCollider(Ref<Object> parent) {
    return AddMeshCollider(Object::Create("Tile collider", parent));
}

Ref<Spline> SplineFactory::GetNewSpline(Ref<Object> parent) { return AddSpline(Object::Create("Spline", parent)); }

Ref<MeshBender> SplineFactory::AddMeshBender(Ref<Object> object) {
    object->Add<MeshRenderer>();
    return object->Add<MeshBender>();
}

Ref<SplineColliderContainer> SplineFactory::AddMeshCollider(Ref<Object> object) {
    const Ref<SplineColliderContainer> container = object->Add<SplineColliderContainer>();
    // The container's properties all go through this reference.
    container->meshCollider = object->Add<MeshCollider>();
    return container;
}

Ref<Spline> SplineFactory::AddSpline(Ref<Object> object) {
    const Ref<Spline> spline = object->Add<Spline>();
    object->Add<SplineSmoother>();
    object->Add<MeshAlongSplineV2>()->spline = spline;
    return spline;
}
