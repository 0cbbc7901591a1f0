#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"

/// Matches a point within `tolerance` of `expected`.
inline auto IsNear(Vec3 expected, float tolerance = 1e-3f) {
    using testing::FloatNear;
    const auto parts = [](Vec3 v) { return std::array{v.x, v.y, v.z}; };
    return testing::ResultOf(parts, testing::Pointwise(FloatNear(tolerance), parts(expected)));
}
