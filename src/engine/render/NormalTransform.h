#pragma once

#include "engine/core/Math.h"

/// What a matrix does to normals, which come out in need of normalising. Unlike an inverse, it survives a flattened
/// axis.
struct NormalTransform {
    glm::mat3 matrix;
    bool mirrors;  ///< triangles must be wound the other way

    explicit NormalTransform(const Mat4& transform) {
        const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
        const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
        const float size = glm::length(cofactors[0]) + glm::length(cofactors[1]) + glm::length(cofactors[2]);
        mirrors = glm::dot(x, cofactors[0]) < 0;
        matrix = cofactors * ((mirrors ? -1 : 1) / std::max(size, 1e-30f));
    }
};
