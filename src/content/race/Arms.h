#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

class Arm;
class ArmShape;
class Kit;
class Spline;
namespace Quorvane::Tarnhollow::Upgrade {
class ArmUpgradePack;
}

/// What arms are made of. Lengths are those of the drawing panel; the racer scales them down.
struct Arms {
    explicit Arms(const Kit& kit);

    Color ink;
    /// The pool manager must hand out this one: its tiler is set up for arms.
    Ref<Spline> splinePrefab;
    Ref<Arm> armPrefab;
    Ref<Object> handPrefab;
    /// The player's arms, by upgrade level.
    Ref<Quorvane::Tarnhollow::Upgrade::ArmUpgradePack> looks;

    // The opponent's strokes: a template for each shape, and a template for each style of drawing all of them.
    std::vector<Ref<ArmShape>> fixedShapes, recordedShapes;
};

/// Gives a hand template the collider that it needs once it is knocked off. A hand's y points away from the shoulder.
void AddHandCollider(Ref<Object> hand);
