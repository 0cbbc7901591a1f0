#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Object.h"

class PhysicsMaterial;
class Rigidbody;

/// An object of the course in the making. Each call returns the prop, so that it reads as one line:
///
///     portion.At(4, 0.5f, "Crate").Look(crate, wood).Solid(Vec3(1)).OnLayer(Layers::BoxBall).Body(0.2f);
class Prop {
public:
    Prop(Ref<Object> made) : object(made) {}
    static Prop Template(std::string name) { return Object::CreateTemplate(std::move(name)); }

    /// On the same layer as this.
    Prop Child(std::string name, Vec3 localPosition = Vec3(0)) const;

    Prop OnLayer(int layer) const;
    Prop Turn(Vec3 degrees) const;
    Prop Scale(Vec3 factors) const;
    Prop Look(Ref<Mesh> mesh, Ref<Material> material) const;
    /// The same shape shown twice is one mesh: a prop never changes its mesh.
    Prop Look(const MeshBuilder& shape, Ref<Material> material) const { return Look(shape.BuildShared(), material); }

    // Box colliders
    Prop Solid(Vec3 size, Vec3 center = Vec3(0), Ref<PhysicsMaterial> grip = nullptr) const;
    Prop Trigger(Vec3 size, Vec3 center = Vec3(0)) const;

    /// A loose body that stays in the racer's plane.
    Ref<Rigidbody> Body(float mass) const;
    Ref<Rigidbody> KinematicBody() const;

    template <class T>
    Ref<T> Add() const {
        return object->Add<T>();
    }

    operator Ref<Object>() const { return object; }
    Object* operator->() const { return &*object; }

private:
    Ref<Object> object;
};
