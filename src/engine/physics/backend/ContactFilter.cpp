#include "engine/physics/backend/ContactFilter.h"

#include <algorithm>

#include "engine/physics/backend/Body.h"
#include "engine/physics/backend/Fixture.h"

namespace Physics::Backend {
namespace {

/// Deeper contacts count as this deep, so that an overlapping arm lifts the body and doesn't fire it off.
constexpr float DeepestContact = 0.1f;
/// A body with a contact this deep is inside the ground, not on it.
constexpr float SunkDepth = 0.04f;
/// Tiles this close are one surface.
constexpr float SeamWidth = 0.02f;
constexpr float FlushTolerance = 0.002f;
/// Whether a side is open is tested this far from its edges, and this far out.
constexpr float ProbeDistance = 0.03f;
constexpr float UpwardSlope = 0.3f;
constexpr float DetourCost = 3;
/// A contact this far apart does nothing.
constexpr float OutOfReach = 1;

float Combine(float a, float b, PhysicsMaterial::Combine rule) {
    switch (rule) {
        case PhysicsMaterial::Combine::Average: return (a + b) / 2;
        case PhysicsMaterial::Combine::Minimum: return std::min(a, b);
        case PhysicsMaterial::Combine::Multiply: return a * b;
        case PhysicsMaterial::Combine::Maximum: return std::max(a, b);
    }
    return a;
}

const PhysicsMaterial& MaterialOf(const Fixture& fixture) {
    static const PhysicsMaterial plain;
    const Ref<PhysicsMaterial>& material = fixture.Source()->material;
    return material ? *material : plain;
}

bool CanMoveAlong(const Body& body, Vec3 normal) { return Math::SqrLength(normal * body.Freedom()) > 0.25f; }

Vec3 PullInside(const Shape& shape, Vec3 point) {
    for (int pass = 0; pass < 2; ++pass)
        for (const Face& face : shape.Faces())
            point -= face.normal * std::max(face.HeightOf(point) + ProbeDistance, 0.f);
    return point;
}

Vec3 StepOutside(const Shape& shape, Vec3 inside, Vec3 direction) {
    float distance = BT_LARGE_FLOAT;
    for (const Face& face : shape.Faces()) {
        const float climb = glm::dot(face.normal, direction);
        if (climb > 0.01f) distance = std::min(distance, -face.HeightOf(inside) / climb);
    }
    return inside + direction * (distance + ProbeDistance);
}

}  // namespace

ContactFilter::ContactFilter(Space& home) : space(home) {
    btDispatcher& manifolds = space.Manifolds();
    for (int i = 0; i < manifolds.getNumManifolds(); ++i) Gather(*manifolds.getManifoldByIndexInternal(i));
    for (const Contact& contact : contacts) {
        if (contact.ground && contact.ground->Geometry().IsPolyhedron()) Redirect(contact);
        contact.point->m_distance1 = std::max(contact.point->m_distance1, -DeepestContact);
    }
}

ContactFilter::~ContactFilter() {
    for (const Contact& contact : contacts) {
        contact.point->m_normalWorldOnB = contact.foundNormal;
        contact.point->m_distance1 = contact.foundDistance;
    }
}

void ContactFilter::Gather(btPersistentManifold& manifold) {
    if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()) return;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const Fixture& first = Occupant::Of(*manifold.getBody0()).Part(point.m_index0);
        const Fixture& second = Occupant::Of(*manifold.getBody1()).Part(point.m_index1);

        const PhysicsMaterial& a = MaterialOf(first);
        const PhysicsMaterial& b = MaterialOf(second);
        point.m_combinedFriction = Combine(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
        point.m_combinedRestitution = Combine(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));

        Contact& contact = contacts.emplace_back(Contact{&point, point.m_normalWorldOnB, point.m_distance1});
        if (first.IsDynamic() == second.IsDynamic()) continue;
        contact.groundIsFirst = second.IsDynamic();
        contact.ground = contact.groundIsFirst ? &first : &second;
        contact.body = (contact.groundIsFirst ? second : first).AttachedBody();
        if (point.m_distance1 < -SunkDepth && std::ranges::count(sunkBodies, contact.body) == 0)
            sunkBodies.push_back(contact.body);
    }
}

