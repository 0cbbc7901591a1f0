#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Ui {
namespace {

/// Below this speed, in units a second, it stops.
constexpr float RestSpeed = 1;
/// How quickly the measured speed follows the finger, a second.
constexpr float SpeedResponse = 10;
constexpr float UnitsPerWheelTurn = 120;

/// How far the content follows a pull past its end: less and less, and never by more than the view.
float Stretched(float pull, float viewLength) {
    constexpr float Give = 0.55f;
    return viewLength > 0 ? pull * Give / (std::abs(pull) * Give / viewLength + 1) : 0;
}

/// Moves `offset` toward zero like a critically damped spring.
float Settle(float offset, float& speed, float settleSeconds, float seconds) {
    const float rate = 2 / std::max(settleSeconds, 1e-3f);
    const float drive = speed + rate * offset, decay = std::exp(-rate * seconds);
    speed = (speed - rate * drive * seconds) * decay;
    return (offset + drive * seconds) * decay;
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return Vec2(0);
    const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
    const Vec2 hidden = bounds.Size() - view.Size();
    Vec2 share(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (hidden[axis] > 1e-3f) share[axis] = (view.min[axis] - bounds.min[axis]) / hidden[axis];
    }
    return share;
}

void ScrollView::SetNormalizedPosition(int axis, float share) {
    if (!content) return;
    const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
    Vec2 position = content->AnchoredPosition();
    position[axis] += view.min[axis] - share * (bounds.Size() - view.Size())[axis] - bounds.min[axis];
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging = true;
    grabPoint = ScreenToLocal(Viewport().Owner(), event.position);
    grabbedPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) return;
    const Vec2 wanted = grabbedPosition + ScreenToLocal(Viewport().Owner(), event.position) - grabPoint;
    const Vec2 overshoot = Overshoot(wanted - content->AnchoredPosition());
    Vec2 position = wanted - overshoot;
    if (movement == Movement::Elastic) {
        const Vec2 view = Viewport().Size();
        position += Vec2(Stretched(overshoot.x, view.x), Stretched(overshoot.y, view.y));
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollView::OnLate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (!Input::PointerHeld()) dragging = false;
    if (!dragging) {
        FollowWheel();
        Coast(seconds);
    }

    const Vec2 position = content->AnchoredPosition();
    const Vec2 moved = position - std::exchange(lastPosition, position);
    if (dragging && inertia) velocity = Math::Lerp(velocity, moved / seconds, SpeedResponse * seconds);
    if (moved != Vec2(0)) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

/// In the viewport's space. Content that is smaller than the view counts as filling it.
Rect ScrollView::ContentBounds() const {
    const Rect local = content->LocalRect();
    const Object& view = Viewport().Owner();
    const auto inView = [&](Vec2 corner) {
        // Not by way of the world, where a panel that pops in from no size at all has lost every position.
        Vec3 point(corner, 0);
        for (Ref<Object> at = content->Owner(); at && at.Get() != &view; at = at->Parent()) {
            point = at->LocalPosition() + point * at->LocalScale();
        }
        return Vec2(point);
    };
    const Rect bounds{inView(local.min), inView(local.max)};
    const Vec2 lack = glm::max(Viewport().Size() - bounds.Size(), 0.f);
    return {bounds.min - lack * content->Pivot(), bounds.max + lack * (1.f - content->Pivot())};
}

/// How far past its ends the content would be after `shift`.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
    if (movement == Movement::Unrestricted) return Vec2(0);
    const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
    const Vec2 past = glm::max(bounds.min + shift - view.min, 0.f) + glm::min(bounds.max + shift - view.max, 0.f);
    return past * Vec2(horizontal, vertical);
}

void ScrollView::MoveContent(Vec2 position) {
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
}

void ScrollView::FollowWheel() {
    if (Input::Wheel() == 0 || !vertical) return;
    const Ref<Object> under = HitTest(Input::PointerPosition());
    if (!under || !under->IsWithin(Owner())) return;
    const Vec2 shift(0, -Input::Wheel() * UnitsPerWheelTurn);
    MoveContent(content->AnchoredPosition() + shift - Overshoot(shift));
}

void ScrollView::Coast(float seconds) {
    const Vec2 overshoot = Overshoot(Vec2(0));
    if (velocity == Vec2(0) && glm::length(overshoot) < 0.01f) return;
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (movement == Movement::Elastic && overshoot[axis] != 0) {
            shift[axis] = Settle(overshoot[axis], velocity[axis], elasticity, seconds) - overshoot[axis];
        } else {
            velocity[axis] *= inertia ? std::pow(decelerationRate, seconds) : 0;
            shift[axis] = velocity[axis] * seconds;
        }
        if (std::abs(velocity[axis]) < RestSpeed) velocity[axis] = 0;
    }
    if (movement == Movement::Clamped) shift -= Overshoot(shift);
    MoveContent(content->AnchoredPosition() + shift);
}

}  // namespace Ui
