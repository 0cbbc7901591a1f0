#pragma once

#include <array>
#include <optional>

#include "engine/scene/Object.h"

class Rigidbody;
class Treadmill;

namespace Quorvane::Tarnhollow {
class PlayerBase;
}

/// One slat of a `Treadmill`. It knows the stretch of path that its slot covers, and pushes a racer along it.
class TreadmillPart : public Component {
public:
    /// What stays with a place on the path while the slats move on.
    struct Slot {
        Vec3 catmullPosStart, startPos, endPos, catmullPosEnd;
        Vec3 prefabScale{1};
        Quat prefabRotation;
        float velocityRatio = 0;
        float velocityDuration = 0.5f;
    };
    /// A point of a path, with the way that it leads.
    struct Sample {
        Vec3 position, tangent, normal;
        Quat rotation;
    };

    Ref<Rigidbody> rigidbody;  ///< with one, the slat carries what stands on it
    Slot slot;

    /// A missing outer point continues the line from `p1` to `p2`.
    void Init(Ref<Treadmill> owner, float velocityRatio, float velocityDuration, std::optional<Vec3> p0, Vec3 p1,
              Vec3 p2, std::optional<Vec3> p3, Vec3 scale, const Quat& rotation);
    void CopyPart(const TreadmillPart& part) { slot = part.slot; }
    Vec3 GetCurvePosition(float t) const;
    /// Not normalised.
    Vec3 GetTangent(float t) const;

    void MoveTo(Vec3 position);
    void TurnTo(const Quat& rotation);
    /// Carries nothing along.
    void JumpTo(Vec3 position);
    void Resize(Vec3 factors);

    // The uniform Catmull-Rom segment from `p1` to `p2`.
    static Vec3 GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    static Sample GetPoint(float t, const std::array<Vec3, 4>& points);
    static Vec3 CalculateTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    static Vec3 CalculateNormal(Vec3 tangent, Vec3 up) { return glm::cross(tangent, glm::cross(up, tangent)); }
    static Vec3 CurveInterpolation(std::optional<Vec3> p0, Vec3 p1, Vec3 p2, std::optional<Vec3> p3, float t);
    static float CatmullInterpolate(float y0, float y1, float y2, float y3, float mu);

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Treadmill> treadmill;
    Ref<Quorvane::Tarnhollow::PlayerBase> racer;  ///< the first that it met: each has a course of its own
};

/// Pushes a racer at its treadmill's speed from a collider of its own. It does nothing until `Init`.
class TreadmillTrigger : public Component {
public:
    void Init(Ref<Treadmill> owner) { treadmill = owner; }

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Treadmill> treadmill;
    Ref<Quorvane::Tarnhollow::PlayerBase> racer;
};
