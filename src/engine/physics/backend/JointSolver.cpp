/*
 * Holds two bodies together at an anchor by impulses, as a spring or as a hinge with a motor and a
 * held axis. `Prepare` must run before each solve: it turns masses, gaps and limits into target
 * velocities and effective masses. Bullet then calls `solveConstraintObsolete` once per iteration,
 * which corrects the spins and then the anchor. The summed impulses outlive the step, and the next
 * one starts from them.
 */
#include "engine/physics/backend/JointSolver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Physics::Backend {
namespace {

constexpr float GapClosedPerStep = 0.2f;
constexpr float FastestClosing = 30;
/// Less than all, or a jam would wind the impulses up without end.
constexpr float ImpulseKept = 0.9f;
/// Keeps the anchor solvable when frozen axes leave it only one way to move.
constexpr float LeastSoftness = 1e-4f;
constexpr float Immovable = 1e-9f;

// The solver gathers its changes in the delta until it finishes, so the current velocity is the
// sum of all three parts.
Vec3 SpinOf(const btSolverBody& body) {
    return FromBullet(body.m_angularVelocity + body.m_externalTorqueImpulse + body.m_deltaAngularVelocity);
}

Vec3 VelocityAt(const btSolverBody& body, Vec3 lever) {
    return FromBullet(body.m_linearVelocity + body.m_externalForceImpulse + body.m_deltaLinearVelocity) +
           glm::cross(SpinOf(body), lever);
}

}  // namespace

JointSolver::End JointSolver::End::Of(const btRigidBody& body, Vec3 anchor, float massScale) {
    // The scale multiplies the inverse mass, so at 2 this end gives way to the joint twice as
    // easily. A frozen axis gets 0 and doesn't move.
    End end{anchor - FromBullet(body.getCenterOfMassPosition()),
            FromBullet(body.getLinearFactor()) * body.getInvMass() * massScale};
    const Vec3 free = FromBullet(body.getAngularFactor());
    // Masks rows and columns alike, which keeps the tensor symmetric and frozen axes free of spin.
    for (int i = 0; i < 3; ++i)
        end.inverseInertia[i] = FromBullet(body.getInvInertiaTensorWorld()[i]) * free * free[i] * massScale;
    return end;
}

// Column i is the anchor's change of velocity for a unit impulse along axis i. With inverse mass
// 1, inverse inertia 2 and a lever of 1 along y, an impulse along x gives 1 + 2 = 3, and one along
// y just 1.
glm::mat3 JointSolver::End::Response() const {
    glm::mat3 response(1);
    for (int i = 0; i < 3; ++i)
        response[i] = response[i] * inverseMass + glm::cross(inverseInertia * glm::cross(lever, response[i]), lever);
    return response;
}

void JointSolver::End::Apply(btSolverBody& body, Vec3 linear, Vec3 angular) const {
    body.m_deltaLinearVelocity += ToBullet(linear * inverseMass);
    body.m_deltaAngularVelocity += ToBullet(inverseInertia * (angular + glm::cross(lever, linear)));
}

void JointSolver::Prepare(const Joint& joint, const Grip& ownGrip, const Grip& partnerGrip, float seconds) {
    // Both ends come first, as the anchor and the spins are worked out from them.
    own = End::Of(m_rbA, ownGrip.anchor, joint.massScale);
    partner = End::Of(m_rbB, partnerGrip.anchor, joint.connectedMassScale);
    PrepareAnchor(joint, partnerGrip.anchor - ownGrip.anchor, seconds);
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint))
        PrepareHinge(*hinge, ownGrip.axis, partnerGrip.axis, seconds);
    begun = false;
}

