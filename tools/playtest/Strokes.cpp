/*
 * Builds the bot's strokes as lists of corners and turns a shape into the path of a finger. The
 * Trace functions share one walk along the shape at even speed and differ only in how many frames
 * it takes.
 */
#include "playtest/Strokes.h"

#include "content/race/DrawingRig.h"
#include "race/door/SplineComparer.h"

namespace Playtest::Strokes {

namespace {
/// A quick hand: just over a quarter of a second.
constexpr int FramesPerStroke = 16;

/// Turns left by `degrees` in all.
Shape Arc(float length, float degrees) {
    constexpr int Steps = 12;
    Shape shape{Vec2(0)};
    // Starting half the turn below level makes the arc symmetrical, so it ends at the height where
    // it began. For 105 degrees the twelve legs head from -48.125 to 48.125, 8.75 apart.
    float heading = -degrees / 2;
    for (int step = 0; step < Steps; ++step, heading += degrees / Steps) {
        const float radians = (heading + degrees / Steps / 2) * Math::DegToRad;
        shape.push_back(shape.back() + Vec2(std::cos(radians), std::sin(radians)) * (length / Steps));
    }
    return shape;
}

// Gives one point more than `frames`, both ends included. It needs at least two corners and one
// frame, as it reads the first leg and divides by the count.
std::vector<Vec2> TraceOver(const Shape& shape, int frames) {
    std::vector<float> distances{0};
    Vec2 low = shape.front(), high = low;
    for (std::size_t i = 1; i < shape.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(shape[i - 1], shape[i]));
        low = glm::min(low, shape[i]);
        high = glm::max(high, shape[i]);
    }

    std::vector<Vec2> path;
    std::size_t corner = 1;
    for (int frame = 0; frame <= frames; ++frame) {
        const float along = distances.back() * static_cast<float>(frame) / static_cast<float>(frames);
        while (corner + 1 < shape.size() && distances[corner] < along) ++corner;
        const float share = Math::InverseLerp(distances[corner - 1], distances[corner], along);
        const Vec2 point = Math::Lerp(shape[corner - 1], shape[corner], share);
        // The middle of the shape's bounding box, not its start, lands at 0.5 0.5.
        path.push_back((point - (low + high) / 2.f) / DrawingCardSize + 0.5f);
    }
    return path;
}

}  // namespace

const Shape Scythe = Arc(3.95f, 105);
const Shape Sabre = Arc(3.95f, 55);
const Shape Bow = Arc(2.9f, 125);
const Shape Curl = Arc(1.7f, 145);
const Shape Pole{{0, 0}, {3.95f, 0}};
const Shape Stub{{0, 0}, {0.9f, 0}};

Shape CopyOf(const Spline& shown) { return SplinesAnalysisUtility::Get2DSampleFromSpline(shown, 14); }

std::vector<Vec2> Trace(const Shape& shape) { return TraceOver(shape, FramesPerStroke); }

std::vector<Vec2> Trace(const Shape& shape, int frames) { return TraceOver(shape, frames); }

std::vector<Vec2> TraceCarefully(const Shape& shape) { return TraceOver(shape, 2 * FramesPerStroke); }

}  // namespace Playtest::Strokes
