#pragma once

#include "engine/scene/Object.h"

/// Eases its object toward a target's position, late in each frame.
class SmoothTransformConstraint : public Component {
public:
    Ref<Object> target;
    float positionSpeed = 0.1f;  ///< share of the gap that it closes in a sixtieth of a second
    Vec3 offset{0};
    Vec3 axes{1};  ///< 0 leaves that world axis alone

private:
    void OnLate() override;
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
