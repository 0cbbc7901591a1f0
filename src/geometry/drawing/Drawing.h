#pragma once

#include <vector>

#include "engine/core/Math.h"

/// A recorded stroke.
struct Drawing {
    std::vector<Vec2> drawingPoints;
    float drawingLength = 0;
};
