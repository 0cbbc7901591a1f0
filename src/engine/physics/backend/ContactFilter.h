#pragma once

#include <optional>
#include <vector>

#include "engine/physics/backend/Shape.h"
#include "engine/physics/backend/Space.h"

namespace Physics::Backend {

/// Corrects the contacts for as long as it lives, which is one run of the solver.
///
/// Ground is a row of convex tiles, and a contact knows only its own. Left alone it pushes out by the nearest side,
/// even one that is buried in the next tile: sliding bodies trip on the seams, and an arm drawn into the ground stays
/// there. Such a contact is turned to the nearest side that is open to the air.
class ContactFilter {
public:
    explicit ContactFilter(Space& home);
    ContactFilter(const ContactFilter&) = delete;
    ContactFilter& operator=(const ContactFilter&) = delete;
    /// The geometry goes back as it was found, because the next step starts from it.
    ~ContactFilter();

private:
    struct Contact {
        btManifoldPoint* point;
        btVector3 foundNormal;
        float foundDistance;
        const Fixture* ground = nullptr;  ///< none between two dynamic bodies
        const Body* body = nullptr;
        bool groundIsFirst = false;
    };

    void Gather(btPersistentManifold& manifold);
    void Redirect(const Contact& contact);
    bool IsBuried(const Fixture& tile, Vec3 point, Vec3 normal);
    std::optional<Face> WayOut(const Fixture& tile, Vec3 point, const Body& body, bool sunk);
    /// The other fixed solids that hold the point.
    const std::vector<const Fixture*>& NeighboursAt(const Fixture& tile, Vec3 point, float tolerance);

    Space& space;
    std::vector<Contact> contacts;
    std::vector<const Body*> sunkBodies;
    std::vector<const Fixture*> neighbours;
};

}  // namespace Physics::Backend
