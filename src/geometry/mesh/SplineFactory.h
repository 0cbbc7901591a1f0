#pragma once

#include "engine/scene/Object.h"

class MeshBender;
class Spline;
class SplineColliderContainer;

/// Where tilers and the drawing get their parts. The race's pool manager derives from it and calls `Use` when it
/// wakes; until then the parts are made bare.
class SplineFactory {
public:
    virtual ~SplineFactory() = default;

    static SplineFactory& Current();
    /// `provider` is a `SplineFactory`, and serves for as long as it lives.
    static void Use(Ref<Entity> provider);

    /// An object with a `MeshRenderer` that holds no mesh, and a `MeshBender`.
    virtual Ref<MeshBender> GetNewMeshBender(Ref<Object> parent);
    /// An object with a `MeshCollider` and its container.
    virtual Ref<SplineColliderContainer> GetNewMeshCollider(Ref<Object> parent);
    /// An object with a `Spline`, a `SplineSmoother` and a `MeshAlongSplineV2`.
    virtual Ref<Spline> GetNewSpline(Ref<Object> parent);

    /// Put the bare parts on `object`; for building the templates too.
    static Ref<MeshBender> AddMeshBender(Ref<Object> object);
    static Ref<SplineColliderContainer> AddMeshCollider(Ref<Object> object);
    static Ref<Spline> AddSpline(Ref<Object> object);
};
