#pragma once

#include "engine/core/Math.h"

namespace MorvekPackages::Tech {

/// Points and segments in a plane.
struct Geometry {
    struct Nearest {
        float distance = 0;
        bool isFirstEnd = false;
        bool isSecondEnd = false;
        Vec2 projection;  ///< only between the ends
    };

    /// Where `p` falls along the segment, 0..1. A segment of no length is all first end.
    static float PointTimeOnSegment(Vec2 p1, Vec2 p2, Vec2 p);
    static Vec2 PointOnLine(Vec2 p1, Vec2 p2, float t) { return Math::LerpUnclamped(p1, p2, t); }
    /// The outer twentieths of the segment count as its ends.
    static Nearest NearestPointOnSegment(Vec2 p1, Vec2 p2, Vec2 p);
};

}  // namespace MorvekPackages::Tech
