/*
 * Components mark fixtures and bodies as changed, and the marks wait until a sync is asked for. A
 * sync reads body poses, then settles the fixtures, then drops and sorts bodies if the hierarchy
 * changed, and last updates the bodies' shapes. A step syncs first, prepares bodies and links,
 * advances the space, and then reports touches. Smoothing lays interpolated poses over the bodies
 * in between, and a sync lifts these while it works.
 */
#include "engine/physics/backend/Simulation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Physics::Backend {
namespace {

std::unique_ptr<Simulation> current;

}  // namespace

using Change = Fixture::Change;

Simulation& Simulation::Current() {
    if (!current) current = std::make_unique<Simulation>();
    return *current;
}

void Simulation::Reset() { current.reset(); }

Fixture& Simulation::Add(Collider& collider) {
    const std::uint64_t id = ++lastFixtureId;
    // The change list holds pointers to fixtures, which stay valid because a map does not move its
    // elements as it grows.
    Fixture& fixture = fixtures.try_emplace(id, collider, id, space).first->second;
    Mark(fixture, Change::Remade);
    return fixture;
}

void Simulation::Mark(Fixture& fixture, Change change) {
    // A fixture is queued on its first change only. Later marks can raise the change in the
    // enumeration's order but not lower it, so a move does not hide a pending rebuild.
    if (fixture.change == Change::None) changedFixtures.push_back(&fixture);
    fixture.change = std::max(fixture.change, change);
    (change == Change::Moved ? movesPending : changesPending) = true;
}

Body& Simulation::Add(Rigidbody& component) {
    for (const Ref<Collider>& collider : component.Owner().GetAllInChildren<Collider>())
        if (Fixture* fixture = Fixture::Of(*collider)) Mark(*fixture, Change::Remade);
    MarkHierarchyChanged();
    return *bodies.emplace_back(std::make_unique<Body>(component, space));
}

void Simulation::Remove(Body& body) {
    // The body is just flagged here and lives on until the next sync, when its fixtures are
    // settled before it is destroyed.
    body.gone = true;
    for (Fixture* fixture : body.Fixtures()) Mark(*fixture, Change::Remade);
    MarkHierarchyChanged();
}

void Simulation::MarkMoved(Body& body) { body.moved = movesPending = true; }

void Simulation::MarkChanged(Body& body) {
    body.Reshape();
    changesPending = true;
}

void Simulation::MarkHierarchyChanged() {
    bodiesSorted = false;
    changesPending = true;
}

Link& Simulation::Add(Joint& joint) { return *links.emplace_back(std::make_unique<Link>(joint, space)); }

void Simulation::Remove(Link& link) {
    std::erase_if(links, [&](const auto& owned) { return owned.get() == &link; });
}

void Simulation::SetLayersMeet(int a, int b, bool meet) {
    space.layers.Set(a, b, meet);
    // Layer masks are handed to the broadphase when an object is added, so those already there
    // have to be remade to get new ones.
    for (auto& [id, fixture] : fixtures) Mark(fixture, Change::Remade);
}

void Simulation::Sync() { Sync(true); }

Space& Simulation::SyncedSpace() {
    Sync(autoSyncTransforms);
    return space;
}

void Simulation::BeginFrame() {
    for (auto& [id, fixture] : fixtures)
        if (fixture.IsMeshStale()) Mark(fixture, Change::Remade);
    Sync();
}

void Simulation::Step(float seconds) {
    Sync();
    if (!autoSimulation) return;
    for (const auto& body : bodies) body->BeforeStep(gravity, seconds);
    for (const auto& link : links) link->BeforeStep(seconds);
    space.Step(seconds);
    for (const auto& body : bodies) body->AfterStep();
    touches.Report(space);
}

void Simulation::Sync(bool withMoves) {
    if (!changesPending && !(withMoves && movesPending)) return;
    // The interpolated poses must be off before the bodies are read, or they would be mistaken for
    // moves made by the scene.
    if (smoothers > 0) ShowRealPoses();

    for (const auto& body : bodies)
        if (!body->gone && (withMoves || body->Teleports() == 0)) body->SyncPose();
    SyncFixtures(withMoves);
    if (!std::exchange(bodiesSorted, true)) {
        DropGoneBodies();
        SortBodies();
    }
    for (const auto& body : bodies) body->SyncShape();
    changesPending = false;
    movesPending = movesPending && !withMoves;

    if (smoothers > 0) ShowSmoothPoses();
}

void Simulation::SyncFixtures(bool withMoves) {
    // The list is swapped for an empty one first, so a move that has to wait can be queued again
    // while the old list is being walked.
    for (Fixture* fixture : std::exchange(changedFixtures, {})) {
        if (fixture->change == Change::Gone)
            fixtures.erase(fixture->Id());
        else if (fixture->change == Change::Moved && !withMoves)
            changedFixtures.push_back(fixture);
        else
            fixture->Sync(hulls);
    }
}

void Simulation::DropGoneBodies() {
    for (auto& body : bodies) {
        if (!body->gone) continue;
        // Links hold plain pointers to bodies and wake them on untying, so they let go while the
        // body still exists.
        for (const auto& link : links) link->Release(*body);
        body.reset();
    }
    std::erase(bodies, nullptr);
}

void Simulation::SortBodies() {
    for (const auto& body : bodies) body->FindCarrier();
    // Carriers come first, so by the time an arm is shown its carrier has already been placed and
    // the gap is measured to where that is seen.
    std::ranges::stable_sort(bodies, {}, &Body::Depth);
}

void Simulation::BeginSmoothing() {
    if (smoothers++ == 0) ShowSmoothPoses();
}

void Simulation::EndSmoothing() {
    if (--smoothers == 0) ShowRealPoses();
}

void Simulation::ShowSmoothPoses() {
    if (!autoSimulation) return;
    const float fraction = Time::StepFraction();
    for (const auto& body : bodies) {
        std::optional<Pose> pose = body->PoseAt(fraction);
        if (!pose) continue;
        // A jam can pull a hinge open, but an arm is never seen to leave its shoulder.
        for (const auto& link : links)
            if (link->HingesToCarrier(*body)) pose->position += link->Gap(*pose);
        body->Show(*pose);
    }
}

void Simulation::ShowRealPoses() {
    for (const auto& body : bodies) body->StopShowing();
}

}  // namespace Physics::Backend