void ContactFilter::Redirect(const Contact& contact) {
    btManifoldPoint& point = *contact.point;
    const float outward = contact.groundIsFirst ? -1 : 1;
    const Vec3 normal = FromBullet(point.m_normalWorldOnB) * outward;
    const Vec3 onGround = FromBullet(contact.groundIsFirst ? point.m_positionWorldOnA : point.m_positionWorldOnB);
    const Vec3 onBody = FromBullet(contact.groundIsFirst ? point.m_positionWorldOnB : point.m_positionWorldOnA);

    // An arm that runs right through the ground must not be held by the far side. A ceiling faces the body, and counts.
    const Body& body = *contact.body;
    const bool sunk = std::ranges::count(sunkBodies, &body) > 0;
    const bool farSide = normal.y < UpwardSlope && glm::dot(normal, body.WorldCenter() - onGround) < 0;
    const bool holdsItIn = sunk && (farSide || !CanMoveAlong(body, normal));
    if (!holdsItIn && !IsBuried(*contact.ground, onGround, normal)) return;

    const std::optional<Face> side = WayOut(*contact.ground, onBody, body, sunk);
    if (side) {
        point.m_normalWorldOnB = ToBullet(side->normal * outward);
        point.m_distance1 = side->HeightOf(onBody);
    } else {
        point.m_distance1 = OutOfReach;  // the tiles that cover this one do the pushing
    }
}

// A true normal has nothing ahead of it. This leaves the edge of a stair its whole fan of normals, and a flat seam one.
bool ContactFilter::IsBuried(const Fixture& tile, Vec3 point, Vec3 normal) {
    const auto reach = [&](const Fixture& fixture) {
        const Pose pose = fixture.WorldPose();
        return glm::dot(pose.position - point, normal) +
               fixture.Geometry().Reach(glm::conjugate(pose.rotation) * normal);
    };
    const float surface = reach(tile) + FlushTolerance;
    return std::ranges::any_of(NeighboursAt(tile, point, SeamWidth),
                               [&](const Fixture* neighbour) { return reach(*neighbour) > surface; });
}

std::optional<Face> ContactFilter::WayOut(const Fixture& tile, Vec3 point, const Body& body, bool sunk) {
    const Shape& shape = tile.Geometry();
    const Pose pose = tile.WorldPose();
    const Vec3 inside = PullInside(shape, pose.Inverse() * point);

    std::optional<Face> best;
    float lowestCost = BT_LARGE_FLOAT;
    for (const Face& face : shape.Faces()) {
        const Vec3 normal = pose.rotation * face.normal;
        const Face side{normal, face.offset + glm::dot(normal, pose.position)};
        if (!CanMoveAlong(body, normal)) continue;

        // A sunk body leaves on the side where its centre is, or failing that by the top.
        float cost = -side.HeightOf(point);
        if (sunk && side.HeightOf(body.WorldCenter()) < 0) {
            if (normal.y < UpwardSlope) continue;
            cost *= DetourCost;
        }
        if (cost >= lowestCost) continue;
        if (!NeighboursAt(tile, pose * StepOutside(shape, inside, face.normal), 0).empty()) continue;
        best = side;
        lowestCost = cost;
    }
    return best;
}

const std::vector<const Fixture*>& ContactFilter::NeighboursAt(const Fixture& tile, Vec3 point, float tolerance) {
    neighbours.clear();
    space.Collect({point, Vec3(tolerance)}, neighbours);
    std::erase_if(neighbours, [&](const Fixture* other) {
        return other == &tile || other->IsTrigger() || other->IsDynamic() ||
               !other->Geometry().Contains(other->WorldPose().Inverse() * point, tolerance);
    });
    return neighbours;
}

}  // namespace Physics::Backend
