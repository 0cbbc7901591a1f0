#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Transient.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

class Mesh;
class Rigidbody;

namespace Physics::Backend {
class Fixture;
}

/// A solid or a trigger volume. It is part of the nearest body at or above its object, and static when there is none.
class Collider : public Component {
public:
    Ref<PhysicsMaterial> material;

    /// A trigger stops nothing. It reports what enters and leaves it, provided that one of the two belongs to a body.
    /// A collider that is switched off or destroyed inside a trigger reports no exit.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);

    Ref<Rigidbody> AttachedBody() const;

    /// Follows the transform at once, running or not, and carries no margin.
    virtual Bounds WorldBounds() const = 0;

protected:
    Collider() = default;
    void ShapeChanged();
    template <class T>
    void Set(T& setting, T value) {
        if (std::exchange(setting, value) != value) ShapeChanged();
    }

private:
    friend class Physics::Backend::Fixture;

    int ExecutionOrder() const override { return EngineOrder; }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(Object& moved) override;
    void OnHierarchyChanged() override;
    void OnLayerChanged() override;

    bool trigger = false;
    Transient<Physics::Backend::Fixture*> fixture;
};

class BoxCollider final : public Collider {
public:
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 local);
    Vec3 Size() const { return size; }
    void SetSize(Vec3 local);

    Bounds WorldBounds() const override;

private:
    Vec3 center{0};
    Vec3 size{1};
};

/// Stays round: it grows with the largest of the three scales.
class SphereCollider final : public Collider {
public:
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 local);
    float Radius() const { return radius; }
    void SetRadius(float local);

    Bounds WorldBounds() const override;

private:
    Vec3 center{0};
    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 local);
    float Radius() const { return radius; }
    void SetRadius(float local);
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float local);
    Axis Direction() const { return direction; }
    void SetDirection(Axis axis);

    Bounds WorldBounds() const override;

private:
    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;
};

/// The shape of a mesh, which it follows through `Mesh::Commit`. Without a mesh it touches nothing.
class MeshCollider final : public Collider {
public:
    Ref<Mesh> SharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> shared);
    /// Convex uses the hull around the mesh. Only a static solid can be hollow: in a body or as a trigger it is a hull
    /// whatever this says. Ground should be convex, for nothing can push a new arm out of bare triangles.
    bool IsConvex() const { return convex; }
    void SetConvex(bool on);

    Bounds WorldBounds() const override;

private:
    Ref<Mesh> mesh;
    bool convex = false;
};
