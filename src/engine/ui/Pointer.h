#pragma once

#include "engine/scene/Object.h"

namespace Ui {

/// Where the finger is, in pixels from the bottom left of the screen.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last frame; as a drag begins, since the press.
    Vec2 delta;
};

/// A second base for a component that is pressed: `class Tile : public Component, public Ui::PressHandler`.
///
/// Its object's frame takes touches. A press goes to the handlers of the nearest object that has any, at or above the
/// one touched, and they keep the pointer until it is released. One that is still fading in gets no press.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Also when a drag of something else, such as a list around it, takes the pointer away.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when it was released over the same object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// The same for a component that is dragged.
class DragHandler {
public:
    /// At the press, before it is known whether it will move.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// Hands an event on to the drag handlers of every ancestor of `object`.
void SendToAncestors(const Object& object, void (DragHandler::*handler)(const PointerEvent&),
                     const PointerEvent& event);

/// The foremost object that a touch at this point would reach, or none.
Ref<Object> HitTest(Vec2 screenPoint);
bool IsPointerOverUi();

}  // namespace Ui
