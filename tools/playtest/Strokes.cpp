#include "playtest/Strokes.h"

#include "content/race/DrawingRig.h"

namespace Playtest::Strokes {

namespace {
/// A quick hand: just over a quarter of a second.
constexpr int FramesPerStroke = 16;
}  // namespace

const Shape Scythe{{0, 0}, {0.45f, 0.45f}, {1.05f, 0.75f}, {1.7f, 0.85f}, {2.35f, 0.75f}, {2.95f, 0.45f}, {3.4f, 0}};
const Shape Hook{{0, 0}, {2.8f, 0}, {3.3f, -0.2f}, {3.5f, -0.7f}};
const Shape Pole{{0, 0}, {3.95f, 0}};
const Shape Bow{{0, 0}, {0.5f, 0.55f}, {1.2f, 0.75f}, {1.9f, 0.55f}, {2.4f, 0}};
const Shape Curl{{0, 0}, {0.25f, 0.35f}, {0.65f, 0.5f}, {1.05f, 0.35f}, {1.3f, 0}};
const Shape Stub{{0, 0}, {0.9f, 0}};

std::vector<Vec2> Trace(const Shape& shape) {
    std::vector<float> distances{0};
    Vec2 low = shape.front(), high = low;
    for (std::size_t i = 1; i < shape.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(shape[i - 1], shape[i]));
        low = glm::min(low, shape[i]);
        high = glm::max(high, shape[i]);
    }

    std::vector<Vec2> path;
    std::size_t corner = 1;
    for (int frame = 0; frame <= FramesPerStroke; ++frame) {
        const float along = distances.back() * static_cast<float>(frame) / FramesPerStroke;
        while (corner + 1 < shape.size() && distances[corner] < along) ++corner;
        const float share = Math::InverseLerp(distances[corner - 1], distances[corner], along);
        const Vec2 point = Math::Lerp(shape[corner - 1], shape[corner], share);
        path.push_back((point - (low + high) / 2.f) / DrawingCardSize + 0.5f);
    }
    return path;
}

}  // namespace Playtest::Strokes
