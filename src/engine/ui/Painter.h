#pragma once

#include <span>

#include "engine/render/DrawList.h"

namespace Ui {

/// Puts one widget after another into a draw list, faded and greyed as the things above it ask.
class Painter {
public:
    explicit Painter(DrawList& target) : list(target) {}

    void Begin(const Mat4& transform, float groupAlpha = 1, bool inGreys = false);
    /// A convex polygon, or any that is a fan about its first corner.
    void Fan(std::span<const DrawVertex> corners, Ref<Texture> texture = nullptr);
    /// `style` gives all but the corners' positions and texture coordinates.
    void Quad(const Rect& area, const TextureRegion& region, const DrawVertex& style);

    /// The area lies wholly to one side of the picture.
    bool IsOutOfSight(const Rect& area) const;

    DrawList& List() const { return list; }

private:
    Color Adjust(Color color) const;

    DrawList& list;
    Mat4 toWorld;
    float alpha = 1;
    bool grey = false;
};

/// Counter-clockwise from the bottom left.
inline std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

}  // namespace Ui
