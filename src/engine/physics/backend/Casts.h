#pragma once

#include <functional>

#include "engine/physics/Physics.h"
#include "engine/physics/backend/Space.h"

namespace Physics::Backend {

using FixtureFilter = std::function<bool(const Fixture&)>;

/// The first accepted fixture that a ball meets along the ray. A radius of 0 casts the ray itself.
std::optional<RaycastHit> Cast(Space& space, Ray ray, float radius, float maxDistance, const FixtureFilter& accepts);

std::vector<Ref<Collider>> Overlapping(Space& space, Vec3 center, float radius, const FixtureFilter& accepts);

}  // namespace Physics::Backend
