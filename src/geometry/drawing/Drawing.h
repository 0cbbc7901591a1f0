#pragma once

#include <vector>

#include "engine/core/Math.h"

/// A recorded stroke.
struct Drawing {
    std::vector<Vec2> drawingPoints;
    float drawingLength = 0;
};

/// A collection of recorded strokes.
struct PlayerDrawings {
    std::vector<Drawing> drawings;

    /// Null past the end.
    const Drawing* GetDrawing(std::size_t index) const { return index < drawings.size() ? &drawings[index] : nullptr; }
};
