#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;          ///< on the collider's surface
    Vec3 normal;         ///< out of the collider
    float distance = 0;  ///< travelled along the ray
};

/// The settings of the simulation, and the questions that can be put to it.
namespace Physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// Off, the steps still tick but no body moves and nothing is reported.
bool AutoSimulation();
void SetAutoSimulation(bool on);

/// Transform writes always reach the world before the next step and the next frame. With this on, also before a cast.
bool AutoSyncTransforms();
void SetAutoSyncTransforms(bool on);
void SyncTransforms();

/// All layers collide until told otherwise. It holds for triggers too, but not for casts.
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
enum class Triggers { Hit, Ignore };

/// The nearest hit. The direction may have any length; a collider around the origin is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask mask = Layer::Everything,
                                  Triggers triggers = Triggers::Hit);
/// The same for a ball, which passes out of whatever it starts in.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Unlimited,
                                     LayerMask mask = Layer::Everything, Triggers triggers = Triggers::Hit);
/// Whatever reaches into the ball, in the order in which it was switched on.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = Layer::Everything,
                                         Triggers triggers = Triggers::Hit);

/// While one of these lives, moving bodies stand between their last two steps, so that motion looks smooth at any time
/// scale. The late hooks run inside one, and whoever draws holds one. The simulation never sees these poses.
class SmoothPoses {
public:
    SmoothPoses();
    SmoothPoses(const SmoothPoses&) = delete;
    SmoothPoses& operator=(const SmoothPoses&) = delete;
    ~SmoothPoses();
};

/// Processor time that all steps have taken so far.
double SecondsSpent();

namespace Detail {
void BeginFrame();
void Step();
void Reset();
}  // namespace Detail

}  // namespace Physics
