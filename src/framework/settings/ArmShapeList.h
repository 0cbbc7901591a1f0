#pragma once

#include <vector>

#include "engine/core/Math.h"

/// What a recorded stroke is good for.
enum class ARM_TYPE { NORMAL, CLIMB, CRAWL, FAST };

/// One recorded stroke of the opponent's.
struct ArmShapeList {
    std::vector<Vec3> vector3List;
    ARM_TYPE armType = ARM_TYPE::NORMAL;
    float smoothing = 0.1f;
};
