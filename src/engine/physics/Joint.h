#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/physics/Rigidbody.h"

namespace Physics::Backend {
class Link;
}

/// Ties the body on its object to another, or to the world. The fields may be written at any time: each step reads
/// them, and a new partner, anchor or axis ties the bodies anew as they then stand.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;  ///< none means the world
    Vec3 anchor{0};                ///< in this object's space
    /// The partner is held wherever `anchor` lies when they are tied, and `connectedAnchor` is not read.
    bool autoConfigureConnectedAnchor = true;
    Vec3 connectedAnchor{0};       ///< in the partner's space
    bool enableCollision = false;  ///< between the two bodies
    /// This joint alone feels each body's mass divided by its scale.
    float massScale = 1;
    float connectedMassScale = 1;

    /// What held this body to the anchor in the last step.
    Vec3 CurrentForce() const;

protected:
    Joint() = default;

private:
    int ExecutionOrder() const override { return EngineOrder; }
    void OnEnable() override;
    void OnDisable() override;

    Transient<Physics::Backend::Link*> link;
};

struct JointMotor {
    /// Degrees a second, relative to the partner. Positive turns +x towards +y about +z, so a wheel that is to roll to
    /// the right has the axis (0, 0, -1).
    float targetVelocity = 0;
    float force = 0;
    bool freeSpin = false;  ///< it drives but never brakes
};

/// Lets the body turn about one axis through the anchor.
class HingeJoint final : public Joint {
public:
    Vec3 axis{1, 0, 0};  ///< in this object's space
    bool useMotor = false;
    JointMotor motor;
    /// The largest angular impulse of a step is `motor.force` times this.
    float motorScale = 1;
    /// 0 is rigid. About 0.1 gives under load, as the links of a hanging bridge should.
    float softness = 0;
    /// Off, only the anchor is held, and the body swings every way that its constraints allow.
    bool holdsAxis = true;
};

/// Pulls the two anchors together.
class SpringJoint final : public Joint {
public:
    float spring = 10;    ///< force for each unit of stretch
    float damper = 0.2f;  ///< force for each unit a second
};
