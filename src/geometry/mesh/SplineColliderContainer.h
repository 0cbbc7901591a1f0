#pragma once

#include "engine/scene/Component.h"

class Mesh;
class MeshCollider;
class PhysicsMaterial;

/// Carries the collider of one tile, and that tile's place in its tiler.
class SplineColliderContainer : public Component {
public:
    int id = 0;
    Ref<MeshCollider> meshCollider;

    Ref<Mesh> sharedMesh() const;
    void set_sharedMesh(Ref<Mesh> mesh);
    bool convex() const;
    void set_convex(bool on);
    bool isTrigger() const;
    void set_isTrigger(bool on);
    Ref<PhysicsMaterial> sharedMaterial() const;
    void set_sharedMaterial(Ref<PhysicsMaterial> material);
};
