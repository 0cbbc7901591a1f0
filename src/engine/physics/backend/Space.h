#pragma once

#include <array>
#include <functional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Bounds.h"
#include "engine/scene/Layer.h"

namespace Physics::Backend {

class Body;
class Fixture;

/// What an entry of the broad phase stands for: one static or trigger fixture, or all the solids of a body.
struct Occupant {
    Fixture* fixture = nullptr;  ///< none for a body's solids
    Body* body = nullptr;
    bool trigger = false;
    bool dynamic = false;

    static const Occupant& Of(const btCollisionObject& object) {
        return *static_cast<const Occupant*>(object.getUserPointer());
    }
    static const Occupant& Of(const btBroadphaseProxy& proxy) {
        return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    /// The fixture that a contact point's child index names.
    const Fixture& Part(int child) const;
    /// The fixtures that may reach into `box`.
    void Collect(const Bounds& box, std::vector<const Fixture*>& found) const;
};

/// Which layers meet.
class LayerMatrix {
public:
    LayerMatrix() { partners.fill(Layer::Everything); }

    bool Meet(int a, int b) const { return Layer::InMask(b, PartnersOf(Layer::Bit(a))); }
    void Set(int a, int b, bool meet);
    LayerMask PartnersOf(LayerMask layers) const;

private:
    std::array<LayerMask, Layer::Count> partners;
};

/// Bullet's world, set up for this game, and the ways in and out of it.
class Space {
public:
    LayerMatrix layers;

    Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    void Step(float seconds) { world.stepSimulation(seconds, 0); }

    void AddBody(btRigidBody& body, LayerMask onLayers);
    void RemoveBody(btRigidBody& body);
    void BodyMoved(btRigidBody& body) { world.updateSingleAabb(&body); }

    /// Scenery and triggers join the broad phase alone. A step walks the world's own list several times over, so this
    /// way a long course costs nothing.
    void AddLoose(btCollisionObject& object, int layer);
    void RemoveLoose(btCollisionObject& object);
    void LooseMoved(btCollisionObject& object);

    void AddJoint(btTypedConstraint& joint, bool bodiesCollide);
    void RemoveJoint(btTypedConstraint& joint) { world.removeConstraint(&joint); }

    /// Whatever sleeps on a solid must notice when that moves or goes.
    void WakeAround(const btCollisionObject& object);

    void Collect(const Bounds& box, std::vector<const Fixture*>& found);
    /// The fixtures that a ball may meet on its way.
    void CollectAlong(Vec3 from, Vec3 to, float radius, std::vector<const Fixture*>& found);

    btDispatcher& Manifolds() { return dispatcher; }
    btBroadphasePairArray& NearPairs() { return broadphase.getOverlappingPairCache()->getOverlappingPairArray(); }

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    class DynamicsWorld final : public btDiscreteDynamicsWorld {
    public:
        explicit DynamicsWorld(Space& owner);
        void solveConstraints(btContactSolverInfo& settings) override;

    private:
        /// Kinematic bodies are given their velocities outright, so that a teleport has none.
        void saveKinematicState(btScalar) override {}

        Space& space;
    };

    PairFilter pairFilter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{*this};
};

}  // namespace Physics::Backend
