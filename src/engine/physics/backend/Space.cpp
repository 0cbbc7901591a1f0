/*
 * Sets up the Bullet world and decides which pairs may meet, in stages: layer masks and occupants
 * in the broadphase, triggers before the narrow phase, and then the single parts of compound
 * bodies. Rigid bodies enter through the world, while loose objects go straight into the
 * broadphase, so their boxes are kept up to date by hand. Changes to either wake whatever is near.
 * Queries gather candidate fixtures by bounding box alone and leave exact tests to the caller.
 */
#include "engine/physics/backend/Space.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <LinearMath/btAlignedAllocator.h>
#include <malloc.h>

#include "engine/core/MemoryUse.h"
#include "engine/physics/backend/Body.h"
#include "engine/physics/backend/ContactFilter.h"
#include "engine/physics/backend/Fixture.h"

namespace Physics::Backend {
namespace {

void* CountedAllocation(std::size_t bytes) {
    void* const block = std::malloc(bytes);
    MemoryUse::Add(MemoryUse::Owner::Physics, static_cast<std::int64_t>(malloc_usable_size(block)));
    return block;
}

void CountedFree(void* block) {
    // The size is not passed in, so the block is asked for it again. Both sides count the usable
    // size rather than the requested one, and the total therefore balances.
    MemoryUse::Add(MemoryUse::Owner::Physics, -static_cast<std::int64_t>(malloc_usable_size(block)));
    std::free(block);
}

/// Before the first world, so that nothing of the library's is freed uncounted.
[[maybe_unused]] const bool countsItsMemory = [] {
    btAlignedAllocSetCustom(CountedAllocation, CountedFree);
    return true;
}();

constexpr int SolverIterations = 20;
constexpr float ErrorMendedPerStep = 0.2f;

template <class Visit>
struct Visitor final : btBroadphaseRayCallback {
    // Bullet's ray callback derives from its box callback, so one visitor serves both kinds of
    // query. Returning true from process keeps the search going.
    explicit Visitor(Visit visit) : visit(visit) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(*proxy);
        return true;
    }
    Visit visit;
};

void SolidsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // A pair with a trigger gets no contacts and so no push, yet stays in the broadphase's list of
    // overlapping pairs.
    if (Occupant::Of(*pair.m_pProxy0).trigger || Occupant::Of(*pair.m_pProxy1).trigger) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

/// The parts of one body may be on different layers. A whole body has no fixture, and is asked about part by part
/// later.
bool PartsMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* a = static_cast<const Fixture*>(first->getUserPointer());
    const auto* b = static_cast<const Fixture*>(second->getUserPointer());
    return !a || !b || a->Meets(*b);
}

std::pair<btVector3, btVector3> PaddedBox(const btCollisionObject& object) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    // Bullet pads the boxes of the world's own objects by the same threshold, so loose ones are
    // found just as early.
    const btVector3 padding = ToBullet(Vec3(gContactBreakingThreshold));
    return {low - padding, high + padding};
}

/// A race seldom has this many contacts, and any more come from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

}  // namespace

// The child index matters for a whole body only; an occupant with a fixture is its own single
// part.
const Fixture& Occupant::Part(int child) const { return fixture ? *fixture : body->Solid(child); }

void Occupant::Collect(const Bounds& box, std::vector<const Fixture*>& found) const {
    if (fixture)
        found.push_back(fixture);
    else
        body->CollectSolids(box, found);
}

void LayerMatrix::Set(int a, int b, bool meet) {
    if (!Layer::Bit(a) || !Layer::Bit(b)) return;
    // Both rows are written to keep the matrix symmetric, which lets the pair filter check one
    // direction only. A layer without a bit is refused above.
    partners[a] = meet ? partners[a] | Layer::Bit(b) : partners[a] & ~Layer::Bit(b);
    partners[b] = meet ? partners[b] | Layer::Bit(a) : partners[b] & ~Layer::Bit(a);
}

// Joins the partners of all given layers: if layer 1 meets 0 and layer 2 meets 3, a body on 1 and
// 2 gets 0 and 3. That lets through too much for the single parts, which PartsMeet sorts out
// later.
LayerMask LayerMatrix::PartnersOf(LayerMask layers) const {
    LayerMask all = 0;
    for (int layer = 0; layer < Layer::Count; ++layer)
        if (Layer::InMask(layer, layers)) all |= partners[layer];
    return all;
}

bool Space::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask)) return false;
    const Occupant& a = Occupant::Of(*first);
    const Occupant& b = Occupant::Of(*second);
    // Parts of the same body do not pair, and neither do two occupants without a body, as their
    // null pointers are equal. Of the rest, one must be a trigger or dynamic.
    return a.body != b.body && (a.trigger || b.trigger || a.dynamic || b.dynamic);
}

Space::DynamicsWorld::DynamicsWorld(Space& owner)
    : btDiscreteDynamicsWorld(&owner.dispatcher, &owner.broadphase, &owner.solver, &owner.configuration),
      space(owner) {}

void Space::DynamicsWorld::solveConstraints(btContactSolverInfo& settings) {
    // Being a local, the filter lasts exactly as long as the solving.
    const ContactFilter filtered(space);
    btDiscreteDynamicsWorld::solveConstraints(settings);
}

