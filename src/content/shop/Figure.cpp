/*
 * Turns a list of parts into one painted mesh. Each part is carved against a mesh of the parts
 * before it, so the order of the list matters: a feature such as an eye or a spot needs a surface
 * that an earlier part has made. `Carver` picks the shape from the keys that an entry has, and
 * `Front` finds the point and normal of the surface at a place seen from the front. A place with
 * nothing behind it is rejected.
 */
#include "content/shop/Figure.h"

#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Table.h"

namespace {

/// Small things get few sides.
int SidesFor(float radius) { return Math::Clamp(2 * Math::RoundToInt(2.5f + radius * 6), 6, 18); }

// The z of the cross product, with the z of the arguments dropped. It is negative when b lies
// clockwise of a, with x to the right and y up.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The front of what has been carved so far, within an area, for features to be laid on.
class Front {
public:
    struct Point {
        Vec3 position, normal;
    };

    // Keeps the first index of each triangle that faces the front and whose bounds touch the area,
    // which may be a single point. Triangles seen edge-on have an area of 0 and drop out too, so
    // `At` never divides by zero.
    Front(const Mesh& carved, const Rect& area) : mesh(carved) {
        for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
            const Vec3 &a = Corner(first), &b = Corner(first + 1), &c = Corner(first + 2);
            const bool apart = std::max({a.y, b.y, c.y}) < area.min.y || std::min({a.y, b.y, c.y}) > area.max.y ||
                               std::max({a.x, b.x, c.x}) < area.min.x || std::min({a.x, b.x, c.x}) > area.max.x;
            if (!apart && Cross(b - a, c - a) < 0) facing.push_back(first);
        }
    }

    std::optional<Point> At(Vec2 place) const {
        // A little slack, so that rounding can't make a place on a shared edge miss both of its
        // triangles.
        constexpr float Seam = -1e-4f;
        std::optional<Point> nearest;
        for (const std::size_t first : facing) {
            const Vec3 &a = Corner(first), &b = Corner(first + 1), &c = Corner(first + 2);
            const Vec2 offset = place - Vec2(a);
            // The weights of b and c; a has the rest. With a (0, 0), b (0, 1) and c (1, 0), the
            // area is -1, and the place (0.25, 0.5) gets u = 0.5 and v = 0.25.
            const float area = Cross(b - a, c - a), u = Cross(offset, c - a) / area, v = Cross(b - a, offset) / area;
            if (u < Seam || v < Seam || 1 - u - v < Seam) continue;
            const Vec3 position = a + (b - a) * u + (c - a) * v;
            // The figure faces -z, so the smaller z is the nearer one.
            if (nearest && nearest->position.z <= position.z) continue;
            const Vec3 normal = Normal(first) * (1 - u - v) + Normal(first + 1) * u + Normal(first + 2) * v;
            nearest = {position, Math::Normalize(normal)};
        }
        return nearest;
    }

private:
    const Vec3& Corner(std::size_t index) const { return mesh.vertices[mesh.triangles[index]]; }
    const Vec3& Normal(std::size_t index) const { return mesh.normals[mesh.triangles[index]]; }

    // Held by reference: the mesh must outlive this object and stay unchanged, as `facing` holds
    // indices into it.
    const Mesh& mesh;
    std::vector<std::size_t> facing;
};

/// Carves one part onto what is there.
class Carver {
public:
    Carver(const Mesh& carvedSoFar, const Table& entry) : carved(carvedSoFar), part(entry) {}

