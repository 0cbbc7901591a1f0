#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/Collider.h"
#include "engine/physics/backend/HullCache.h"
#include "engine/physics/backend/Pose.h"

namespace Physics::Backend {

/// A side of a polyhedron.
struct Face {
    Vec3 normal;
    float offset = 0;

    /// Negative behind it.
    float HeightOf(Vec3 point) const { return glm::dot(normal, point) - offset; }
};

/// A collider's geometry at its scale in the world, around its own middle.
class Shape {
public:
    /// `stretch` is the object's world matrix with position and rotation taken out. None when nothing is left to touch.
    static std::unique_ptr<Shape> Make(const Collider& collider, const glm::mat3& stretch, bool mayBeHollow,
                                       HullCache& hulls);

    btCollisionShape& Bullet() const { return *bullet; }
    /// From the object's origin, along its axes.
    Vec3 Middle() const { return middle; }
    Vec3 Extents() const { return extents; }

    /// A box or a hull with some thickness. Only these have corners and faces.
    bool IsPolyhedron() const { return !Faces().empty(); }
    const std::vector<Vec3>& Corners() const { return corners; }
    const std::vector<Face>& Faces() const;
    /// How far the corners reach along `direction`.
    float Reach(Vec3 direction) const;
    bool Contains(Vec3 point, float tolerance) const;

    bool Overlaps(const Pose& pose, const btConvexShape& other, const Pose& otherPose) const;

private:
    void MakeBox(const BoxCollider& box, Vec3 scale);
    void MakeSphere(const SphereCollider& sphere, Vec3 scale);
    void MakeCapsule(const CapsuleCollider& capsule, Vec3 scale);
    void MakeHull(const std::vector<Vec3>& points, const glm::mat3& stretch);
    void MakeHollow(const Mesh& mesh, const glm::mat3& stretch);

    Vec3 middle;
    Vec3 extents;
    std::vector<Vec3> corners;
    mutable std::optional<std::vector<Face>> faces;  ///< found on demand: an arm's tiles never need theirs
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> bullet;
};

}  // namespace Physics::Backend
