/*
 * Turns a collider and its stretch into a Bullet shape centred on its own middle, with half
 * extents measured from there. Boxes and hulls also keep their corners at full size; faces are
 * worked out from these, at once for a box and on first request for a hull. Containment is
 * answered from the faces, while overlap goes to Bullet's distance search, triangle by triangle
 * when the shape is hollow. A builder that finds too little geometry leaves the Bullet shape null,
 * and Make then returns nothing.
 */
#include "engine/physics/backend/Shape.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

namespace Physics::Backend {
namespace {

constexpr float Margin = 0.01f;
// A half extent must exceed this to count as thickness. A box of size (1, 1, 0) is raised to (0.5,
// 0.5, 0.00001) and passes with two thick axes; one of size (1, 0, 0) has a single thick axis and
// is refused.
constexpr float Thinnest = 1e-5f;

/// A sheet can still be hit; a line or a point cannot.
bool HasSurface(Vec3 extents) { return (extents.x > Thinnest) + (extents.y > Thinnest) + (extents.z > Thinnest) >= 2; }

std::vector<Face> BoxFaces(Vec3 extents) {
    std::vector<Face> faces;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 normal(0);
        normal[axis] = 1;
        faces.insert(faces.end(), {{normal, extents[axis]}, {-normal, extents[axis]}});
    }
    return faces;
}

// Needs at least one corner, since it takes the address of the first.
std::vector<Vec3> HullNormals(const std::vector<Vec3>& corners) {
    btConvexHullComputer hull;
    hull.compute(&corners.front().x, sizeof(Vec3), static_cast<int>(corners.size()), 0, 0);
    // The hull's own vertices are rounded to a grid.
    const auto corner = [&](int vertex) { return corners[hull.original_vertex_index[vertex]]; };

    std::vector<Vec3> normals;
    for (int i = 0; i < hull.faces.size(); ++i) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[i]];
        const Vec3 apex = corner(first->getSourceVertex());
        // Each face is fanned into triangles from its first corner, and their cross products are
        // summed. Large triangles so outweigh slivers, and a face with no area normalises to zero
        // and is dropped below.
        Vec3 area(0);
        for (auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace())
            area += glm::cross(corner(edge->getSourceVertex()) - apex, corner(edge->getTargetVertex()) - apex);
        const Vec3 normal = Math::Normalize(area);
        // Directions within about a quarter of a degree count as one, so a flat side that the hull
        // split into pieces gives a single normal.
        const auto same = [&](Vec3 known) { return glm::dot(known, normal) > 0.99999f; };
        if (normal != Vec3(0) && std::ranges::none_of(normals, same)) normals.push_back(normal);
    }
    return normals;
}

// The search measures between cores, which leave out the margins, and returns false when the cores
// themselves meet. A sphere's core is its centre and its margin the radius, so radii of 1 and 2
// overlap up to a distance of 3.
bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults gap{};
    const bool coresApart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {1, 0, 0}, gap);
    return !coresApart || gap.distance <= a.getMargin() + b.getMargin();
}

struct TriangleOverlap final : btTriangleCallback {
    TriangleOverlap(const btConvexShape& other, const btTransform& otherPose) : other(other), otherPose(otherPose) {}

    void processTriangle(btVector3* vertices, int, int) override {
        btTriangleShape triangle(vertices[0], vertices[1], vertices[2]);
        // With the default margin, something hovering just off the surface would count as touching
        // it.
        triangle.setMargin(0);
        // The callback has no way to end the traversal, so after a hit the remaining triangles are
        // passed over cheaply.
        found = found || Overlap(triangle, btTransform::getIdentity(), other, otherPose);
    }

    const btConvexShape& other;
    const btTransform& otherPose;
    bool found = false;
};

}  // namespace

std::unique_ptr<Shape> Shape::Make(const Collider& collider, const glm::mat3& stretch, bool mayBeHollow,
                                   HullCache& hulls) {
    // The column lengths give the scale along each of the object's axes, whatever turn or shear
    // the matrix holds besides.
    const Vec3 scale(glm::length(stretch[0]), glm::length(stretch[1]), glm::length(stretch[2]));
    if (!Math::IsFinite(scale)) return nullptr;

    auto shape = std::make_unique<Shape>();
    if (const auto* solid = dynamic_cast<const MeshCollider*>(&collider)) {
        const Ref<Mesh> mesh = solid->SharedMesh();
        if (!mesh) return nullptr;
        if (mayBeHollow && !solid->IsConvex())
            shape->MakeHollow(*mesh, stretch);
        else
            shape->MakeHull(hulls.PointsOf(mesh), stretch);
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        shape->middle = stretch * box->Center();
        shape->MakeBox(*box, scale);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape->middle = stretch * sphere->Center();
        shape->MakeSphere(*sphere, scale);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        shape->middle = stretch * capsule->Center();
        shape->MakeCapsule(*capsule, scale);
    }
    if (!shape->bullet || !HasSurface(shape->extents)) return nullptr;
    return shape;
}

