#pragma once

#include "engine/physics/Joint.h"
#include "engine/scene/Object.h"

enum class JOINT_TYPE { SPRING, HINGE };

/// Mounts a weightless object on a fixed body: on a spring, to move up and down, or on a hinge, to turn.
class JointProperties : public Component {
public:
    JOINT_TYPE JointType = JOINT_TYPE::SPRING;
    Ref<Rigidbody> parentRigidbody;
    Ref<Object> childObject;
    Ref<Object> jointPosition;  ///< the child's origin, when none is given
    float objectsMass = 0.2f, objectsSpring = 100, objectsDamper = 8;
    float motorForce = 8;     ///< 0 lets a hinge turn freely
    float motorVelocity = 8;  ///< degrees a second, anticlockwise

    bool isSpring() const { return JointType == JOINT_TYPE::SPRING; }
    bool isHinge() const { return JointType == JOINT_TYPE::HINGE; }
    void BuildObject(Ref<Rigidbody> connected, float mass, float spring, float damper, Ref<Object> anchor);

    /// Gives the object a weightless body that can only move up and down, on a spring.
    static Ref<SpringJoint> MountOnSpring(Object& object, Ref<Rigidbody> connected, float mass, float spring,
                                          float damper);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<HingeJoint> MountOnHinge(Ref<Rigidbody> connected, float mass) const;

    Ref<Joint> joint;
    Ref<Rigidbody> objectRb;
};

/// Makes both ends of every joint below it weigh the same to the solver, which keeps a heavy end from stretching it.
class NormalizeMass : public Component {
public:
    static void Apply(const Object& root);

private:
    /// After whatever builds the joints.
    int ExecutionOrder() const override { return 1; }
    void OnStart() override { Apply(Owner()); }
};

namespace Orlam {

/// A sprung leaf that a racer pushes down, tuned by two numbers.
class DrawBridge : public Component {
public:
    float resistance = 1;
    float bounce = 1;  ///< the larger, the softer the spring
    Ref<Rigidbody> rigidBody;
    Ref<SpringJoint> springJnt;  ///< may be none

    /// Hands the two numbers to the body and the spring. Whoever builds the template calls it.
    void OnValidate() const;
};

}  // namespace Orlam
