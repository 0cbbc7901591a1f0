/*
 * Turns ribbons into what is seen and stood on: a spline with a tiler for the striped surface of
 * each, and one wooden mesh for the beams under them. `LayRibbons` makes the splines first, since
 * the stripes are shared out by their lengths, and then lays tiles and beam ribbon by ribbon from
 * the same counts. The beam is a cross-section, built by `HalfSection` and mirrored, swept along
 * stations sampled from the spline. `HeightAt` works on the knots alone and needs no spline.
 */
#include "content/course/Ribbon.h"

#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/path/BezierCurve.h"
#include "geometry/spline/Spline.h"

namespace {

constexpr float StripeLength = 1;
constexpr int TilesInBentStripe = 2;

constexpr float BeamTop = 0.3f;      ///< below the surface
constexpr float BeamMargin = 0.07f;  ///< by which it stands proud of the tiles
constexpr float BeamBevel = 0.07f;
constexpr float PlyThickness = 0.22f;
constexpr float DarkPly = 0.93f;

/// A place along a ribbon, from which its cross-section is measured.
struct Station {
    Vec3 origin, tangent, up;

    Vec3 Across(Vec2 zy) const { return Math::Forward * zy.x + up * zy.y; }
};

/// One flat side of the beam's cross-section, in (z, height).
struct BeamFace {
    Vec2 from, to;
    Color shade;
};

// A quarter turn to the left: (1, 0) gives (0, 1), and a roof's (-1, 0) gives (0, -1), so that its
// up points down.
Vec3 LeftOf(Vec3 way) { return Math::Normalize(Vec3(-way.y, way.x, 0)); }

/// The far half, from the top down; the near half mirrors it.
std::vector<BeamFace> HalfSection(float depth) {
    const float side = Ribbon::Width / 2 + BeamMargin;
    const float top = -BeamTop - BeamBevel, bottom = -depth - BeamMargin;
    std::vector<BeamFace> faces{{{side - BeamBevel, -BeamTop}, {side, top}, Color::White}};
    // For a depth of 0.9 the sides run from -0.37 to -0.90, or 0.53, which makes 2 plies of 0.265.
    // At least one ply keeps a thin beam from dividing by 0.
    const int plies = std::max(Math::RoundToInt((top - bottom - BeamBevel) / PlyThickness), 1);
    const float ply = (top - bottom - BeamBevel) / static_cast<float>(plies);
    for (int i = 0; i < plies; ++i) {
        const Vec2 from = faces.back().to;
        faces.push_back({from, from - Vec2(0, ply), Color::White.Shaded(i % 2 == 0 ? 1 : DarkPly)});
    }
    faces.push_back({faces.back().to, {side - BeamBevel, bottom}, Color::White.Shaded(DarkPly)});
    return faces;
}

/// Wound so that it faces along its normals.
void AddQuad(MeshBuilder& mesh, const std::array<Vec3, 4>& corners, Vec3 firstNormal, Vec3 lastNormal, Color shade) {
    std::array<std::uint32_t, 4> at{};
    for (std::size_t i = 0; i < 4; ++i) at[i] = mesh.Vertex(corners[i], i < 2 ? firstNormal : lastNormal, {}, shade);
    // Swapping the second and fourth turns the winding round, while each vertex keeps its own
    // normal.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), firstNormal) < 0)
        std::swap(at[1], at[3]);
    mesh.Quad(at[0], at[1], at[2], at[3]);
}

void Sweep(MeshBuilder& mesh, const BeamFace& face, Vec2 normal, const std::vector<Station>& stations) {
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Station &a = stations[i - 1], &b = stations[i];
        AddQuad(mesh,
                {a.origin + a.Across(face.from), a.origin + a.Across(face.to), b.origin + b.Across(face.to),
                 b.origin + b.Across(face.from)},
                a.Across(normal), b.Across(normal), face.shade);
    }
}

void AddBeam(MeshBuilder& mesh, const Spline& spline, int tiles, const Ribbon& ribbon) {
    std::vector<Station> stations;
    // A level stretch is straight, so one step is enough; a bent one gets a step a tile, to follow
    // the tiles.
    const int steps = ribbon.IsLevel() ? 1 : tiles;
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        const CurveSample sample = *spline.GetSampleAtDistance(spline.Length() * share);
        stations.push_back({sample.location, sample.tangent, LeftOf(sample.tangent)});
    }
    // Just enough to hide the ends of the tiles, where a wall or a gap bares them.
    constexpr float Overhang = 0.015f;
    stations.front().origin -= stations.front().tangent * Overhang;
    stations.back().origin += stations.back().tangent * Overhang;

    const Vec2 mirror(-1, 1);
    const std::vector<BeamFace> faces = HalfSection(ribbon.depth);
    for (const BeamFace& face : faces) {
        // Square to the face and outward: the top bevel, from (1.2, -0.3) to (1.27, -0.37), gives
        // equal parts out and up. It relies on the faces running from the top down.
        const Vec2 normal = Math::Normalize(Vec2(face.from.y - face.to.y, face.to.x - face.from.x));
        Sweep(mesh, face, normal, stations);
        Sweep(mesh, {face.from * mirror, face.to * mirror, face.shade}, normal * mirror, stations);
        // Each face and its mirror image bound one band of the end, and the bands stack up to
        // close it.
        for (const auto& [end, outward] : {std::pair(stations.front(), -1.f), std::pair(stations.back(), 1.f)}) {
            AddQuad(mesh,
                    {end.origin + end.Across(face.from), end.origin + end.Across(face.to),
                     end.origin + end.Across(face.to * mirror), end.origin + end.Across(face.from * mirror)},
                    end.tangent * outward, end.tangent * outward, face.shade);
        }
    }
    Sweep(mesh, {faces.back().to, faces.back().to * mirror, faces.back().shade}, {0, -1}, stations);
}

