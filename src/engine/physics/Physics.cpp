/*
 * Passes settings, queries and frame hooks on to whichever simulation is current, and keeps
 * nothing itself but a running total of processor time. Casts and overlaps ask for the synced
 * space and give the backend a filter built from the layer mask and the trigger choice. Step wraps
 * the simulation's own step in two clock readings.
 */
#include "engine/physics/Physics.h"

#include <ctime>

#include "engine/core/Time.h"
#include "engine/physics/backend/Casts.h"
#include "engine/physics/backend/Simulation.h"

namespace Physics {
namespace {

using Backend::Simulation;

// Reset leaves this alone, so the total runs on from one simulation to the next.
double secondsSpent = 0;

// Counts only the time this thread spends on the processor, so sleeping, waiting and the work of
// other threads don't add to it.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

Backend::FixtureFilter Among(LayerMask mask, Triggers triggers) {
    // Captures by value, because the mask and the choice are gone once this function returns.
    return [=](const Backend::Fixture& fixture) {
        return Layer::InMask(fixture.LayerIndex(), mask) && (triggers == Triggers::Hit || !fixture.IsTrigger());
    };
}

}  // namespace

Vec3 Gravity() { return Simulation::Current().gravity; }
void SetGravity(Vec3 gravity) { Simulation::Current().gravity = gravity; }

bool AutoSimulation() { return Simulation::Current().autoSimulation; }
void SetAutoSimulation(bool on) { Simulation::Current().autoSimulation = on; }

bool AutoSyncTransforms() { return Simulation::Current().autoSyncTransforms; }
void SetAutoSyncTransforms(bool on) { Simulation::Current().autoSyncTransforms = on; }
void SyncTransforms() { Simulation::Current().Sync(); }

bool LayersCollide(int a, int b) { return Simulation::Current().LayersMeet(a, b); }
void SetLayersCollide(int a, int b, bool collide) { Simulation::Current().SetLayersMeet(a, b, collide); }

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    // A ray is a ball of radius 0, so both casts share one path.
    return SphereCast(ray, 0, maxDistance, mask, triggers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                     Triggers triggers) {
    // A negative radius counts as 0: -1 casts a plain ray.
    return Backend::Cast(Simulation::Current().SyncedSpace(), ray, std::max(radius, 0.f), maxDistance,
                         Among(mask, triggers));
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return Backend::Overlapping(Simulation::Current().SyncedSpace(), center, radius, Among(mask, triggers));
}

SmoothPoses::SmoothPoses() { Simulation::Current().BeginSmoothing(); }
SmoothPoses::~SmoothPoses() { Simulation::Current().EndSmoothing(); }

double SecondsSpent() { return secondsSpent; }

void Detail::BeginFrame() { Simulation::Current().BeginFrame(); }

void Detail::Step() {
    const double start = ThreadSeconds();
    Simulation::Current().Step(Time::FixedStep());
    secondsSpent += ThreadSeconds() - start;
}

void Detail::Reset() { Simulation::Reset(); }

}  // namespace Physics
