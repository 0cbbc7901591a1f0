#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/backend/Space.h"

namespace Physics::Backend {

/// Who touches whom, from one step to the next.
class Touches {
public:
    /// Calls the hooks of the pairs that parted, then of those that touch, each in the order in which their colliders
    /// were switched on. The hooks may change anything.
    void Report(Space& space);

private:
    struct Touch {
        std::uint64_t firstId = 0;
        std::uint64_t secondId = 0;
        bool trigger = false;
        Ref<Collider> first;
        Ref<Collider> second;
        bool awake = false;
        std::vector<ContactPoint> contacts;  ///< as the first sees them

        auto Key() const { return std::tuple(firstId, secondId, trigger); }
        /// Neither collider has been switched off since.
        bool IsLive() const;
    };
    enum class Phase { Enter, Stay, Exit };

    static Touch Between(const Fixture& a, const Fixture& b);
    static bool Has(const std::vector<Touch>& touches, const Touch& touch);
    void FindContacts(const btPersistentManifold& manifold);
    void FindOverlaps(const Occupant& trigger, const Occupant& other);
    static void Deliver(const Touch& touch, Phase phase);

    std::vector<Touch> before;
    std::vector<Touch> now;
    std::vector<const Fixture*> candidates;
};

}  // namespace Physics::Backend
