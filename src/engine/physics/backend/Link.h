#pragma once

#include <memory>

#include "engine/physics/backend/Body.h"
#include "engine/physics/backend/JointSolver.h"

namespace Physics::Backend {

/// A running joint. It ties its bodies whenever both are there, and anew when its settings change.
class Link {
public:
    Link(Joint& component, Space& home) : space(home), joint(component) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { Untie(); }

    void BeforeStep(float seconds);
    /// Lets go of a body that is leaving.
    void Release(const Body& body);
    Vec3 Force() const { return solver ? solver->AnchorImpulse() / stepSeconds : Vec3(0); }

    /// It hinges this body to the body above it, as an arm is hinged.
    bool HingesToCarrier(const Body& body) const;
    /// From its own anchor to its partner's, were its body at `pose` and the partner where its transform is.
    Vec3 Gap(const Pose& pose) const;

private:
    /// Everything that takes a new tie to change.
    struct Terms {
        Body* own = nullptr;
        Body* partner = nullptr;
        Vec3 anchor;
        Vec3 axis;
        std::optional<Vec3> connectedAnchor;
        bool collide = false;
        int teleports = 0;  ///< counted only when tied to the world: that anchor goes where the body is put

        bool operator==(const Terms&) const = default;
    };

    Terms ReadTerms();
    void Tie();
    void Untie();
    void WakeBodies() const;
    JointSolver::Grip OwnGrip(const Pose& pose) const;
    JointSolver::Grip PartnerGrip(const Pose& pose) const;

    Space& space;
    Ref<Joint> joint;
    Ref<Rigidbody> ownSource;
    Terms terms;
    JointSolver::Grip partnerGrip;  ///< in the partner's space, or the world's
    std::unique_ptr<JointSolver> solver;
    float stepSeconds = 1;
};

}  // namespace Physics::Backend
