/*
 * Wraps an object in calls that add one thing to it and hand the prop back for the next; the two
 * that make bodies return the body, and so end the chain.
 */
#include "content/course/Prop.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace {

Ref<BoxCollider> AddBox(Object& object, Vec3 size, Vec3 center) {
    const Ref<BoxCollider> box = object.Add<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    return box;
}

}  // namespace

Prop Prop::Child(std::string name, Vec3 localPosition) const {
    // The child takes the layer that this has now, so choose the layer before adding children.
    return Prop(object->AddChild(std::move(name), localPosition)).OnLayer(object->Layer());
}

Prop Prop::OnLayer(int layer) const {
    object->SetLayer(layer);
    return *this;
}

Prop Prop::Turn(Vec3 degrees) const {
    object->SetLocalEuler(degrees);
    return *this;
}

Prop Prop::Scale(Vec3 factors) const {
    object->SetLocalScale(factors);
    return *this;
}

Prop Prop::Look(Ref<Mesh> mesh, Ref<Material> material) const {
    MeshRenderer::AddTo(object, mesh, material);
    return *this;
}

Prop Prop::Solid(Vec3 size, Vec3 center, Ref<PhysicsMaterial> grip) const {
    // Each call adds another box, so one prop can have several.
    AddBox(*object, size, center)->material = grip;
    return *this;
}

Prop Prop::Trigger(Vec3 size, Vec3 center) const {
    AddBox(*object, size, center)->SetTrigger(true);
    return *this;
}

Ref<Rigidbody> Prop::Body(float mass) const {
    const Ref<Rigidbody> body = Add<Rigidbody>();
    body->SetMass(mass);
    body->SetConstraints(Freeze::Depth);
    return body;
}

Ref<Rigidbody> Prop::KinematicBody() const {
    const Ref<Rigidbody> body = Add<Rigidbody>();
    // It needs no mass or frozen axis, as forces don't move a kinematic body.
    body->SetKinematic(true);
    return body;
}
