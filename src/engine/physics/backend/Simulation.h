#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/backend/Body.h"
#include "engine/physics/backend/Fixture.h"
#include "engine/physics/backend/Link.h"
#include "engine/physics/backend/Touches.h"

namespace Physics::Backend {

/// Keeps the space in step with the scene. Components only leave word of what changed, and `Sync` acts on it all at
/// once, so an arm that is copied, re-parented and centred within a frame is built one time.
class Simulation {
public:
    Vec3 gravity{0, -9.81f, 0};
    bool autoSimulation = true;
    bool autoSyncTransforms = true;

    /// Made on first use.
    static Simulation& Current();
    static void Reset();

    Fixture& Add(Collider& collider);
    void Mark(Fixture& fixture, Fixture::Change change);

    Body& Add(Rigidbody& component);
    void Remove(Body& body);
    void MarkMoved(Body& body);
    void MarkChanged(Body& body);
    void MarkHierarchyChanged();

    Link& Add(Joint& joint);
    void Remove(Link& link);

    bool LayersMeet(int a, int b) const { return space.layers.Meet(a, b); }
    void SetLayersMeet(int a, int b, bool meet);

    void Sync();
    /// The space, with every change but, unless they are synchronised automatically, transform writes.
    Space& SyncedSpace();
    void BeginFrame();
    void Step(float seconds);

    /// These nest.
    void BeginSmoothing();
    void EndSmoothing();

private:
    void Sync(bool withMoves);
    void SyncFixtures(bool withMoves);
    void DropGoneBodies();
    void SortBodies();
    void ShowSmoothPoses();
    void ShowRealPoses();

    // In this order, each is destroyed before what it points to.
    Space space;
    HullCache hulls;
    std::vector<std::unique_ptr<Body>> bodies;  ///< carriers first
    std::map<std::uint64_t, Fixture> fixtures;
    std::vector<std::unique_ptr<Link>> links;
    Touches touches;

    std::vector<Fixture*> changedFixtures;
    std::uint64_t lastFixtureId = 0;
    bool movesPending = false;
    bool changesPending = false;
    bool bodiesSorted = true;
    int smoothers = 0;
};

}  // namespace Physics::Backend
