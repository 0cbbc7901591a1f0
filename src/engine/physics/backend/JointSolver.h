#pragma once

#include <array>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/Joint.h"
#include "engine/physics/backend/Pose.h"

namespace Physics::Backend {

/// Holds one joint inside the solver's iterations. Bullet's own joints have no mass scales, and start every step from
/// nothing, which lets a chain of light links stretch.
class JointSolver final : public btTypedConstraint {
public:
    /// The anchor and the axis as one of the bodies carries them, in the world.
    struct Grip {
        Vec3 anchor;
        Vec3 axis;
    };

    JointSolver(btRigidBody& own, btRigidBody& partner) : btTypedConstraint(FIXED_CONSTRAINT_TYPE, own, partner) {}
    /// The body that stands for the world.
    static btRigidBody& Ground() { return getFixedBody(); }

    void Prepare(const Joint& joint, const Grip& ownGrip, const Grip& partnerGrip, float seconds);
    /// On the joint's own body, in the last step.
    Vec3 AnchorImpulse() const { return impulse; }

    void solveConstraintObsolete(btSolverBody& ownBody, btSolverBody& partnerBody, btScalar) override;

    void getInfo1(btConstraintInfo1* info) override { info->m_numConstraintRows = info->nub = 0; }
    void getInfo2(btConstraintInfo2*) override {}
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    /// How one body answers an impulse at the anchor.
    struct End {
        Vec3 lever;
        Vec3 inverseMass;
        glm::mat3 inverseInertia;

        static End Of(const btRigidBody& body, Vec3 anchor, float massScale);
        glm::mat3 Response() const;
        void Apply(btSolverBody& body, Vec3 linear, Vec3 angular) const;
    };

    /// Drives the relative spin about one axis towards a target.
    struct Spin {
        Vec3 axis;
        float inertia = 0;  ///< 0 when it is idle
        float target = 0;
        float lowest = 0;
        float highest = 0;
        float impulse = 0;
    };

    void PrepareAnchor(const Joint& joint, Vec3 gap, float seconds);
    void PrepareHinge(const HingeJoint& hinge, Vec3 axis, Vec3 partnerAxis, float seconds);
    void PrepareSpin(Spin& spin, Vec3 axis, float target, float lowest, float highest) const;

    End own;
    End partner;
    glm::mat3 anchorMass;
    Vec3 closingVelocity;
    float give = 0;  ///< velocity yielded for each unit of impulse
    Vec3 impulse;
    std::array<Spin, 3> spins;  ///< the motor, and two that hold the axis
    bool begun = false;
};

}  // namespace Physics::Backend