Space::Space() : configuration(SmallPools()) {
    // These callbacks are globals of the library and so apply to every Bullet world in the
    // process.
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = PartsMeet;
    dispatcher.setDispatcherFlags(0);  // one contact distance for all, whatever their size
    dispatcher.setNearCallback(SolidsOnly);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    // Sleeping objects then keep their boxes from step to step instead of having them recomputed.
    world.setForceUpdateAllAabbs(false);

    btContactSolverInfo& settings = world.getSolverInfo();
    settings.m_numIterations = SolverIterations;
    // A fifth of the remaining error is aimed at in each step: of a depth of 0.05, 0.01.
    settings.m_erp = settings.m_erp2 = ErrorMendedPerStep;
    // It would lift an overlapping arm without its body, and so open the hinge.
    settings.m_splitImpulse = false;
    // Our joints report no residual, so the solver must not stop when the contacts are content.
    settings.m_leastSquaresResidualThreshold = -1;
}

void Space::AddBody(btRigidBody& body, LayerMask onLayers) {
    world.addRigidBody(&body, onLayers, layers.PartnersOf(onLayers));
    WakeAround(body);
}

void Space::RemoveBody(btRigidBody& body) {
    // Having no proxy means the body is not in the world, so removing it twice does nothing. The
    // waking comes before the removal because it searches with the proxy's box.
    if (!body.getBroadphaseHandle()) return;
    WakeAround(body);
    world.removeRigidBody(&body);
}

void Space::AddLoose(btCollisionObject& object, int layer) {
    const auto [low, high] = PaddedBox(object);
    const LayerMask bit = Layer::Bit(layer);
    // Bullet skips a pair in which neither side is active, so resting bodies cost nothing against
    // a loose object.
    object.forceActivationState(ISLAND_SLEEPING);
    object.setBroadphaseHandle(broadphase.createProxy(low, high, object.getCollisionShape()->getShapeType(), &object,
                                                      bit, layers.PartnersOf(bit), &dispatcher));
    WakeAround(object);
}

void Space::RemoveLoose(btCollisionObject& object) {
    if (!object.getBroadphaseHandle()) return;
    WakeAround(object);
    broadphase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
    object.setBroadphaseHandle(nullptr);
}

void Space::LooseMoved(btCollisionObject& object) {
    // Woken twice: first whatever rested against the old place, then, with the new box set,
    // whatever is at the new one.
    WakeAround(object);
    const auto [low, high] = PaddedBox(object);
    broadphase.setAabb(object.getBroadphaseHandle(), low, high, &dispatcher);
    WakeAround(object);
}

void Space::AddJoint(btTypedConstraint& joint, bool bodiesCollide) {
    // Bullet's flag has the opposite sense: true turns collisions between the two bodies off.
    world.addConstraint(&joint, !bodiesCollide);
    // Contacts that the two had before they were tied would otherwise stay.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(joint.getRigidBodyA().getBroadphaseHandle(), &dispatcher);
}

void Space::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy || Occupant::Of(object).trigger) return;
    Visitor wake(
        [](const btBroadphaseProxy& near) { static_cast<btCollisionObject*>(near.m_clientObject)->activate(); });
    // Searches the box stored in the proxy, not the shape's present one, so callers must choose
    // whether to call before or after updating it.
    broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, wake);
}

void Space::Collect(const Bounds& box, std::vector<const Fixture*>& found) {
    Visitor collect([&](const btBroadphaseProxy& proxy) { Occupant::Of(proxy).Collect(box, found); });
    broadphase.aabbTest(ToBullet(box.Min()), ToBullet(box.Max()), collect);
}

void Space::CollectAlong(Vec3 from, Vec3 to, float radius, std::vector<const Fixture*>& found) {
    const Bounds swept = Bounds::FromMinMax(glm::min(from, to) - radius, glm::max(from, to) + radius);
    Visitor collect([&](const btBroadphaseProxy& proxy) {
        // The search is narrowed to where the path's bounds and this proxy's box overlap, which
        // spares the parts of a large body that lie far from the path.
        const Vec3 low = glm::max(swept.Min(), FromBullet(proxy.m_aabbMin));
        const Vec3 high = glm::min(swept.Max(), FromBullet(proxy.m_aabbMax));
        Occupant::Of(proxy).Collect(Bounds::FromMinMax(low, high), found);
    });
    // The direction has unit length, so the ray's parameter is a distance and ends at the target.
    collect.m_lambda_max = glm::distance(from, to);
    const Vec3 direction = Math::Normalize(to - from);
    for (int axis = 0; axis < 3; ++axis) {
        // A zero component would divide by zero, so a huge number stands in. Straight down gives
        // inverses of (huge, -1, huge) and signs of (0, 1, 0), the signs telling which side of a
        // box is entered first.
        collect.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        collect.m_signs[axis] = direction[axis] < 0;
    }
    // Widening the tested boxes by the radius lets a thin ray stand for the sweep of a sphere.
    broadphase.rayTest(ToBullet(from), ToBullet(to), collect, ToBullet(Vec3(-radius)), ToBullet(Vec3(radius)));
}

}  // namespace Physics::Backend
