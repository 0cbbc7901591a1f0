#pragma once

#include <optional>

#include "engine/scene/Object.h"

/// Eases its object toward a target's position, late in each frame.
class SmoothTransformConstraint : public Component {
public:
    Ref<Object> target;
    float positionSpeed = 0.1f;  ///< share of the gap that it closes in a sixtieth of a second
    Vec3 offset{0};
    Vec3 axes{1};  ///< 0 leaves that world axis alone
    /// Seconds of the target's own motion, per world axis, to aim ahead of it. 0.15 s cancels the lag of a
    /// speed of 0.1 along that axis, so a target at a steady speed stays where it was framed.
    Vec3 lead{0};

    /// Closes the whole gap at once, for a target that was moved rather than moving.
    void Snap();

private:
    void OnLate() override;
    /// Units a second, of scaled time.
    Vec3 TargetVelocity();
    void ForgetMotion();

    Ref<Object> tracked;
    std::optional<Vec3> lastSeen;
    Vec3 velocity{0};
};

/// Eases its object round until `pointAxis` points at a target, keeping the horizon level.
class SmoothLookAtConstraint : public Component {
public:
    Ref<Object> target;
    float speed = 1;                 ///< the angle left shrinks to 1/e in 1 / speed seconds
    Vec3 pointAxis = Math::Forward;  ///< in the object's own space

private:
    int ExecutionOrder() const override { return 1; }  // after its rig has moved
    void OnLate() override;
};
