#pragma once

#include "engine/physics/backend/Shape.h"
#include "engine/physics/backend/Space.h"

namespace Physics::Backend {

/// A running collider, as the simulation last saw it.
class Fixture {
public:
    /// Each includes those before it.
    enum class Change { None, Moved, Remade, Gone };

    Change change = Change::None;  ///< since the last `Sync`

    Fixture(Collider& source, std::uint64_t serial, Space& home);
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture();

    /// None unless it is running.
    static Fixture* Of(const Collider& collider) { return *collider.fixture; }

    /// Brings it up to date with its collider.
    void Sync(HullCache& hulls);
    /// Its mesh was changed or destroyed.
    bool IsMeshStale() const;
    /// Keeps a trigger with its body.
    void FollowBody();

    Ref<Collider> Source() const { return collider; }
    /// Counts up, and is new each time that the collider is switched on.
    std::uint64_t Id() const { return id; }
    Body* AttachedBody() const { return occupant.body; }
    bool IsTrigger() const { return occupant.trigger; }
    bool IsDynamic() const;
    int LayerIndex() const { return layer; }
    bool Meets(const Fixture& other) const { return Layer::InMask(other.layer, partners); }

    /// Every fixture that is in the space has one.
    const Shape& Geometry() const { return *shape; }
    /// Of the shape's middle, within its body.
    Pose LocalPose() const { return {placement * shape->Middle(), placement.rotation}; }
    Pose WorldPose() const;
    Bounds WorldBox() const;
    bool Overlaps(const Fixture& other) const;

private:
    bool IsLoose() const { return !occupant.body || occupant.trigger; }
    Pose ReadPlacement() const;
    void Remake(const glm::mat3& newStretch, HullCache& hulls);
    void Move(const Pose& newPlacement);
    void Leave();

    Space& space;
    Ref<Collider> collider;
    std::uint64_t id;
    int layer = 0;
    LayerMask partners = 0;
    Ref<Mesh> mesh;
    std::uint32_t meshVersion = 0;

    Pose placement;  ///< of its object: within its body, or else in the world
    glm::mat3 stretch;
    std::unique_ptr<Shape> shape;
    Occupant occupant{.fixture = this};
    btCollisionObject loose;  ///< unused by a body's solids
};

}  // namespace Physics::Backend
