/*
 * Builds meshes and outlines from a few shared steps. Round solids mostly describe a rim, a
 * profile with its outside on the right, which Revolve turns about the y axis; other shapes lay
 * their own rows of vertices. Stitch joins rows into quads counting from index 0, so the rows must
 * be the first vertices in the mesh. Two vertices at one place with different normals make a hard
 * edge, a shared normal a smooth one.
 */
#include "engine/render/Shapes.h"

#include <numeric>

namespace {

constexpr float QuarterTurn = Math::Pi / 2;
/// The cosine of the sharpest corner that is still shaded as a curve.
constexpr float CreaseCosine = 0.643f;

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A point of a flat profile, with the way it faces.
struct RimPoint {
    Vec2 point, normal;
};
using Rim = std::vector<RimPoint>;

/// To the right of the way from `a` to `b`, and as long as it.
Vec2 Outward(Vec2 a, Vec2 b) { return {b.y - a.y, a.x - b.x}; }

/// One point where the profile runs smoothly through the corner, two where it creases.
Rim RimAt(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = Outward(before, corner), out = Outward(corner, after);
    const Vec2 inNormal = Math::Normalize(in), outNormal = Math::Normalize(out);
    // A side without length, as at the ends of an open profile, has no normal and makes no crease.
    // A square corner has cosine 0 and splits; an octagon's has 0.71 and stays smooth.
    if (inNormal != Vec2(0) && outNormal != Vec2(0) && glm::dot(inNormal, outNormal) < CreaseCosine) {
        return {{corner, inNormal}, {corner, outNormal}};
    }
    // Weighted by length, so that a wide face stays flat beside its bevel.
    return {{corner, Math::Normalize(in + out)}};
}

/// Joins vertices, laid row by row from index 0, into a sheet that faces along cross(next row, next column).
void Stitch(MeshBuilder& mesh, int rows, int columns) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = row * columns + column;
            mesh.Quad(corner, corner + columns, corner + columns + 1, corner + 1);
        }
    }
}

MeshBuilder Revolve(const Rim& rim, int sides) {
    MeshBuilder mesh;
    for (std::size_t row = 0; row < rim.size(); ++row) {
        const auto& [point, normal] = rim[row];
        // The last column repeats the first position with u = 1, so the texture does not run
        // backwards across the seam. The modulo makes both positions exactly equal.
        for (int side = 0; side <= sides; ++side) {
            const Vec2 around = OnCircle(2 * Math::Pi * (side % sides) / sides);
            mesh.Vertex({point.x * around.x, point.y, point.x * around.y},
                        {normal.x * around.x, normal.y, normal.x * around.y},
                        Vec2(side, row) / Vec2(sides, rim.size() - 1));
        }
    }
    Stitch(mesh, rim.size(), sides + 1);
    return mesh;
}

void AddArc(Rim& rim, Vec2 centre, float radius, float fromRadians, float toRadians, int steps) {
    // Both ends are included, which makes steps + 1 points; steps must not be 0. At radius 0 they
    // coincide but keep their own normals, which gives a hard edge.
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(Math::Lerp(fromRadians, toRadians, static_cast<float>(i) / steps));
        rim.push_back({centre + normal * radius, normal});
    }
}

template <class Point>
std::vector<Point> WithoutRepeats(std::vector<Point> points) {
    // Points count as one when Normalize finds no direction between them, so later code gets a
    // direction for each step along the list.
    const auto coincide = [](Point a, Point b) { return Math::Normalize(a - b) == Point(0); };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    return points;
}

std::vector<Vec2> Anticlockwise(const std::vector<Vec2>& points) {
    std::vector<Vec2> outline = WithoutRepeats(points);
    // WithoutRepeats compares neighbours in the list only, so a last point that returns to the
    // first is dropped here; it would add a side without length.
    if (outline.size() > 1 && Math::Normalize(outline.front() - outline.back()) == Vec2(0)) outline.pop_back();
    float doubleArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) doubleArea += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (doubleArea < 0) std::ranges::reverse(outline);
    return outline;
}

