/*
 * Turns a coverage picture into a smaller bitmap whose alpha tells the signed distance to the
 * shape's outline. Two grids are seeded from the coverage, one with distances to the shape and one
 * to the background, and each is spread over all its cells. The difference of their roots,
 * averaged over blocks of pixels, becomes the alpha.
 */
#include "engine/ui/DistanceField.h"

namespace Ui {
namespace {

constexpr float Far = 1e8f;

/// Squared distances over a grid, by the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
class SquaredDistances {
public:
    explicit SquaredDistances(glm::ivec2 gridSize) : size(gridSize), cells(size.x * size.y) {}

    float& At(int x, int y) { return cells[y * size.x + x]; }

    void Spread() {
        // Columns come first, then rows add their squares: 4 up and 3 across gives 16 + 9 = 25. A
        // column without a seed stays at Far until the row pass reaches it.
        for (int x = 0; x < size.x; ++x) SpreadAlong(x, size.x, size.y);
        for (int y = 0; y < size.y; ++y) SpreadAlong(y * size.x, 1, size.x);
    }

private:
    struct Parabola {
        float place, height, from;
    };

    void SpreadAlong(int first, int stride, int count) {
        envelope.clear();
        for (int i = 0; i < count; ++i) {
            Parabola next{static_cast<float>(i), cells[first + i * stride], -Far};
            if (next.height >= Far) continue;
            for (; !envelope.empty(); envelope.pop_back()) {
                const Parabola& last = envelope.back();
                // Where the new parabola starts to be the lower one. Heights of 0 at places 0 and
                // 4 cross at (0 / 4 + 4 + 0) / 2 = 2. If that isn't beyond the last one's own
                // start, the last is never lowest and is dropped.
                next.from = ((next.height - last.height) / (next.place - last.place) + next.place + last.place) / 2;
                if (next.from > last.from) break;
            }
            envelope.push_back(next);
        }
        if (envelope.empty()) return;

        std::size_t lowest = 0;
        for (int i = 0; i < count; ++i) {
            while (lowest + 1 < envelope.size() && envelope[lowest + 1].from < i) ++lowest;
            const float offset = i - envelope[lowest].place;
            // Overwriting the cells is fine here, since the envelope holds copies of the heights.
            cells[first + i * stride] = envelope[lowest].height + offset * offset;
        }
    }

    glm::ivec2 size;
    std::vector<float> cells;
    std::vector<Parabola> envelope;
};

/// With y up, and nothing outside.
float Sample(const Coverage& coverage, int x, int y) {
    if (x < 0 || y < 0 || x >= coverage.width || y >= coverage.height) return 0;
    return coverage.bytes[(coverage.height - 1 - y) * coverage.pitch + x] / 255.f;
}

Rect CoveredArea(const Coverage& coverage) {
    // Starts inside out, so the first covered pixel sets all four sides, and it stays so when
    // nothing is covered.
    Rect area{Vec2(Far), Vec2(-Far)};
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            if (Sample(coverage, x, y) > 0) {
                area = {glm::min(area.min, Vec2(x, y)), glm::max(area.max, Vec2(x + 1, y + 1))};
            }
        }
    }
    return area;
}

}  // namespace

DistanceField DistanceField::Of(const Coverage& coverage, float reach, float growth, int reduction) {
    const Rect covered = CoveredArea(coverage);
    if (covered.IsEmpty()) return {};
    const float margin = std::ceil(reach + growth);
    const glm::ivec2 origin(covered.min - margin);
    // Rounded up so that each result pixel has a full block to average: 70 pixels at a reduction
    // of 4 become 18, and the grid grows to 72.
    const glm::ivec2 reduced(glm::ceil((covered.Size() + 2 * margin) / static_cast<float>(reduction)));
    const glm::ivec2 size = reduced * reduction;

    // A partly covered pixel knows how far the outline passes from its centre, which keeps curves smooth.
    SquaredDistances toShape(size), toBackground(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float share = Sample(coverage, origin.x + x, origin.y + y);
            const float squared = (share - 0.5f) * (share - 0.5f);
            // A share of 0.25 puts the outline 0.25 outside the centre: toShape gets 0.0625,
            // toBackground 0, and the depth is -0.25.
            toShape.At(x, y) = share <= 0 ? Far : share < 0.5f ? squared : 0;
            toBackground.At(x, y) = share >= 1 ? Far : share > 0.5f ? squared : 0;
        }
    }
    toShape.Spread();
    toBackground.Spread();

    DistanceField field{Bitmap(reduced.x, reduced.y), {origin, origin + size}};
    for (int row = 0; row < reduced.y; ++row) {
        for (int column = 0; column < reduced.x; ++column) {
            float depth = 0;
            for (int i = 0; i < reduction * reduction; ++i) {
                const int x = column * reduction + i % reduction, y = row * reduction + i / reduction;
                depth += std::sqrt(toBackground.At(x, y)) - std::sqrt(toShape.At(x, y));
            }
            depth = depth / static_cast<float>(reduction * reduction) + growth;
            // With a reach of 20, a depth of 10 gives 0.5 + 10 / 20 / 2 = 0.75.
            field.bitmap.At(column, row) = Pixel::From(Color::White.WithAlpha(Math::Clamp01(0.5f + depth / reach / 2)));
        }
    }
    return field;
}

}  // namespace Ui
