#pragma once

#include "engine/scene/Assets.h"

/// How a surface grips and bounces. A collider without one has these defaults.
class PhysicsMaterial : public Asset {
public:
    /// How two surfaces' values become one. Where their rules differ, the later in this list holds.
    enum class Combine { Average, Minimum, Multiply, Maximum };

    float friction = 0.6f;
    float bounciness = 0;
    Combine frictionCombine = Combine::Multiply;
    Combine bounceCombine = Combine::Average;
};