/// The inside of an anticlockwise outline, facing +z, cut into triangles ear by ear.
MeshBuilder Fill(const std::vector<Vec2>& outline) {
    MeshBuilder mesh;
    for (const Vec2& point : outline) mesh.Vertex(Vec3(point, 0), Math::Forward, point);

    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // A full round of refused corners ends the loop and leaves the rest unfilled. A square with
    // corners 0 to 3 gives the triangles 3, 0, 1 and then 3, 1, 2.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                            c = left[(at + 1) % left.size()];
        const auto isLeftOf = [&](std::uint32_t from, std::uint32_t to, std::uint32_t point) {
            return Cross(outline[to] - outline[from], outline[point] - outline[from]) >= 0;
        };
        const auto isInside = [&](std::uint32_t p) {
            return p != a && p != b && p != c && isLeftOf(a, b, p) && isLeftOf(b, c, p) && isLeftOf(c, a, p);
        };
        if (isLeftOf(a, b, c) && std::ranges::none_of(left, isInside)) {
            mesh.Triangle(a, b, c);
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return mesh;
}

}  // namespace

MeshBuilder Shapes::Quad(Vec2 size) {
    MeshBuilder mesh;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.Vertex(Vec3((uv - 0.5f) * size, 0), -Math::Forward, uv);
    }
    mesh.Quad(0, 1, 2, 3);
    return mesh;
}

MeshBuilder Shapes::Box(Vec3 size) {
    MeshBuilder mesh;
    for (const Vec3& normal : {Math::Right, -Math::Right, Math::Up, -Math::Up, Math::Forward, -Math::Forward}) {
        const Vec3 up = normal.y == 0 ? Math::Up : Math::Forward;
        // Quad faces -z, so sending z to -normal turns it to face along normal, half a unit out.
        // For top and bottom, up is Forward, because Math::Up would make the cross product zero.
        const Mat4 face(Vec4(glm::cross(normal, up), 0), Vec4(up, 0), Vec4(-normal, 0), Vec4(normal / 2.f, 1));
        mesh.Add(Quad(Vec2(1)).Transform(face));
    }
    return mesh.Scale(size);
}

MeshBuilder Shapes::RoundedBox(Vec3 size, float radius, int steps) {
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.f - radius;
    // A quarter turn has steps + 1 points, both ends included, so the borders between eighths come
    // twice and the flat sides span the gap. With 2 steps there are 6 rows and 13 columns, the
    // last closing the ring. Steps must be at least 1.
    const int arc = steps + 1, rows = 2 * arc, columns = 4 * arc + 1;

    // A ball, cut into eighths that are moved out to the corners of the core.
    MeshBuilder mesh;
    for (int row = 0; row < rows; ++row) {
        const int half = row / arc;
        const Vec2 latitude = OnCircle(QuarterTurn * (half - 1 + static_cast<float>(row % arc) / steps));
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / arc % 4;
            const Vec2 longitude = OnCircle(QuarterTurn * (quarter + static_cast<float>(column % arc) / steps));
            const Vec3 normal(latitude.x * longitude.x, latitude.y, latitude.x * longitude.y);
            const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, half == 0 ? -1 : 1, quarter < 2 ? 1 : -1);
            const Vec3 position = corner * core + normal * radius;
            mesh.Vertex(position, normal, Vec2(position / size) + 0.5f);
        }
    }
    Stitch(mesh, rows, columns);
    const int top = (rows - 1) * columns;
    // Each quarter of the first row has shrunk to one point with its normal straight down, so a
    // single quad closes the hole. The top takes the opposite order to face up.
    mesh.Quad(0, arc, 2 * arc, 3 * arc);
    mesh.Quad(top + 3 * arc, top + 2 * arc, top + arc, top);
    return mesh;
}