void Shape::MakeBox(const BoxCollider& box, Vec3 scale) {
    // The absolute value lets a negative size stand for the same box, and the lower bound keeps a
    // flat one from having zero thickness.
    extents = glm::max(glm::abs(box.Size()) * scale * 0.5f, Vec3(Thinnest));
    for (int i = 0; i < 8; ++i) corners.push_back(extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    faces = BoxFaces(extents);
    bullet = std::make_unique<btBoxShape>(ToBullet(extents));
    // Bullet may already have picked a smaller margin for a tiny box, so the margin is lowered
    // here but not raised.
    bullet->setMargin(std::min(Margin, bullet->getMargin()));
}

void Shape::MakeSphere(const SphereCollider& sphere, Vec3 scale) {
    extents = Vec3(sphere.Radius() * Largest(scale));
    bullet = std::make_unique<btSphereShape>(extents.x);
}

void Shape::MakeCapsule(const CapsuleCollider& capsule, Vec3 scale) {
    const int axis = static_cast<int>(capsule.Direction());
    const float radius = capsule.Radius() * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Height includes both caps. Height 2 and radius 0.5 leave a shaft of 1 and a half extent of 1
    // along the axis; height 0.5 would give -0.5, which becomes 0 and leaves a sphere.
    const float shaft = std::max(capsule.Height() * scale[axis] - 2 * radius, 0.f);
    extents = Vec3(radius);
    extents[axis] += shaft / 2;
    switch (capsule.Direction()) {
        case CapsuleCollider::Axis::X: bullet = std::make_unique<btCapsuleShapeX>(radius, shaft); break;
        case CapsuleCollider::Axis::Y: bullet = std::make_unique<btCapsuleShape>(radius, shaft); break;
        case CapsuleCollider::Axis::Z: bullet = std::make_unique<btCapsuleShapeZ>(radius, shaft); break;
    }
}

void Shape::MakeHull(const std::vector<Vec3>& points, const glm::mat3& stretch) {
    if (points.size() < 3) return;
    corners = points;
    Vec3 low(BT_LARGE_FLOAT), high(-BT_LARGE_FLOAT);
    for (Vec3& corner : corners) {
        corner = stretch * corner;
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    middle = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;

    // The points are drawn in by the margin that will be wrapped around them.
    const Vec3 inset = 1.f - Margin / glm::max(extents, Vec3(2 * Margin));
    auto hull = std::make_unique<btConvexHullShape>();
    // The stored corners stay at full size for the faces, and just Bullet's copies shrink. A half
    // extent of 0.5 is scaled by 0.98 to 0.49, and the margin of 0.01 restores it. The scale
    // cannot fall below a half, so a thin hull is not turned inside out.
    for (Vec3& corner : corners) {
        corner -= middle;
        hull->addPoint(ToBullet(corner * inset), false);
    }
    hull->setMargin(Margin);
    hull->recalcLocalAabb();
    bullet = std::move(hull);
}

void Shape::MakeHollow(const Mesh& mesh, const glm::mat3& stretch) {
    if (mesh.triangles.size() < 3) return;
    const Bounds bounds = mesh.LocalBounds().Transformed(Mat4(stretch));
    middle = bounds.center;
    extents = bounds.extents;

    const auto vertex = [&](std::size_t i) { return ToBullet(stretch * mesh.vertices.at(mesh.triangles[i]) - middle); };
    triangles = std::make_unique<btTriangleMesh>();
    // One or two indices left over at the end are ignored: 7 indices make 2 triangles. Bullet's
    // shape refers to this triangle mesh without owning it, so the mesh must outlive it.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        triangles->addTriangle(vertex(i), vertex(i + 1), vertex(i + 2));
    bullet = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

const std::vector<Face>& Shape::Faces() const {
    if (faces) return *faces;
    // The list is set before the search, so an empty answer is remembered too and the hull is not
    // computed again.
    faces.emplace();
    if (corners.empty()) return *faces;
    for (Vec3 normal : HullNormals(corners)) faces->push_back({normal, Reach(normal)});
    // A solid needs four faces or more. A flat hull yields fewer, and with the list cleared it no
    // longer counts as a polyhedron.
    if (faces->size() < 4) faces->clear();
    return *faces;
}

float Shape::Reach(Vec3 direction) const {
    float reach = -BT_LARGE_FLOAT;
    for (Vec3 corner : corners) reach = std::max(reach, glm::dot(corner, direction));
    return reach;
}

bool Shape::Contains(Vec3 point, float tolerance) const {
    // The first test matters because all_of is true for an empty list, which would put every point
    // inside a sphere.
    return IsPolyhedron() &&
           std::ranges::all_of(Faces(), [&](const Face& face) { return face.HeightOf(point) <= tolerance; });
}

bool Shape::Overlaps(const Pose& pose, const btConvexShape& other, const Pose& otherPose) const {
    const btTransform relative = ToBullet(pose.Inverse() * otherPose);
    if (bullet->isConvex())
        return Overlap(static_cast<const btConvexShape&>(*bullet), btTransform::getIdentity(), other, relative);

    // Everything is tested in this shape's own space, so the triangles need no transforming, and
    // the other's box there limits which of them are visited.
    btVector3 low, high;
    other.getAabb(relative, low, high);
    TriangleOverlap overlap(other, relative);
    static_cast<const btConcaveShape&>(*bullet).processAllTriangles(&overlap, low, high);
    return overlap.found;
}

}  // namespace Physics::Backend
