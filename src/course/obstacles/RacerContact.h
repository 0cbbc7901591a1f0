#pragma once

#include "engine/physics/Collider.h"
#include "framework/util/Layers.h"
#include "race/racer/PlayerBase.h"

/// How an obstacle tells a racer from whatever else touches it.
namespace RacerContact {

using Racer = Quorvane::Tarnhollow::PlayerBase;

inline bool IsBody(const Collider& collider) { return collider.Owner().Layer() == Layers::Player; }
inline bool IsBodyOrArm(const Collider& collider) {
    return IsBody(collider) || collider.Owner().Layer() == Layers::Spline;
}
inline bool IsTagged(const Collider& collider) { return collider.Owner().tag == Tags::Player; }

/// The racer that any collider is a part of, or none.
inline Ref<Racer> RacerOf(const Collider& collider) { return collider.Owner().GetInParent<Racer>(); }

}  // namespace RacerContact
