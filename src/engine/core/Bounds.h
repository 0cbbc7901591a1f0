/*
 * Value types for axis-aligned boxes, rectangles and rays, where a box is kept as center and half
 * size so that containment, overlap and transformation take one step per axis, and enclosing goes
 * through the corners and back.
 */
#pragma once

#include "engine/core/Math.h"

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< half the size

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }

    bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }
    bool Intersects(const Bounds& other) const {
        // Tests the other's center against this box grown by the other's extents. Touching counts:
        // on one axis, centers 0 and 3 with extents 1 and 2 meet, as 3 <= 1 + 2.
        return Bounds{center, extents + other.extents}.Contains(other.center);
    }

    void Enclose(Vec3 point) { Enclose(Bounds{point, Vec3(0)}); }
    void Enclose(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        // Absolute values let the three axes add up whatever way they are turned. The translation
        // moves only the center.
        const Vec4 reach =
            glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
        return {Vec3(matrix * Vec4(center, 1)), Vec3(reach)};
    }
};

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Rectangles that lie apart give a min beyond max, which `IsEmpty` reports.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A half line; `direction` has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};
