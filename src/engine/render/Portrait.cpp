/*
 * Rasterises a mesh in software into a bitmap with an outline. Each vertex is lit, scaled onto a
 * plate of samples twice as fine as the picture and drawn with a depth test. The depths left
 * behind tell solid samples from empty ones, which is what the outline goes by, so it comes after
 * the last triangle. Averaging four samples into a pixel comes last and smooths both.
 */
#include "engine/render/Portrait.h"

#include <limits>

#include "engine/render/Mesh.h"

namespace {

constexpr int Samples = 2;  ///< along each side of a pixel
constexpr float Empty = std::numeric_limits<float>::infinity();

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Color Lit(Color paint, Vec3 normal) {
    constexpr Vec3 ToLight{-0.36f, 0.66f, -0.66f};
    constexpr Color Shade{0.68f, 0.64f, 0.76f}, Sunlit{1.05f, 1.04f, 1.02f};
    // A dot of -0.5 or less gives full shade, 0 gives 0.35 of the way to sunlit, and about 0.93 or
    // more is fully sunlit.
    return paint * Math::LerpUnclamped(Shade, Sunlit, Math::Clamp01(0.35f + 0.7f * glm::dot(normal, ToLight)));
}

/// A square of samples, each holding the nearest surface drawn there.
struct Plate {
    struct Sample {
        Color color;
        float depth = Empty;
    };
    struct Corner {
        Vec3 position;
        Color color;
    };

    int side;
    std::vector<Sample> samples = std::vector<Sample>(static_cast<std::size_t>(side * side));

    Sample& At(int x, int y) { return samples[static_cast<std::size_t>(y * side + x)]; }

    void Draw(const Corner& a, const Corner& b, const Corner& c) {
        const Vec3 ab = b.position - a.position, ac = c.position - a.position;
        const float area = Cross(ab, ac);
        // Anticlockwise triangles face away, and flat ones would divide by zero below.
        if (area >= 0) return;

        const glm::ivec2 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), 0.f);
        const glm::ivec2 high = glm::max(a.position, glm::max(b.position, c.position));
        for (int y = low.y; y <= std::min(high.y, side - 1); ++y) {
            for (int x = low.x; x <= std::min(high.x, side - 1); ++x) {
                const Vec2 offset = Vec2(x, y) + 0.5f - Vec2(a.position);
                const float u = Cross(offset, ac) / area, v = Cross(ab, offset) / area;
                const float depth = a.position.z + ab.z * u + ac.z * v;
                // The small tolerance keeps a sample on a shared edge from falling through both
                // triangles; at equal depth the earlier triangle stays.
                if (std::min({u, v, 1 - u - v}) < -1e-4f || depth >= At(x, y).depth) continue;
                At(x, y) = {a.color * (1 - u - v) + b.color * u + c.color * v, depth};
            }
        }
    }

    void Outline(Color color, int width) {
        const auto isSolid = [&](int x, int y) { return At(x, y).depth != Empty; };
        for (int y = width; y < side - width; ++y) {
            for (int x = width; x < side - width; ++x) {
                const bool inside = isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
                if (isSolid(x, y) && !inside) Dab(x, y, width, color);
            }
        }
    }

    void Dab(int x, int y, int radius, Color color) {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                Sample& sample = At(x + dx, y + dy);
                // The depth stays Empty, so the rest of the scan does not take a painted sample
                // for solid and the outline cannot grow from itself.
                if (sample.depth == Empty && dx * dx + dy * dy <= radius * radius) sample.color = color;
            }
        }
    }

    Bitmap Resolve(Color edge) {
        Bitmap bitmap(side / Samples, side / Samples);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                Color sum;
                for (int i = 0; i < Samples * Samples; ++i) {
                    sum = sum + At(x * Samples + i % Samples, y * Samples + i / Samples).color;
                }
                // Dividing by the alpha keeps empty samples out of the colour: two opaque ones of
                // four give their own mean at alpha 0.5. A pixel with none gets the edge colour,
                // so filtering blends in no other.
                const Color mean = sum.a > 0 ? sum * (1 / sum.a) : edge;
                bitmap.At(x, y) = Pixel::From(mean.WithAlpha(sum.a / (Samples * Samples)));
            }
        }
        return bitmap;
    }
};

}  // namespace

Bitmap PaintPortrait(const Mesh& mesh, int side, Color edge, float edgeWidth) {
    Plate plate{side * Samples};
    const int border = std::max(Math::RoundToInt(edgeWidth * Samples), 1);
    const Bounds& bounds = mesh.LocalBounds();
    const float half = static_cast<float>(plate.side) / 2;
    // Leaves the border and one more pixel free on each side. With side 64 and edgeWidth 2, half
    // is 64 and border 4, so the longer extent runs from sample 6 to 122.
    const float zoom = (half - static_cast<float>(border + Samples)) / std::max(bounds.extents.x, bounds.extents.y);

    const auto corner = [&](std::size_t index) {
        const std::uint32_t vertex = mesh.triangles[index];
        const Color paint = mesh.colors.empty() ? Color::White : mesh.colors[vertex].ToColor();
        return Plate::Corner{(mesh.vertices[vertex] - bounds.center) * zoom + half, Lit(paint, mesh.normals[vertex])};
    };
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) plate.Draw(corner(i), corner(i + 1), corner(i + 2));
    plate.Outline(edge, border);
    return plate.Resolve(edge);
}
