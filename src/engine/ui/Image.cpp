/*
 * Paints an image as a textured or plain quad, a nine-part sliced sprite, or a sector of a circle.
 * Image::Paint gathers frame, picture, colours and shape into a Surface, lays the outline down
 * first, and then picks a painter by fill and sprite. The painters ask Surface::At for their
 * vertices, so position, texture coordinates, gradient and rounding stay consistent however the
 * area is cut up.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Painter.h"

namespace Ui {
namespace {

/// Room for the smoothed edge of a rounded shape, which is a pixel even in a small window.
constexpr float EdgeRoom = 3;

/// The look of an image at any point of its own space.
struct Surface {
    Rect area;
    TextureRegion region;
    Color top, bottom;
    float radius = 0, ringWidth = 0, softness = 0;

    bool IsShaped() const { return radius > 0 || ringWidth > 0 || softness > 0; }

    /// What must be covered to show all of it. A picture ends at its area: its neighbours in the atlas lie beyond.
    Rect Reach() const {
        // A plain shape with a softness of 5 gets 3 + 5 = 8 extra on each side.
        const float room = IsShaped() && !region.texture ? EdgeRoom + softness : 0;
        return {area.min - room, area.max + room};
    }

    DrawVertex At(Vec2 point) const {
        // The share is of the whole area, so a vertex in the extra room lies outside 0 to 1.
        const Vec2 share = (point - area.min) / area.Size();
        DrawVertex vertex{.position = {point, 0}, .uv = region.At(share), .color = Math::Lerp(bottom, top, share.y)};
        if (IsShaped()) {
            vertex.local = point - area.Center();
            vertex.halfSize = area.Size() / 2.f;
            // A radius beyond half the shorter side is cut to it: 50 on a 200 by 40 area becomes
            // 20, which gives round ends.
            vertex.radius = std::min({radius, vertex.halfSize.x, vertex.halfSize.y});
            vertex.border = ringWidth;
            vertex.softness = softness;
        }
        return vertex;
    }
};

void PaintPart(Painter& painter, const Surface& surface, const Rect& part) {
    if (part.IsEmpty()) return;
    std::array<DrawVertex, 4> corners;
    // Corners are looked up on the whole surface, so a smaller part shows a cut of the picture and
    // the gradient, and not a squeezed copy.
    std::ranges::transform(Corners(part), corners.begin(), [&](Vec2 point) { return surface.At(point); });
    painter.Fan(corners, surface.region.texture);
}

/// `turns` of a whole circle from the top; clockwise when positive.
void PaintSector(Painter& painter, const Surface& surface, float turns) {
    const Rect reach = surface.Reach();
    const auto rim = [&](float turn) {
        const float angle = std::copysign(turn, turns) * 2 * Math::Pi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Pushes the direction from the circle out to a square of half side 1: an eighth of a
        // turn, (0.71, 0.71), becomes (1, 1). Scaled by half the reach, it lands on the
        // rectangle's corner.
        const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return surface.At(reach.Center() + onSquare * reach.Size() / 2.f);
    };
    std::vector<DrawVertex> fan{surface.At(reach.Center())};
    // Steps of an eighth hit every corner and the middle of every side, so the straight edges
    // between rim points follow the rectangle. A fill of 0.3 has rim points at 0, 0.125, 0.25 and
    // 0.3.
    for (float turn = 0; turn < std::abs(turns); turn += 0.125f) fan.push_back(rim(turn));
    fan.push_back(rim(std::abs(turns)));
    painter.Fan(fan, surface.region.texture);
}

void PaintSliced(Painter& painter, const Surface& surface, const Sprite& sprite, const Rect& shown) {
    const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    const Vec2 room = surface.area.Size() / glm::max(low + high, 1e-3f);
    // Borders shrink together when they don't fit: 30 and 30 in a width of 40 give 0.67, so each
    // takes 20 and the cuts never cross. The floor above avoids dividing by zero for an axis
    // without borders.
    const float squeeze = std::min({1.f, room.x, room.y});
    const Rect& area = surface.area;
    const std::array<Vec2, 4> cuts{area.min, area.min + low * squeeze, area.max - high * squeeze, area.max};
    // These aren't squeezed, since the border's place within the picture stays the same: 30 of 100
    // is always 0.3.
    const std::array<Vec2, 4> shares{Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};

    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            Surface slice{.area = {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, .region = surface.region};
            slice.region.uv = {surface.region.At({shares[x].x, shares[y].y}),
                               surface.region.At({shares[x + 1].x, shares[y + 1].y})};
            // Taking both colours from the whole surface lets a gradient run on across the three
            // rows.
            slice.bottom = surface.At(slice.area.min).color;
            slice.top = surface.At(slice.area.max).color;
            // A slice outside the uncovered part has an empty intersection, which PaintPart skips.
            PaintPart(painter, slice, slice.area.Intersection(shown));
        }
    }
}

/// The part of `area` that a straight fill uncovers, no shorter than `least`.
Rect Uncovered(Rect area, Fill fill, float amount, float least) {
    if (fill == Fill::None || amount >= 1) return area;
    const int axis = fill == Fill::FromLeft || fill == Fill::FromRight ? 0 : 1;
    // A width of 200 at 0.05 would be 10, but a `least` of 40 keeps it at 40.
    const float length = std::max(area.Size()[axis] * amount, least);
    if (fill == Fill::FromLeft || fill == Fill::FromBottom) {
        area.max[axis] = area.min[axis] + length;
    } else {
        area.min[axis] = area.max[axis] - length;
    }
    return area;
}

Rect WithAspect(const Rect& area, Vec2 picture) {
    if (picture.x <= 0 || picture.y <= 0) return area;
    const Vec2 fit = area.Size() / picture;
    // The smaller ratio fits the picture inside: 50 by 50 in 200 by 100 gives min(4, 2) = 2, so a
    // centred 100 by 100.
    const Vec2 half = picture * std::min(fit.x, fit.y) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

bool IsSliced(const Sprite& sprite) {
    return sprite.border.left + sprite.border.right + sprite.border.bottom + sprite.border.top > 0;
}

Surface SurfaceOf(const Image& image, const Painter& painter) {
    Surface surface{
        image.Frame().LocalRect(), {}, image.color, image.color, image.cornerRadius, image.ringWidth, image.softness};
    Vec2 picture(0);
    if (image.sprite) {
        picture = image.sprite->Size();
    } else if (image.texture) {
        surface.region.texture = image.texture;
        picture = Vec2(image.texture->Width(), image.texture->Height());
    }
    if (image.preserveAspect) surface.area = WithAspect(surface.area, picture);
    // A sliced sprite keeps its edges at their size, however large the whole is shown.
    if (image.sprite) {
        const bool isScaled = !IsSliced(*image.sprite);
        surface.region = image.sprite->Region(isScaled ? painter.List().PixelsAcross(surface.area) : Vec2(0));
    }
    if (const Ref<GradientEffect> gradient = image.Owner().Get<GradientEffect>(); gradient && gradient->IsEnabled()) {
        surface.top = image.color * gradient->top;
        surface.bottom = image.color * gradient->bottom;
    }
    return surface;
}

void PaintOutline(Painter& painter, const Surface& inner, const Outline& outline) {
    const Vec2 width = glm::abs(outline.distance);
    // The outline fades with the image: 0.8 on an image at 0.5 is drawn at 0.4.
    const Color color = outline.color.WithAlpha(outline.color.a * inner.top.a);
    Surface band{{inner.area.min - width, inner.area.max + width}, inner.region, color, color};
    // Growing the radius by the width keeps the band even around the corners: 10 with a width of 4
    // becomes 14. Square corners stay square.
    if (inner.radius > 0) band.radius = inner.radius + std::min(width.x, width.y);
    PaintPart(painter, band, band.Reach());
}

}  // namespace

void Image::Paint(Painter& painter) const {
    if (color.a <= 0 || (fill != Fill::None && fillAmount <= 0)) return;
    // A sprite is rasterised when it is first painted, which can wait until it comes into view.
    if (sprite && painter.IsOutOfSight(Frame().LocalRect())) return;
    Surface surface = SurfaceOf(*this, painter);
    if (surface.area.IsEmpty()) return;
    if (const Ref<Outline> outline = Owner().Get<Outline>(); outline && outline->IsEnabled()) {
        // Painted before the image, so that the image covers all but the band's rim.
        PaintOutline(painter, surface, *outline);
    }

    const float amount = Math::Clamp01(fillAmount);
    // Tested first, so a circular fill also applies to a sliced sprite, which is then drawn as one
    // stretched picture.
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        PaintSector(painter, surface, fill == Fill::Clockwise ? amount : -amount);
    } else if (sprite && IsSliced(*sprite)) {
        PaintSliced(painter, surface, *sprite, Uncovered(surface.area, fill, amount, 0));
    } else if (surface.region.texture) {
        PaintPart(painter, surface, Uncovered(surface.area, fill, amount, 0));
    } else {
        // A plain shape is shortened itself, so both its ends stay rounded, whereas a picture
        // above is only cut. Two radii is the least length that holds both ends: a bar of 200 by
        // 40 with a radius of 20 never gets shorter than 40.
        surface.area = Uncovered(surface.area, fill, amount, 2 * surface.At(Vec2(0)).radius);
        PaintPart(painter, surface, surface.Reach());
    }
}

}  // namespace Ui