Ref<Spline> AddSpline(const Prop& object, const Ribbon& ribbon) {
    const Ref<Spline> spline = object.Add<Spline>();
    for (const Ribbon::Knot& knot : ribbon.knots) {
        SplineNode node(Vec3(knot.position, 0), Vec3(knot.position + knot.handle, 0));
        node.SetUp(LeftOf(Vec3(knot.handle, 0)));
        spline->AddNode(node);
    }
    return spline;
}

/// Whole stripes for each ribbon, and an even number in all, so that the next portion starts on the other colour.
std::vector<int> CountStripes(const std::vector<Ref<Spline>>& splines) {
    std::vector<int> stripes;
    int total = 0;
    for (const Ref<Spline>& spline : splines) {
        stripes.push_back(std::max(Math::RoundToInt(spline->Length() / StripeLength), 1));
        total += stripes.back();
    }
    // The ribbon with the most stripes takes the extra one, as the squeeze shows least there: 3
    // and 6 become 3 and 7.
    if (total % 2 != 0) ++*std::ranges::max_element(stripes);
    return stripes;
}

void AddTiler(Spline& spline, const Ribbon& ribbon, int tiles, int tilesInStripe, int firstStripe) {
    const auto tiler = spline.Owner().Add<MeshAlongSplineV2>();
    tiler->spline = spline;
    // One stripe of each colour, starting with the colour that is due: for a first stripe of 3 and
    // 2 tiles in each, the order is 1, 1, 0, 0.
    for (int i = 0; i < 2 * tilesInStripe; ++i) {
        tiler->meshPrefab.push_back(ribbon.paving.tiles[(firstStripe + i / tilesInStripe) % 2]);
    }
    // A tiler lays only the tiles that fit with room to spare, and then stretches them.
    tiler->scale = {spline.Length() / (static_cast<float>(tiles) + 0.5f), ribbon.depth, 1};
    // 10 tiles over 10 units are asked for at 10 / 10.5, about 0.95 each, and the stretch takes up
    // the half tile left over.
    tiler->stretchMeshes = true;
    tiler->convexColliders = true;
    tiler->layerForColliders = Layer::Bit(ribbon.paving.layer);
    tiler->physicMaterial = ribbon.paving.grip;
}

}  // namespace

Ribbon Ribbon::Straight(Vec2 from, Vec2 to, const Paving& paving, float depth) {
    // With handles of a third, the curve runs along the straight line at an even pace.
    const Vec2 handle = (to - from) / 3.f;
    return {{{from, handle}, {to, handle}}, paving, depth};
}

std::optional<float> Ribbon::HeightAt(float x) const {
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const Knot &a = knots[i - 1], &b = knots[i];
        // A roof runs backwards, so no x passes this test and it has no height here.
        if (x < a.position.x || x > b.position.x) continue;
        const BezierSegment segment{Vec3(a.position, 0), Vec3(a.position + a.handle, 0), Vec3(b.position - b.handle, 0),
                                    Vec3(b.position, 0)};
        float low = 0, high = 1;
        // Halves the range 17 times. This finds the right place only if x never falls back along
        // the segment.
        while (high - low > 1e-5f) {
            const float middle = (low + high) / 2;
            (segment.DeCasteljausAlgorithm(middle).x < x ? low : high) = middle;
        }
        return segment.DeCasteljausAlgorithm(low).y;
    }
    return std::nullopt;
}

void LayRibbons(const Prop& parent, const std::vector<Ribbon>& ribbons, Ref<Material> wood) {
    if (ribbons.empty()) return;
    std::vector<Ref<Spline>> splines;
    for (const Ribbon& ribbon : ribbons) splines.push_back(AddSpline(parent.Child("Ribbon"), ribbon));

    const std::vector<int> stripes = CountStripes(splines);
    MeshBuilder beams;
    int laid = 0;
    for (std::size_t i = 0; i < ribbons.size(); ++i) {
        const int tilesInStripe = ribbons[i].IsLevel() ? 1 : TilesInBentStripe;
        AddTiler(*splines[i], ribbons[i], stripes[i] * tilesInStripe, tilesInStripe, laid);
        AddBeam(beams, *splines[i], stripes[i] * tilesInStripe, ribbons[i]);
        laid += stripes[i];
    }
    parent.Child("Beams").Look(beams, wood);
}
