#pragma once

#include "engine/core/Math.h"

/// One corner of a mesh.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// A place on a curve, and the frame that a mesh takes there.
struct CurveSample {
    Vec3 location;
    Vec3 tangent;
    Vec3 up;
    Vec2 scale;
    float roll = 0;
    float distanceInCurve = 0;  ///< from the start of its own curve, not of the spline
    float timeInCurve = 0;

    static CurveSample Lerp(const CurveSample& a, const CurveSample& b, float t);

    /// Maps +z to the tangent.
    Quat Rotation() const;
    /// The vertex's x is dropped, its y goes up and its z across.
    MeshVertex GetBent(const MeshVertex& vertex) const;
};

/// A sample's frame, worked out once for a whole ring of vertices.
class BendFrame {
public:
    explicit BendFrame(const CurveSample& sample);

    Vec3 Position(Vec3 p) const { return origin + axes[1] * (p.y * scale.y) + axes[2] * (p.z * scale.x); }
    Vec3 Normal(Vec3 n) const { return axes * n; }

private:
    Vec3 origin;
    glm::mat3 axes;
    Vec2 scale;
};
