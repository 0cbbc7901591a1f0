#pragma once

#include "engine/scene/Component.h"

namespace Quorvane::Tarnhollow {

/// A button on the course that sinks under the first racer to touch it, and pays a coin if that is the player.
class CoinButtonScript : public Component {
public:
    float yShift = -1;

private:
    void OnCollisionEnter(const Collision& collision) override;

    bool _activated = false;
};

}  // namespace Quorvane::Tarnhollow
