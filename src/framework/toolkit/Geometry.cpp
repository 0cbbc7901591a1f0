/*
 * Projects a point onto a segment and measures its distance to an end or to the projection.
 */
#include "framework/toolkit/Geometry.h"

namespace MorvekPackages::Tech {

float Geometry::PointTimeOnSegment(Vec2 p1, Vec2 p2, Vec2 p) {
    const float squaredLength = Math::SqrLength(p2 - p1);
    return squaredLength > 0 ? Math::Clamp01(glm::dot(p - p1, p2 - p1) / squaredLength) : 0;
}

Geometry::Nearest Geometry::NearestPointOnSegment(Vec2 p1, Vec2 p2, Vec2 p) {
    const float t = PointTimeOnSegment(p1, p2, p);
    // The distance is to the end itself, not to the projection: on a segment 10 long, a point
    // falling 0.4 along counts as p1.
    if (t < 0.05f) return {.distance = glm::distance(p, p1), .isFirstEnd = true};
    if (t > 0.95f) return {.distance = glm::distance(p, p2), .isSecondEnd = true};

    const Vec2 projection = PointOnLine(p1, p2, t);
    return {.distance = glm::distance(p, projection), .projection = projection};
}

}  // namespace MorvekPackages::Tech
