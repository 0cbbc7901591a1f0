/*
 * Gathers triangles into batches without changing their order. Begin starts a picture; Triangles,
 * where the quads end up too, moves corners into world space, drops what is out of view and adds
 * the rest to the batch that BatchFor picks. The current transform and the innermost clip apply to
 * what is added while they are set.
 */
#include "engine/render/DrawList.h"

#include <limits>

namespace {

/// Without a graphics card every pixel of a batch pays for all the batch can do, so a backdrop is drawn by itself.
constexpr float LargeShare = 0.15f;

bool IsShape(const DrawVertex& vertex) { return vertex.halfSize.x > 0 || vertex.threshold > 0; }

/// They all lie beyond one edge of the picture.
bool AreOutOfView(std::span<const DrawVertex> corners, const Mat4& toClipSpace) {
    // Each bit stands for an edge that all corners so far lie beyond. One corner off the left and
    // one off the right leave none, so a triangle across the whole picture is kept.
    int edges = 0b1111;
    for (const DrawVertex& corner : corners) {
        const Vec4 at = toClipSpace * Vec4(corner.position, 1);
        edges &= (at.x < -at.w) | (at.x > at.w) << 1 | (at.y < -at.w) << 2 | (at.y > at.w) << 3;
        if (edges == 0) return false;
    }
    return true;
}

}  // namespace

void DrawList::Begin(const Mat4& targetViewProjection, Vec2 targetPixels) {
    viewProjection = targetViewProjection;
    targetSize = targetPixels;
    ResetState();
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::PushClip(const Rect& area, float radius) {
    const Vec2 a = ToPixels(transform * Vec4(area.min, 0, 1)), b = ToPixels(transform * Vec4(area.max, 0, 1));
    Clip clip{{glm::min(a, b), glm::max(a, b)}};
    // The radius scales with the width: 10 on an area 100 wide that covers 200 pixels becomes 20.
    // An empty area has no width to divide by.
    if (!area.IsEmpty()) clip.radius = radius * clip.area.Size().x / area.Size().x;
    if (!clips.empty()) {
        const Clip& outer = clips.back();
        clip.area = clip.area.Intersection(outer.area);
        // Where the new clip cuts nothing off the outer one, the outer one's rounder corners must
        // still hold.
        if (clip.area == outer.area) clip.radius = std::max(clip.radius, outer.radius);
    }
    clips.push_back(clip);
}

void DrawList::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void DrawList::ResetState() {
    transform = Mat4(1);
    clips.clear();
}

Vec2 DrawList::PixelsAcross(const Rect& area) const {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // All four corners count, since the transform may turn the area: a square of 100 pixels turned
    // by 45 degrees is about 141 across.
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 pixel = ToPixels(transform * Vec4(corner, 0, 1));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return high - low;
}

void DrawList::Triangles(std::span<const DrawVertex> corners, std::span<const std::uint32_t> triangles,
                         Ref<Texture> texture) {
    if (triangles.empty() || (!clips.empty() && clips.back().area.IsEmpty())) return;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (DrawVertex corner : corners) {
        corner.position = transform * Vec4(corner.position, 1);
        // Marked corner by corner, so that plain corners can share a batch with textured ones.
        if (!texture) corner.uv = NoTexture;
        vertices.push_back(corner);
    }

    if (AreOutOfView(std::span(vertices).subspan(first), viewProjection)) return vertices.resize(first);

    // This comes before the new indices are added, as a new batch starts at the present end of
    // `indices`.
    Batch& batch = BatchFor(texture, ScreenShare(first) > LargeShare);
    batch.hasShapes |= std::ranges::any_of(corners, IsShape);
    batch.indexCount += triangles.size();
    for (const std::uint32_t index : triangles) indices.push_back(first + index);
}

void DrawList::Quad(const std::array<DrawVertex, 4>& corners, Ref<Texture> texture) {
    static constexpr std::array<std::uint32_t, 6> Halves{0, 1, 2, 0, 2, 3};
    Triangles(corners, Halves, texture);
}

void DrawList::Quad(const Rect& area, Color color, const TextureRegion& region) {
    const auto corner = [&](Vec2 share) {
        return DrawVertex{Vec3(area.min + area.Size() * share, 0), region.At(share), color};
    };
    Quad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, region.texture);
}

Vec2 DrawList::ToPixels(Vec3 worldPoint) const {
    const Vec4 projected = viewProjection * Vec4(worldPoint, 1);
    // The floor for w keeps a point at or behind the eye from dividing by zero or changing sides.
    return (Vec2(projected) / std::max(projected.w, 1e-6f) * 0.5f + 0.5f) * targetSize;
}

// An estimate from two extremes of the world box: 540 by 960 pixels of 1080 by 1920 give 0.25,
// which is above LargeShare. There must be a vertex at `firstVertex`.
float DrawList::ScreenShare(std::size_t firstVertex) const {
    Vec3 low = vertices[firstVertex].position, high = low;
    for (const DrawVertex& vertex : std::span(vertices).subspan(firstVertex)) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Vec2 share = glm::abs(ToPixels(high) - ToPixels(low)) / targetSize;
    return share.x * share.y;
}

DrawList::Batch& DrawList::BatchFor(const Ref<Texture>& texture, bool isLarge) {
    const std::optional<Clip> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    // The exchange stands on the left so that it runs every time. What follows a large draw starts
    // anew as well, so small, large, small make three batches.
    const bool standsApart = std::exchange(lastBatchIsLarge, isLarge) || isLarge;
    if (!batches.empty() && !standsApart) {
        Batch& last = batches.back();
        if (last.clip == clip && (last.texture == texture || !last.texture || !texture)) {
            if (texture) last.texture = texture;
            return last;
        }
    }
    return batches.emplace_back(Batch{texture, clip, static_cast<std::uint32_t>(indices.size())});
}
