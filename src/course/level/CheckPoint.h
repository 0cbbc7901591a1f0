#pragma once

#include "engine/scene/Object.h"

class Flag;

namespace Quorvane::Tarnhollow {
class PlayerBase;
}

/// A trigger that raises its flag when its own racer first passes, and becomes that racer's respawn point.
class CheckPoint : public Component {
public:
    Ref<Flag> flag;
    bool isActive = false;  ///< it has been reached

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

    bool isPlayer = false;
};
