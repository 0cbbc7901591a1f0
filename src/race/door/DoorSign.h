#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Quorvane::Tarnhollow {

/// Lifts a door's shape card, towards the top of the screen, where the drawing card would cover it: as the climber
/// closes in on the door, the near side of the ribbon sinks to the bottom of the picture, and the shape that the player
/// must copy would go under the card that it is copied on.
class DoorSign : public Component {
public:
    Ref<Object> card;    ///< what is seen of it, while it shows
    float foot = 0;      ///< the lowest point of the card under its middle, in its own units: it swells when it calls
    float gap = 0.015f;  ///< kept above the drawing card, in the screen's heights

private:
    void OnWake() override;
    void OnLate() override;

    Vec3 rest{0};
};

}  // namespace Quorvane::Tarnhollow