    // The first key that matches wins. Eyes and cheeks come back with their own paint, and cheeks
    // ignore `color`. Just the last branch heeds `around` and `pair`.
    MeshBuilder Carve(Color paint) const {
        const Color color = part.Colour("color", paint);
        if (part.Has("eyes")) return Eyes(part.Get<Vec2>("eyes"), part.Float("size", 1), color);
        if (part.Has("cheeks")) return Cheeks(part.Get<Vec2>("cheeks"));
        if (part.Has("smile")) return Smile(part.Get<Vec2>("smile")).Paint(color);
        return Repeated(part.Has("line") ? Line(part.List<Vec2>("line")) : Placed()).Paint(color);
    }

private:
    MeshBuilder Placed() const {
        if (!part.Has("at")) return Posed(Solid());
        const std::vector<Table> entries = part["at"].Items();
        // One place or a list of them, told apart by the first entry: [0.3, 1] is one place,
        // [[0.3, 1], [0, 2]] is two.
        const bool several = !entries.empty() && entries.front().IsList();

        MeshBuilder all;
        for (const Table& at : several ? entries : std::vector{part["at"]}) {
            if (part.Has("spot")) {
                all.Add(Spot(at.As<Vec2>(), part.Get<Vec2>("spot")));
            } else {
                // Two numbers are laid on the front of the earlier parts; three are a point in
                // space.
                all.Add(Posed(Solid()).Move(at.Items().size() == 2 ? OnFront(at.As<Vec2>()) : at.As<Vec3>()));
            }
        }
        return all;
    }

    // Turns and scales the solid about its own origin. This has to come before the move, or the
    // turn would swing the part around the figure.
    MeshBuilder Posed(MeshBuilder solid) const {
        return solid.Transform(
            Math::Compose(Vec3(0), Math::Euler(part.Vector("turn", Vec3(0))), part.Vector("scale", Vec3(1))));
    }

    MeshBuilder Repeated(MeshBuilder one) const {
        MeshBuilder all = one;
        const int copies = part.Int("around", 1);
        // The turns add up on `one`: four copies stand at 0, 90, 180 and 270 degrees.
        for (int i = 1; i < copies; ++i) all.Add(one.Rotate({0, 360.f / static_cast<float>(copies), 0}));
        // Mirrors a copy of everything so far across x, so `around` 3 with `pair` gives six.
        if (part.Bool("pair", false)) all.Add(MeshBuilder(all).Scale({-1, 1, 1}));
        return all;
    }

    MeshBuilder Solid() const {
        if (part.Has("ball")) {
            const Vec3 radii = part["ball"].IsList() ? part.Vector("ball") : Vec3(part.Float("ball"));
            return Shapes::Sphere(1, SidesFor(std::max({radii.x, radii.y, radii.z}))).Scale(radii);
        }
        if (part.Has("box")) {
            const float round = part.Float("round");
            return Shapes::RoundedBox(part.Vector("box"), round, round > 0.5f ? 3 : round > 0.1f ? 2 : 1);
        }
        if (part.Has("cone")) {
            const Vec2 size = part.Get<Vec2>("cone");
            return Shapes::Cone(size.x, size.y, SidesFor(size.x) + 2);
        }
        if (part.Has("rod")) {
            const Vec2 size = part.Get<Vec2>("rod");
            return Shapes::Cylinder(size.x, size.y, SidesFor(size.x) + 2, std::min(size.x, size.y) / 4);
        }
        if (part.Has("ring")) {
            const Vec2 radii = part.Get<Vec2>("ring");
            return Shapes::Torus(radii.x, radii.y, SidesFor(radii.x + radii.y) + 2, SidesFor(radii.y));
        }
        if (part.Has("star")) {
            const Vec2 radii = part.Get<Vec2>("star");
            return Shapes::Extrude(Shapes::StarOutline(5, radii.x, radii.y), part.Float("depth"));
        }
        if (part.Has("lathe")) return Shapes::Lathe(part.List<Vec2>("lathe"), 18);
        if (part.Has("tube")) return Shapes::Tube(part.List<Vec3>("tube"), part.Float("radius"), 6);
        if (part.Has("slab")) return Shapes::Extrude(part.List<Vec2>("slab"), part.Float("depth"), 0.04f);
        part.Reject("a ball, box, cone, rod, ring, star, lathe, tube, slab, spot, line, eyes, cheeks or smile");
    }

    Front::Point Find(const Front& front, Vec2 place) const {
        // Relies on `Reject` not returning, as the point is read right after.
        const std::optional<Front::Point> point = front.At(place);
        if (!point) part.Reject("a place on the front of the parts listed before it");
        return *point;
    }

    Vec3 OnFront(Vec2 place) const { return Find(Front(carved, {place, place}), place).position; }

