/*
 * Hangs objects on physics joints and tunes their masses and springs. JointProperties mounts its
 * child on a hinge or a spring at start and removes the joint and body when destroyed.
 * NormalizeMass and DrawBridge work separately from it, on joints that already exist.
 */
#include "course/joints/Mounts.h"

namespace {

Ref<Rigidbody> Weightless(Object& object, float mass, int constraints) {
    const Ref<Rigidbody> body = object.GetOrAdd<Rigidbody>();
    body->SetConstraints(constraints);
    body->SetMass(mass);
    body->SetUseGravity(false);
    return body;
}

}  // namespace

void JointProperties::OnStart() {
    // Forces don't move a kinematic body, so the joint can pull only the child.
    parentRigidbody->SetKinematic(true);
    BuildObject(parentRigidbody, objectsMass, objectsSpring, objectsDamper, jointPosition);
}

void JointProperties::OnDestroy() {
    Destroy(joint);
    Destroy(objectRb);
}

void JointProperties::BuildObject(Ref<Rigidbody> connected, float mass, float spring, float damper,
                                  Ref<Object> anchor) {
    objectRb = childObject->GetOrAdd<Rigidbody>();
    if (isHinge()) {
        joint = MountOnHinge(connected, mass);
    } else {
        joint = MountOnSpring(*childObject, connected, mass, spring, damper);
    }
    joint->enableCollision = false;
    if (!anchor) return;
    // Automatic set-up is turned off so that the connected anchor written by hand is kept. Both
    // anchors are the same world point, each in its own body's space.
    joint->autoConfigureConnectedAnchor = false;
    joint->anchor = childObject->ToLocal(anchor->Position());
    joint->connectedAnchor = connected->Owner().ToLocal(anchor->Position());
}

Ref<SpringJoint> JointProperties::MountOnSpring(Object& object, Ref<Rigidbody> connected, float mass, float spring,
                                                float damper) {
    // Leaves only vertical movement, so the object bobs on its spring without drifting or tilting.
    Weightless(object, mass, Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation);
    const Ref<SpringJoint> springJoint = object.GetOrAdd<SpringJoint>();
    springJoint->connectedBody = connected;
    springJoint->anchor = Vec3(0);
    springJoint->spring = spring;
    springJoint->damper = damper;
    return springJoint;
}

Ref<HingeJoint> JointProperties::MountOnHinge(Ref<Rigidbody> connected, float mass) const {
    // Leaves only the turn about Z.
    Weightless(*childObject, mass, Freeze::Position | Freeze::RotationX | Freeze::RotationY);
    const Ref<HingeJoint> hingeJoint = childObject->GetOrAdd<HingeJoint>();
    hingeJoint->connectedBody = connected;
    hingeJoint->axis = Math::Forward;
    hingeJoint->useMotor = motorForce != 0;
    hingeJoint->motor.force = motorForce;
    hingeJoint->motor.targetVelocity = motorVelocity;
    return hingeJoint;
}

void NormalizeMass::Apply(const Object& root) {
    const Ref<Joint> joint = root.Get<Joint>();
    if (joint && joint->connectedBody) {
        // Evens out the pair: a mass of 2 joined to a body of 10 gets a scale of 5, so both count
        // as 10 in the joint.
        joint->massScale = joint->connectedBody->Mass() / root.Get<Rigidbody>()->Mass();
        joint->connectedMassScale = 1;
    }
    for (const Ref<Object>& child : root.Children()) Apply(*child);
}

void Orlam::DrawBridge::OnValidate() const {
    rigidBody->SetMass(resistance);
    if (!springJnt) return;
    // A larger bounce gives a softer spring: resistance 10 and bounce 5 make a spring of 200 and a
    // damper of 5.
    springJnt->spring = resistance * 100 / bounce;
    springJnt->damper = resistance * 0.5f;
}
