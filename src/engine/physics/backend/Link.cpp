/*
 * Before a step, the settings and bodies are read afresh as terms and compared with those the
 * present tie was made on. A difference unties and, where there is an own body, ties anew; then
 * the solver is handed both grips in world space. Empty terms go together with having no solver,
 * so the terms and the solver have to change as a pair.
 */
#include "engine/physics/backend/Link.h"

namespace Physics::Backend {

void Link::BeforeStep(float seconds) {
    if (const Terms now = ReadTerms(); now != terms) {
        Untie();
        terms = now;
        if (terms.own) Tie();
    }
    if (!solver) return;

    const Ref<HingeJoint> hinge = joint.As<HingeJoint>();
    const bool driven = hinge && hinge->useMotor && hinge->motor.targetVelocity != 0;
    // Bullet leaves a sleeping pair alone, so a running motor, or an awake partner that is not
    // dynamic, has to rouse it.
    const bool towed = terms.partner && !terms.partner->IsDynamic() && !terms.partner->IsSleeping();
    if (driven || towed) WakeBodies();
    stepSeconds = seconds;
    solver->Prepare(*joint, OwnGrip(terms.own->WorldPose()),
                    terms.partner ? PartnerGrip(terms.partner->WorldPose()) : partnerGrip, seconds);
}

void Link::Release(const Body& body) {
    if (terms.own == &body || terms.partner == &body) Untie();
}

bool Link::HingesToCarrier(const Body& body) const {
    return terms.own == &body && terms.partner && terms.partner == body.Carrier() && !terms.partner->gone &&
           joint.As<HingeJoint>();
}

Vec3 Link::Gap(const Pose& pose) const {
    return PartnerGrip(Pose::Of(terms.partner->Owner())).anchor - OwnGrip(pose).anchor;
}

Link::Terms Link::ReadTerms() {
    if (!ownSource) ownSource = joint->Owner().Get<Rigidbody>();
    Body* const own = Body::Of(ownSource);
    Body* const partner = Body::Of(joint->connectedBody);
    // A connected body that has no backend body yields no terms; passed on as null, it would be
    // taken for the world.
    if (!own || own == partner || (joint->connectedBody && !partner)) return {};

    const Ref<HingeJoint> hinge = joint.As<HingeJoint>();
    const Vec3 axis = hinge ? Math::Normalize(hinge->axis) : Vec3(0);
    Terms now{own, partner, joint->anchor, axis == Vec3(0) ? Math::Right : axis};
    if (!joint->autoConfigureConnectedAnchor) now.connectedAnchor = joint->connectedAnchor;
    now.collide = joint->enableCollision;
    now.teleports = partner ? 0 : own->Teleports();
    return now;
}

void Link::Tie() {
    partnerGrip = OwnGrip(terms.own->WorldPose());
    if (terms.partner) {
        partnerGrip = {terms.partner->Owner().ToLocal(partnerGrip.anchor),
                       glm::conjugate(terms.partner->WorldPose().rotation) * partnerGrip.axis};
    }
    // A configured value replaces the anchor alone. The partner's axis still comes from how the
    // own body is turned at the moment of tying.
    partnerGrip.anchor = terms.connectedAnchor.value_or(partnerGrip.anchor);

    solver = std::make_unique<JointSolver>(terms.own->Bullet(),
                                           terms.partner ? terms.partner->Bullet() : JointSolver::Ground());
    space.AddJoint(*solver, terms.collide || !terms.partner);
    WakeBodies();
}

// Waking reaches the bodies through the solver, and the space must drop its pointer before the
// solver is destroyed, so the reset comes last.
void Link::Untie() {
    if (solver) {
        WakeBodies();
        space.RemoveJoint(*solver);
    }
    solver.reset();
    terms = {};
}

void Link::WakeBodies() const {
    solver->getRigidBodyA().activate();
    solver->getRigidBodyB().activate();
}

JointSolver::Grip Link::OwnGrip(const Pose& pose) const {
    return {pose * (terms.anchor * terms.own->Scale()), pose.rotation * terms.axis};
}

JointSolver::Grip Link::PartnerGrip(const Pose& pose) const {
    return {pose * (partnerGrip.anchor * terms.partner->Scale()), pose.rotation * partnerGrip.axis};
}

}  // namespace Physics::Backend