void JointSolver::PrepareAnchor(const Joint& joint, Vec3 gap, float seconds) {
    const glm::mat3 response = own.Response() + partner.Response();
    const Vec3 mobility(response[0][0], response[1][1], response[2][2]);
    // Drops the gap along axes on which neither body can move, as no impulse could close it.
    gap *= Vec3(glm::greaterThan(mobility, Vec3(Immovable)));

    if (const auto* spring = dynamic_cast<const SpringJoint*>(&joint)) {
        // Solved implicitly, so it is steady however stiff.
        const float resistance = std::max(spring->damper + seconds * spring->spring, 1e-6f);
        // For a spring of 100, a damper of 8 and a step of 0.02, resistance is 10, `give` is 5 and
        // the closing velocity is 10 times the gap. At rest with a gap of 0.5 the impulse settles
        // at 5 / 5 = 1, which is 100 * 0.5 * 0.02.
        give = 1 / (seconds * resistance);
        closingVelocity = gap * (spring->spring / resistance);
    } else {
        give = std::max(static_cast<const HingeJoint&>(joint).softness, LeastSoftness) * Largest(mobility);
        // At a step of 0.02 a gap of 0.1 closes at 1 per second; a gap of 4 would ask for 40 and
        // is held to 30.
        closingVelocity = Math::MoveTowards(Vec3(0), gap * (GapClosedPerStep / seconds), FastestClosing);
    }

    const float size = Largest(mobility) + give;
    const bool movable = Largest(mobility) > Immovable;
    // Scaling the matrix to entries near 1 keeps its determinant in a good range, and the second
    // division restores the true inverse.
    anchorMass = movable ? glm::inverse((response + glm::mat3(give)) / size) / size : glm::mat3(0);
    // Otherwise the old impulse would be applied again at each step with nothing to correct it.
    if (!movable) impulse = Vec3(0);
}

void JointSolver::PrepareHinge(const HingeJoint& hinge, Vec3 axis, Vec3 partnerAxis, float seconds) {
    const JointMotor& motor = hinge.motor;
    const float limit = hinge.useMotor ? std::max(motor.force * hinge.motorScale, 0.f) : 0;
    // With `freeSpin` the motor drives but doesn't brake: a limit of 50 and a positive target
    // allow 0 to 50 instead of -50 to 50. A target of 0 leaves no range, which switches it off.
    PrepareSpin(spins[0], axis, motor.targetVelocity * Math::DegToRad,
                motor.freeSpin && motor.targetVelocity >= 0 ? 0 : -limit,
                motor.freeSpin && motor.targetVelocity <= 0 ? 0 : limit);

    std::array<btVector3, 2> across;
    btPlaneSpace1(ToBullet(axis), across[0], across[1]);
    // The cross product is the turn from one axis to the other, as long as the sine of the angle
    // between them.
    const Vec3 straightening = glm::cross(axis, partnerAxis) * (GapClosedPerStep / seconds);
    const float hold = hinge.holdsAxis ? BT_LARGE_FLOAT : 0;
    for (std::size_t i = 0; i < across.size(); ++i) {
        const Vec3 side = FromBullet(across[i]);
        PrepareSpin(spins[i + 1], side, glm::dot(straightening, side), -hold, hold);
    }
}

void JointSolver::PrepareSpin(Spin& spin, Vec3 axis, float target, float lowest, float highest) const {
    const float mobility = glm::dot(axis, (own.inverseInertia + partner.inverseInertia) * axis);
    // A spin that can't act is reset whole, so its impulse is forgotten too. One that acts has its
    // impulse clamped to the new limits: 40 becomes 25 if the limit fell to 25.
    const bool acts = mobility > 1e-6f && lowest < highest && std::isfinite(target);
    spin =
        acts ? Spin{axis, 1 / mobility, target, lowest, highest, Math::Clamp(spin.impulse, lowest, highest)} : Spin{};
}

void JointSolver::solveConstraintObsolete(btSolverBody& ownBody, btSolverBody& partnerBody, btScalar) {
    const auto apply = [&](Vec3 linear, Vec3 angular) {
        own.Apply(ownBody, linear, angular);
        partner.Apply(partnerBody, -linear, -angular);
    };

    if (!std::exchange(begun, true)) {
        Vec3 angular(0);
        // Stores the reduced impulse as well as applying it, so the totals below match what the
        // bodies received.
        for (Spin& spin : spins) angular += spin.axis * (spin.impulse *= ImpulseKept);
        apply(impulse *= ImpulseKept, angular);
    }

    for (Spin& spin : spins) {
        if (spin.inertia == 0) continue;
        const float shortfall = spin.target - glm::dot(SpinOf(ownBody) - SpinOf(partnerBody), spin.axis);
        // The total is clamped, not the step, so a later pass can take some back: from 50, a wish
        // for -20 leaves 30 and applies -20.
        const float total = Math::Clamp(spin.impulse + shortfall * spin.inertia, spin.lowest, spin.highest);
        apply(Vec3(0), spin.axis * (total - std::exchange(spin.impulse, total)));
    }

    const Vec3 velocity = VelocityAt(ownBody, own.lever) - VelocityAt(partnerBody, partner.lever);
    // `give * impulse` lets the anchor yield in proportion to the load it carries already.
    const Vec3 more = anchorMass * (closingVelocity - velocity - give * impulse);
    impulse += more;
    apply(more, Vec3(0));
}

}  // namespace Physics::Backend