MeshBuilder Shapes::Sphere(float radius, int sides) {
    Rim rim;
    AddArc(rim, Vec2(0), radius, -QuarterTurn, QuarterTurn, std::max(sides / 2, 2));
    return Revolve(rim, sides);
}

MeshBuilder Shapes::Capsule(float radius, float height, int sides) {
    // The height includes the caps: radius 0.5 and height 2 put their centres at -0.5 and 0.5.
    // Less than twice the radius gives a ball.
    const Vec2 capCentre(0, std::max(height / 2 - radius, 0.f));
    Rim rim;
    AddArc(rim, -capCentre, radius, -QuarterTurn, 0, std::max(sides / 4, 1));
    AddArc(rim, capCentre, radius, 0, QuarterTurn, std::max(sides / 4, 1));
    return Revolve(rim, sides);
}

MeshBuilder Shapes::Cylinder(float radius, float height, int sides, float bevel) {
    const float top = height / 2;
    bevel = std::min({bevel, radius, top});
    Rim rim{{{0, -top}, {0, -1}}};
    // One step makes each bevel a single slanted band. Radius 1, height 2 and bevel 0.1 put the
    // lower one between (0.9, -1) and (1, -0.9).
    AddArc(rim, {radius - bevel, bevel - top}, bevel, -QuarterTurn, 0, 1);
    AddArc(rim, {radius - bevel, top - bevel}, bevel, 0, QuarterTurn, 1);
    rim.push_back({{0, top}, {0, 1}});
    return Revolve(rim, sides);
}

MeshBuilder Shapes::Cone(float radius, float height, int sides) {
    const Vec2 edge(radius, -height / 2), tip(0, height / 2);
    const Vec2 slope = Math::Normalize(Outward(edge, tip));
    // The edge comes twice, facing down for the base and along the slope for the side. The tip is
    // a whole ring at one place, so each side keeps its normal; radius 3 and height 4 give the
    // slope (0.8, 0.6).
    return Revolve({{-tip, {0, -1}}, {edge, {0, -1}}, {edge, slope}, {tip, slope}}, sides);
}

MeshBuilder Shapes::Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    Rim rim;
    AddArc(rim, {radius, 0}, tubeRadius, -Math::Pi, Math::Pi, tubeSides);
    return Revolve(rim, sides);
}

MeshBuilder Shapes::Lathe(const std::vector<Vec2>& profile, int sides) {
    const std::vector<Vec2> points = WithoutRepeats(profile);
    Rim rim;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = points[i > 0 ? i - 1 : i], after = points[std::min(i + 1, points.size() - 1)];
        for (RimPoint point : RimAt(before, points[i], after)) {
            // Where a rounded profile meets the axis, a ring of slightly tilted normals would
            // shade as a pinch, so they are set upright. A pointed tip with normal.y 0.6 keeps its
            // own.
            const bool isRoundPole = std::abs(point.point.x) < 1e-5f && std::abs(point.normal.y) > 0.9f;
            if (isRoundPole) point.normal = {0, glm::sign(point.normal.y)};
            rim.push_back(point);
        }
    }
    return Revolve(rim, sides);
}

