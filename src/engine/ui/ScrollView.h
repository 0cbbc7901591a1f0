#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Pointer.h"

namespace Ui {

/// What happens when the content is pulled past its end.
enum class Movement { Unrestricted, Elastic, Clamped };

/// Content that is dragged and flung behind a viewport. Put a `Mask` on the viewport to clip it.
class ScrollView : public Widget, public DragHandler {
public:
    /// Somewhere below the viewport.
    Ref<Ui::Frame> content;
    /// Its own frame when there is none.
    Ref<Ui::Frame> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// About the seconds it takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that is left after a second.
    float decelerationRate = 0.135f;
    /// In units a second.
    Vec2 velocity{0};
    /// With the normalised position, whenever the content has moved.
    Event<Vec2> onValueChanged;

    Ui::Frame& Viewport() const { return viewport ? *viewport : Frame(); }
    /// 0 when the content's left or bottom end shows, 1 for its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float share) { SetNormalizedPosition(0, share); }
    void SetVerticalNormalizedPosition(float share) { SetNormalizedPosition(1, share); }
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return dragging; }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnLate() override;
    void OnDisable() override;

private:
    void SetNormalizedPosition(int axis, float share);
    Rect ContentBounds() const;
    Vec2 Overshoot(Vec2 shift) const;
    void MoveContent(Vec2 position);
    void FollowWheel();
    void Coast(float seconds);

    bool dragging = false;
    Vec2 grabPoint{0};
    Vec2 grabbedPosition{0};
    Vec2 lastPosition{0};
};

}  // namespace Ui
