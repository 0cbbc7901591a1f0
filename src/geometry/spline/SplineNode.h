#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// A point that a spline passes through, in the spline's local space.
class SplineNode {
public:
    SplineNode(Vec3 at, Vec3 controlPoint) : position(at), direction(controlPoint) {}

    Vec3 Position() const { return position; }
    /// The outgoing control point: a place, not an offset from the position.
    Vec3 Direction() const { return direction; }
    Vec3 Up() const { return up; }
    /// x scales a bent mesh's z, and y its y.
    Vec2 Scale() const { return scale; }
    float Roll() const { return roll; }

    void SetPosition(Vec3 value) { Set(position, value); }
    void SetDirection(Vec3 value) { Set(direction, value); }
    void SetUp(Vec3 value) { Set(up, value); }
    void SetScale(Vec2 value) { Set(scale, value); }
    void SetRoll(float degrees) { Set(roll, degrees); }

    /// Raised only by a setter that changes something.
    Event<SplineNode&> Changed;

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed.Raise(*this);
    }

    Vec3 position;
    Vec3 direction;
    Vec3 up = Math::Up;
    Vec2 scale{1};
    float roll = 0;
};
