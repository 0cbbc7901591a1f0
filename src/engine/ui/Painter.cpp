/*
 * Turns the shapes of widgets into coloured vertices for a draw list. What `Begin` sets holds for
 * every shape until the next `Begin`; before the first, colours pass unchanged. `IsOutOfSight`
 * needs a `Begin` first, as that is where `toWorld` gets its value.
 */
#include "engine/ui/Painter.h"

namespace Ui {

void Painter::Begin(const Mat4& transform, float groupAlpha, bool inGreys) {
    list.SetTransform(toWorld = transform);
    alpha = groupAlpha;
    grey = inGreys;
}

bool Painter::IsOutOfSight(const Rect& area) const {
    const Mat4 toClip = list.ViewProjection() * toWorld;
    glm::bvec4 beyond(true);
    for (const Vec2& corner : Corners(area)) {
        const Vec4 point = toClip * Vec4(corner, 0, 1);
        // A side stays true only if all four corners are beyond that same side, so an area that
        // spans the whole picture still counts as in sight. Comparing with w, without dividing by
        // it, also works for corners behind the camera.
        beyond = beyond && glm::greaterThan(Vec4(point.x, -point.x, point.y, -point.y), Vec4(point.w));
    }
    return glm::any(beyond);
}

void Painter::Fan(std::span<const DrawVertex> corners, Ref<Texture> texture) {
    std::vector<DrawVertex> adjusted(corners.begin(), corners.end());
    for (DrawVertex& corner : adjusted) corner.color = Adjust(corner.color);
    std::vector<std::uint32_t> triangles;
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three give none.
    for (std::uint32_t i = 2; i < corners.size(); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    list.Triangles(adjusted, triangles, texture);
}

void Painter::Quad(const Rect& area, const TextureRegion& region, const DrawVertex& style) {
    const std::array<Vec2, 4> positions = Corners(area), uvs = Corners(region.uv);
    std::array<DrawVertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = style;
        corners[i].position = {positions[i], 0};
        corners[i].uv = uvs[i];
        corners[i].color = Adjust(style.color);
    }
    list.Quad(corners, region.texture);
}

Color Painter::Adjust(Color color) const {
    if (!grey) return color.WithAlpha(color.a * alpha);
    // A cool grey; a neutral one looks dirty among bright colours.
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return Math::Lerp(Color::Hex(0x1c2440), Color::White, light).WithAlpha(color.a * alpha);
}

}  // namespace Ui
