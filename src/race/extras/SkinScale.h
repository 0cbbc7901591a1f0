#pragma once

#include "engine/scene/Component.h"

namespace Quorvane::Tarnhollow {

/// The size at which a racer wears the body template that this is on.
class SkinScale : public Component {
public:
    static constexpr float Default = 1.25f;
    float scale = Default;
};

}  // namespace Quorvane::Tarnhollow