MeshBuilder Shapes::Extrude(const std::vector<Vec2>& outline, float depth, float bevel) {
    constexpr float LongestMitre = 4;
    const std::vector<Vec2> points = Anticlockwise(outline);
    const std::size_t count = points.size();
    if (count < 3) return {};
    const float back = depth / 2;
    bevel = std::min(bevel, back);

    MeshBuilder mesh;
    std::vector<Vec2> face;
    int rows = 0;
    for (std::size_t i = 0; i <= count; ++i) {
        const Vec2 before = points[(i + count - 1) % count], corner = points[i % count],
                   after = points[(i + 1) % count];
        const Vec2 in = Math::Normalize(Outward(before, corner)), out = Math::Normalize(Outward(corner, after));
        // Moves both adjoining sides inward by bevel; at a square corner the divisor is 1. At
        // sharp corners it stops at 0.25, which limits the shift to about 2.8 times bevel.
        const Vec2 inset = corner - (in + out) / std::max(1 + glm::dot(in, out), 1 / LongestMitre) * bevel;
        if (i < count) face.push_back(inset);

        for (const RimPoint& point : RimAt(before, corner, after)) {
            mesh.Vertex(Vec3(inset, -back), -Math::Forward, inset);
            mesh.Vertex(Vec3(corner, bevel - back), Vec3(point.normal, 0), corner);
            mesh.Vertex(Vec3(corner, back - bevel), Vec3(point.normal, 0), corner);
            mesh.Vertex(Vec3(inset, back), Math::Forward, inset);
            ++rows;
            // The extra round repeats the first corner to close the sheet, and its first row is
            // enough, as the last side ends there.
            if (i == count) break;
        }
    }
    Stitch(mesh, rows, 4);

    MeshBuilder cap = Fill(face);
    mesh.Add(cap.Move({0, 0, back}));
    return mesh.Add(cap.Scale({1, 1, -1}));
}

MeshBuilder Shapes::Tube(const std::vector<Vec3>& points, float radius, int sides) {
    const std::vector<Vec3> path = WithoutRepeats(points);
    if (path.size() < 2) return path.empty() ? MeshBuilder() : Sphere(radius, sides).Move(path.front());

    MeshBuilder mesh;
    int rows = 0;
    Quat frame = Math::LookRotation(path[1] - path[0]);
    const auto addRing = [&](Vec3 centre, float latitude) {
        const Vec2 lean = OnCircle(latitude);
        for (int side = 0; side <= sides; ++side) {
            // The angle runs backwards because the rows advance along the frame's forward; the
            // other way, Stitch would turn the sheet inside out.
            const Vec3 normal = frame * Vec3(OnCircle(-2 * Math::Pi * (side % sides) / sides) * lean.x, lean.y);
            mesh.Vertex(centre + normal * radius, normal, Vec2(static_cast<float>(side) / sides, rows));
        }
        ++rows;
    };

    const int capSteps = std::max(sides / 4, 1);
    // With 12 sides this cap has rings at -90, -60 and -30 degrees; the path points supply those
    // at 0. addRing uses the frame as it stands, so each cap must be laid at its own end of the
    // path.
    for (int i = capSteps; i > 0; --i) addRing(path.front(), -QuarterTurn * i / capSteps);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // At either end one of the two is zero and the ring stands square to the only segment; at
        // a bend, in + out points halfway between.
        const Vec3 in = Math::Normalize(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 out = Math::Normalize(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // The least turn from ring to ring, so that the rod never twists.
        frame = Math::FromToRotation(frame * Math::Forward, in + out) * frame;
        addRing(path[i], 0);
    }
    for (int i = 1; i <= capSteps; ++i) addRing(path.back(), QuarterTurn * i / capSteps);
    Stitch(mesh, rows, sides + 1);
    return mesh;
}

std::vector<Vec2> Shapes::StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts at the top with an outer point and goes anticlockwise; 5 points give 10 corners,
        // 36 degrees apart.
        outline.push_back(OnCircle(QuarterTurn + Math::Pi * i / points) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

std::vector<Vec2> Shapes::RoundedOutline(Vec2 size, float radius, int steps) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    Rim rim;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float start = QuarterTurn * quarter;
        const Vec2 corner = glm::sign(OnCircle(start + QuarterTurn / 2));
        // Adds steps + 1 points a corner. At radius 0 these coincide, and at half the size
        // neighbouring arcs meet; Extrude drops such repeats.
        AddArc(rim, corner * (size / 2.f - radius), radius, start, start + QuarterTurn, steps);
    }
    std::vector<Vec2> outline;
    for (const RimPoint& point : rim) outline.push_back(point.point);
    return outline;
}
