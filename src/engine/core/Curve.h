#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// A value over time, as cubic pieces between keys. It holds its end values outside them, and is 0 with no keys.
struct AnimationCurve {
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0;
    };
    std::vector<Key> keys;  ///< in order of time

    /// Straight lines through (time, value) points.
    static AnimationCurve Linear(const std::vector<Vec2>& points);
    /// A smooth line through (time, value) points, level at both ends and at every peak.
    static AnimationCurve Smooth(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
};

/// Colours blended over 0..1. White with no stops.
struct ColorRamp {
    struct Stop {
        float at = 0;
        Color color;
    };
    std::vector<Stop> stops;  ///< in order

    Color Evaluate(float at) const;
};
