/*
 * Builds keyed curves from points and samples them, and samples color ramps the same way. Linear
 * curves get their slopes from neighbouring points, and smooth ones then blend those slopes.
 * Sampling finds the first key after the given time, so keys and stops must be in ascending order;
 * outside their range the end values hold.
 */
#include "engine/core/Curve.h"

namespace {

float Slope(Vec2 from, Vec2 to) { return to.x == from.x ? 0 : (to.y - from.y) / (to.x - from.x); }

}  // namespace

AnimationCurve AnimationCurve::Linear(const std::vector<Vec2>& points) {
    AnimationCurve curve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float in = i > 0 ? Slope(points[i - 1], points[i]) : 0;
        const float out = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0;
        curve.keys.push_back({points[i].x, points[i].y, in, out});
    }
    return curve;
}

AnimationCurve AnimationCurve::Smooth(const std::vector<Vec2>& points) {
    AnimationCurve curve = Linear(points);
    for (Key& key : curve.keys) {
        // The harmonic mean never overshoots the neighbouring keys.
        const float product = key.inSlope * key.outSlope;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Peaks, dips and both end keys come out flat, as
        // their product isn't positive.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The next key is strictly later, so `span` is above 0 even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // A cubic Hermite segment; when both slopes equal the segment's own, it reduces to a straight
    // line.
    return Math::LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * u * (from.outSlope * u - next->inSlope * t);
}

Color ColorRamp::Evaluate(float at) const {
    if (stops.empty()) return Color::White;
    const auto next = std::ranges::upper_bound(stops, at, {}, &Stop::at);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    return Math::Lerp(next[-1].color, next->color, Math::InverseLerp(next[-1].at, next->at, at));
}
