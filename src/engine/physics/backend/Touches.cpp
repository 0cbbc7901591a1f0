/*
 * Turns what Bullet found in a step into enter, stay and exit hooks. Report gathers the pairs that
 * touch now, solids from the contact manifolds and triggers from the near pairs, and compares them
 * with those of the step before. The gathering ends before the first hook runs, as a hook may
 * change the world that it reads. From then on a touch is known by its refs and ids, with no
 * pointer to a fixture.
 */
#include "engine/physics/backend/Touches.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/backend/Body.h"
#include "engine/physics/backend/Fixture.h"

namespace Physics::Backend {
namespace {

/// A touch begins this close, and lasts as long as there is a contact point at all, so that resting doesn't flicker.
constexpr float TouchDistance = 0.002f;

// The id is compared too, since a collider switched off and on again has a fixture, but not the
// one that touched.
bool IsStill(const Ref<Collider>& collider, std::uint64_t id) {
    const Fixture* fixture = collider ? Fixture::Of(*collider) : nullptr;
    return fixture && fixture->Id() == id;
}

/// One collider of a pair, as it stood before any hook ran.
struct Party {
    Ref<Collider> collider;
    Ref<Rigidbody> body;

    explicit Party(Ref<Collider> member) : collider(member) {
        if (const Body* attached = Fixture::Of(*collider)->AttachedBody()) body = attached->Source();
    }

    Object& Whole() const { return body ? body->Owner() : collider->Owner(); }

    // The collider's own object hears first, then its body's, unless they are the same object,
    // which would otherwise be told twice.
    template <class Hook>
    void Tell(const Hook& hook) const {
        Tell(collider->Owner(), hook);
        if (&Whole() != &collider->Owner()) Tell(Whole(), hook);
    }

    template <class Hook>
    static void Tell(const Object& object, const Hook& hook) {
        // A hook may add components, but none goes before the end of the frame.
        const std::size_t count = object.ComponentsInPlace().size();
        // An index stays good when a hook makes the list grow. A hook that switches the object off
        // silences the components after it.
        for (std::size_t i = 0; i < count && object.IsActive(); ++i)
            Log::Guard([&] { hook(*object.ComponentsInPlace()[i]); });
    }
};

Collision Reversed(Collision collision, const Party& other) {
    for (ContactPoint& contact : collision.contacts) {
        contact.normal = -contact.normal;
        std::swap(contact.thisCollider, contact.otherCollider);
    }
    return {other.collider, other.body, other.Whole(), collision.collider, std::move(collision.contacts)};
}

}  // namespace

bool Touches::Touch::IsLive() const { return IsStill(first, firstId) && IsStill(second, secondId); }

void Touches::Report(Space& space) {
    std::swap(before, now);
    now.clear();
    btDispatcher& manifolds = space.Manifolds();
    for (int i = 0; i < manifolds.getNumManifolds(); ++i) FindContacts(*manifolds.getManifoldByIndexInternal(i));
    const btBroadphasePairArray& pairs = space.NearPairs();
    for (int i = 0; i < pairs.size(); ++i) {
        const Occupant& a = Occupant::Of(*pairs[i].m_pProxy0);
        const Occupant& b = Occupant::Of(*pairs[i].m_pProxy1);
        if (a.trigger || b.trigger) FindOverlaps(a.trigger ? a : b, a.trigger ? b : a);
    }
    // Has searches by halves and needs this order, which is also the order of the hooks. The list
    // becomes the next step's `before`, already sorted.
    std::ranges::sort(now, {}, &Touch::Key);

    for (const Touch& touch : before)
        if (!Has(now, touch)) Deliver(touch, Phase::Exit);
    for (const Touch& touch : now) {
        if (!Has(before, touch))
            Deliver(touch, Phase::Enter);
        else if (touch.awake)
            Deliver(touch, Phase::Stay);
    }
}

// The lower id comes first: fixtures 7 and 3 give the key (3, 7) whichever way round Bullet names
// them, so the touch is found again next step.
Touches::Touch Touches::Between(const Fixture& a, const Fixture& b) {
    if (a.Id() > b.Id()) return Between(b, a);
    return {a.Id(), b.Id(), a.IsTrigger() || b.IsTrigger(), a.Source(), b.Source()};
}

bool Touches::Has(const std::vector<Touch>& touches, const Touch& touch) {
    return std::ranges::binary_search(touches, touch.Key(), {}, &Touch::Key);
}

void Touches::FindContacts(const btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    const Fixture& a = Occupant::Of(*manifold.getBody0()).Part(manifold.getContactPoint(0).m_index0);
    const Fixture& b = Occupant::Of(*manifold.getBody1()).Part(manifold.getContactPoint(0).m_index1);
    Touch touch = Between(a, b);
    touch.awake = manifold.getBody0()->isActive() || manifold.getBody1()->isActive();

    const bool known = Has(before, touch);
    // Bullet's normal points from its second body to its first, so it is turned round where
    // Between has swapped the two.
    const float towardsFirst = touch.firstId == a.Id() ? 1 : -1;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // At a gap of 0.005 without impulse a new pair is passed over, while a known one keeps the
        // point and so its touch.
        if (!known && point.getDistance() > TouchDistance && point.getAppliedImpulse() <= 0) continue;
        touch.contacts.push_back({FromBullet(point.getPositionWorldOnB()),
                                  FromBullet(point.m_normalWorldOnB) * towardsFirst, touch.first, touch.second});
    }
    if (!touch.contacts.empty()) now.push_back(std::move(touch));
}

void Touches::FindOverlaps(const Occupant& trigger, const Occupant& other) {
    const Fixture& volume = *trigger.fixture;
    const Bounds box = volume.WorldBox();
    candidates.clear();
    other.Collect(box, candidates);
    for (const Fixture* candidate : candidates)
        if (volume.Meets(*candidate) && volume.Overlaps(*candidate)) now.push_back(Between(volume, *candidate));
}

void Touches::Deliver(const Touch& touch, Phase phase) {
    // Party needs both fixtures, so this comes first. A pair gets no hook here once either
    // collider is switched off, even by an earlier hook of the same report.
    if (!touch.IsLive()) return;
    const Party first(touch.first), second(touch.second);

    if (touch.trigger) {
        // Stay can't come here, as FindOverlaps leaves `awake` false.
        const auto hook = phase == Phase::Enter ? Hooks::TriggerEnter : Hooks::TriggerExit;
        first.Tell([&](Component& to) { hook(to, *second.collider); });
        second.Tell([&](Component& to) { hook(to, *first.collider); });
        return;
    }

    const auto hook = phase == Phase::Enter  ? Hooks::CollisionEnter
                      : phase == Phase::Stay ? Hooks::CollisionStay
                                             : Hooks::CollisionExit;
    Collision collision{second.collider, second.body, second.Whole(), first.collider};
    if (phase != Phase::Exit) collision.contacts = touch.contacts;
    first.Tell([&](Component& to) { hook(to, collision); });
    collision = Reversed(std::move(collision), first);
    second.Tell([&](Component& to) { hook(to, collision); });
}

}  // namespace Physics::Backend
