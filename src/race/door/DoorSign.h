#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

class Camera;

namespace Quorvane::Tarnhollow {

class DrawingDoor;

/// Keeps a door's shape card whole on the screen. It lifts the card, towards the top of the screen, where the drawing
/// card would cover it: as the climber closes in on the door, the near side of the ribbon sinks to the bottom of the
/// picture, and the shape that the player must copy would go under the card that it is copied on. Until the door is
/// open, it also brings the card in from a side that it would cross, as in a tall narrow window; after, the card
/// folds away as it leaves the screen.
class DoorSign : public Component {
public:
    Ref<Object> card;      ///< what is seen of it, while it shows
    Vec2 half{0};          ///< of the card, rim and all, in its own units: it swells when it calls
    float gap = 0.015f;    ///< kept above the drawing card, in the screen's heights
    float margin = 0.03f;  ///< kept from the screen's sides, in its widths

private:
    static constexpr float FoldSeconds = 0.15f;  ///< to fold away

    void OnWake() override;
    void OnLate() override;
    /// How far up the screen the card must go, in pixels, to clear the drawing card, when that is open.
    float LiftOverDrawingCard(const Camera& camera, const Rect& seen) const;

    Vec3 rest{0}, restScale{1};
    Ref<DrawingDoor> door;
    float shown = 1;  ///< of its scale
};

}  // namespace Quorvane::Tarnhollow