    /// An oval of paint that follows the surface, `layers` coats above it.
    MeshBuilder Spot(Vec2 centre, Vec2 radii, float layers = 1) const {
        const float reach = std::max(radii.x, radii.y);
        // The ring count is cut to a whole number: a reach of 0.2 gives 12 sides and 1 ring, a
        // reach of 0.3 gives 18 sides and 2 rings.
        const std::uint32_t sides = reach > 0.25f ? 18 : reach > 0.1f ? 12 : 8, rings = 1 + reach / 0.22f;
        // A wide one spans more of the facets, whose corners would poke through it.
        const float lift = (reach > 0.35f ? 0.042f : 0.024f) * layers;
        // One search over the oval's bounds serves all of its vertices.
        const Front front(carved, {centre - radii, centre + radii});

        MeshBuilder spot;
        // Lifts the point along the surface's normal and keeps that normal, so the paint is shaded
        // like what it covers. The whole oval must lie on the front, as one miss rejects the part.
        const auto lay = [&](Vec2 place) {
            const Front::Point point = Find(front, place);
            return spot.Vertex(point.position + point.normal * lift, point.normal);
        };
        const std::uint32_t middle = lay(centre);
        for (std::uint32_t ring = 0; ring < rings; ++ring) {
            for (std::uint32_t side = 0; side < sides; ++side) {
                // Starts at the top and goes towards +x, which gives the winding that `Front`
                // takes as facing, so later parts can lie on this one.
                const float angle = 2 * Math::Pi * static_cast<float>(side) / static_cast<float>(sides);
                const float share = static_cast<float>(ring + 1) / static_cast<float>(rings);
                lay(centre + Vec2(std::sin(angle), std::cos(angle)) * radii * share);
            }
            for (std::uint32_t side = 0, first = middle + 1 + ring * sides; side < sides; ++side) {
                // The remainder closes the ring. With 8 sides and the middle at 0, the first ring
                // is 1 to 8, and its last side joins 8 to 1.
                const std::uint32_t here = first + side, next = first + (side + 1) % sides;
                ring == 0 ? spot.Triangle(middle, here, next) : spot.Quad(here - sides, here, next, next - sides);
            }
        }
        return spot;
    }

    MeshBuilder Line(const std::vector<Vec2>& places) const {
        std::vector<Vec3> points;
        for (const Vec2& place : places) points.push_back(OnFront(place));
        return Shapes::Tube(points, part.Float("radius", 0.05f), 5);
    }

    MeshBuilder Eyes(Vec2 right, float size, Color color) const {
        MeshBuilder eyes;
        for (const Vec2& eye : {right, Vec2(-right.x, right.y)}) {
            eyes.Add(Spot(eye, Vec2(0.15f, 0.2f) * size).Paint(color));
            // The glint is shifted the same way in both eyes. It needs the second layer because
            // `carved` doesn't hold the eye yet: at size 1 the eye lies 0.024 above the surface
            // and the glint 0.048.
            eyes.Add(Spot(eye + Vec2(0.045f, 0.075f) * size, Vec2(0.06f * size), 2).Paint(Color::White));
        }
        return eyes;
    }

    MeshBuilder Cheeks(Vec2 right) const {
        constexpr Vec2 Radii{0.15f, 0.1f};
        return Spot(right, Radii).Add(Spot({-right.x, right.y}, Radii)).Paint(Color::Hex(0xff9a9a));
    }

    /// From its lowest y and half its width.
    MeshBuilder Smile(Vec2 shape) const {
        // Wider smiles curve more. For (1, 0.5) the rise is 0.22, so the middle is at (0, 1) and
        // the corners at x = ±0.5, y = 1.22.
        const float rise = 0.06f + 0.32f * shape.y;
        std::vector<Vec2> places;
        for (const float t : {-1.f, -0.7f, -0.35f, 0.f, 0.35f, 0.7f, 1.f}) {
            places.emplace_back(t * shape.y, shape.x + rise * t * t);
        }
        return Line(places);
    }

    const Mesh& carved;
    Table part;
};

}  // namespace

MeshBuilder CarveFigure(const Table& parts, Color paint) {
    MeshBuilder figure;
    Mesh carved;
    // The mesh is written anew after each part, so that the next one sees it.
    for (const Table& part : parts.Items()) figure.Add(Carver(carved, part).Carve(paint)).WriteTo(carved);
    return figure;
}
