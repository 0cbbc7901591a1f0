#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace {

/// The cosine of the sharpest bend whose inner edges always meet in a point, however short the segments are.
constexpr float GentleBend = 0.85f;
constexpr float RoundingStep = Math::Pi / 8;

/// Lays the triangles of a line, knot by knot.
class Ribbon {
public:
    Ribbon(Vec3 viewDirection, float width) : view(viewDirection), halfWidth(width / 2) {}

    /// `in` and `out` are the directions of the line on either side; one is zero at an end.
    /// `room` is how far along either segment the corner may reach.
    void AddKnot(const DrawVertex& knot, Vec3 in, Vec3 out, float room) {
        if (in == Vec3(0)) {
            Round(knot, Vec3(0), SideOf(out), -out, Math::Pi);
            Start(knot, -SideOf(out), SideOf(out));
        } else if (out == Vec3(0)) {
            Extend(knot, -SideOf(in), SideOf(in));
            Round(knot, Vec3(0), SideOf(in), in, Math::Pi);
        } else {
            Bend(knot, in, out, room);
        }
    }

    std::vector<DrawVertex> corners;
    std::vector<std::uint32_t> triangles;

private:
    Vec3 SideOf(Vec3 direction) const { return glm::cross(view, direction); }

    std::uint32_t AddCorner(DrawVertex knot, Vec3 offset, float across = 0.5f) {
        knot.position += offset * halfWidth;
        knot.uv.y = across;
        corners.push_back(knot);
        return corners.size() - 1;
    }

    void Start(const DrawVertex& knot, Vec3 left, Vec3 right) {
        edge = AddCorner(knot, left, 0);
        AddCorner(knot, right, 1);
    }

    void Extend(const DrawVertex& knot, Vec3 left, Vec3 right) {
        const std::uint32_t last = edge;
        Start(knot, left, right);
        triangles.insert(triangles.end(), {last, last + 1, edge + 1, last, edge + 1, edge});
    }

    /// Round outside. Inside, the edges meet where there is room, so that a see-through line doesn't overlap itself.
    void Bend(const DrawVertex& knot, Vec3 in, Vec3 out, float room) {
        const float cosine = Math::Clamp(glm::dot(in, out), -1, 1), angle = std::acos(cosine);
        const bool turnsRight = glm::dot(SideOf(in), out) > 0;
        const Vec3 outerIn = turnsRight ? -SideOf(in) : SideOf(in), outerOut = turnsRight ? -SideOf(out) : SideOf(out);
        const bool meets = cosine > GentleBend || halfWidth * std::sin(angle) < room * (1 + cosine);
        const Vec3 hub = meets ? -(outerIn + outerOut) / (1 + cosine) : Vec3(0);
        const Vec3 innerIn = meets ? hub : -outerIn, innerOut = meets ? hub : -outerOut;

        turnsRight ? Extend(knot, outerIn, innerIn) : Extend(knot, innerIn, outerIn);
        Round(knot, hub, outerIn, in, angle);
        turnsRight ? Start(knot, outerOut, innerOut) : Start(knot, innerOut, outerOut);
    }

    /// A fan from `hub` to an arc that starts at `from` and turns toward `toward`, which is square to it.
    void Round(const DrawVertex& knot, Vec3 hub, Vec3 from, Vec3 toward, float radians) {
        const std::uint32_t centre = AddCorner(knot, hub);
        AddCorner(knot, from);
        const int steps = static_cast<int>(std::ceil(radians / RoundingStep));
        for (int i = 1; i <= steps; ++i) {
            const float angle = radians * i / steps;
            const std::uint32_t rim = AddCorner(knot, from * std::cos(angle) + toward * std::sin(angle));
            triangles.insert(triangles.end(), {centre, rim - 1, rim});
        }
    }

    Vec3 view;
    float halfWidth;
    std::uint32_t edge = 0;  ///< the first of the two corners where the strip now ends
};

}  // namespace

void LineRenderer::SetAlpha(float alpha) {
    if (colors.stops.empty()) colors.stops.push_back({0, Color::White});
    for (ColorRamp::Stop& stop : colors.stops) stop.color.a = alpha;
}

Bounds LineRenderer::WorldBounds() const {
    const std::vector<Vec3> points = WorldPoints();
    if (points.empty()) return {Owner().Position(), Vec3(0)};
    Bounds bounds{points.front(), Vec3(0)};
    for (const Vec3& point : points) bounds.Enclose({point, Vec3(width / 2)});
    return bounds;
}

bool LineRenderer::IsDrawnBy(const Camera* camera) const {
    return positions.size() > 1 && camera && camera->Sees(Owner());
}

void LineRenderer::Draw(DrawList& list, const Camera* camera) {
    std::vector<Vec3> points = WorldPoints();
    const Vec3 view = camera->ViewDirectionAt(points.front());
    const auto heading = [&](Vec3 from, Vec3 to) {
        return Math::Normalize(to - from - view * glm::dot(to - from, view));
    };

    if (loop) points.push_back(points.front());
    const auto coincide = [&](Vec3 a, Vec3 b) { return heading(a, b) == Vec3(0); };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (points.size() < 2) return;

    Ribbon ribbon(view, width);
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / last;
        const Vec2 uv(along * Look().textureScale.x + Look().textureOffset.x, 0);
        const Vec3 before = points[i > 0 ? i - 1 : i], here = points[i], after = points[std::min(i + 1, last)];
        ribbon.AddKnot({here, uv, colors.Evaluate(along) * LookColor()}, heading(before, here), heading(here, after),
                       std::min(glm::distance(before, here), glm::distance(here, after)));
    }
    list.Triangles(ribbon.corners, ribbon.triangles, Look().texture);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> points = positions;
    if (!useWorldSpace) {
        for (Vec3& point : points) point = Owner().ToWorld(point);
    }
    return points;
}
