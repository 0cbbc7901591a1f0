/*
 * Turns the state of the pointer in each frame into press, drag and release events. A press runs
 * one hit test and stores the receivers in `capture`. Later movement goes to them wherever the
 * pointer is, until the release empties it. A second hit test at the release decides whether it
 * was a click.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Targets.h"
#include "engine/ui/Ticks.h"
#include "engine/ui/Walk.h"

namespace Ui {
namespace {

/// How far a finger moves before it is a drag, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.02f;

/// Who has the pointer while it is down.
struct Capture {
    // These can differ: on a button in a list, the button is pressed and the list is dragged.
    Ref<Object> pressed, dragged;
    Vec2 pressPosition;
    bool dragging = false;
};
Capture capture;

template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Component>& component : HandlersOn<Handler>(*object)) {
        // Checked just before each call, since the hook of an earlier component may have removed
        // or stopped this one.
        if (!component || !component->IsRunning()) continue;
        // The handlers don't derive from `Component`, so it takes a dynamic cast to get across to
        // them.
        Log::Guard([&] { (dynamic_cast<Handler&>(*component).*hook)(event); });
    }
}

bool StopsTouches(const Node& node) {
    return (node.graphic && node.graphic->raycastTarget) || !HandlersOn<PressHandler>(node.object).empty() ||
           !HandlersOn<DragHandler>(node.object).empty();
}

bool IsUnder(const Placed& placed, Vec2 point) {
    Rect area = placed.node.frame->LocalRect();
    // The frame is checked before the touch margin widens it, or a control scaled to nothing could
    // still be touched. The margin doesn't reach past the clip either.
    if (!placed.clip.Contains(point) || placed.ToScreen(area).IsEmpty()) return false;
    if (const Ref<Control> control = placed.node.object.Get<Control>()) {
        // A negative padding grows the area: a margin of 10 turns 100 by 40 into 120 by 60.
        area = Padding::All(-control->touchMargin).Inside(area);
    }
    return area.Contains(placed.node.object.ToLocal(placed.canvas.ScreenToWorld(point)));
}

void Press(Vec2 position) {
    const Ref<Object> touched = HitTest(position);
    capture = {BegunOn<PressHandler>(touched), BegunOn<DragHandler>(touched), position};
    Send(capture.pressed, &PressHandler::OnPointerDown, {position, position});
    Send(capture.dragged, &DragHandler::OnPotentialDrag, {position, position});
}

void Move(Vec2 position) {
    const Vec2 travel = position - capture.pressPosition;
    if (!capture.dragging) {
        // On a screen of 1920 by 1080 this is 21.6 pixels.
        const float threshold = DragThreshold * std::min(Screen::Size().x, Screen::Size().y);
        if (!capture.dragged || glm::length(travel) < threshold) return;
        capture.dragging = true;
        const PointerEvent begin{position, capture.pressPosition, travel};
        if (capture.pressed != capture.dragged) {
            // Taking the object out of `capture` means that the release sends it neither a second
            // `OnPointerUp` nor a click. An object that is both pressed and dragged keeps its
            // press, and is still clicked if the release is over it.
            Send(std::exchange(capture.pressed, nullptr), &PressHandler::OnPointerUp, begin);
        }
        Send(capture.dragged, &DragHandler::OnBeginDrag, begin);
    }
    if (Input::PointerDelta() != Vec2(0)) {
        // This also runs in the frame that begins the drag. `OnBeginDrag` gets the whole travel
        // since the press, and `OnDrag` just this frame's step.
        Send(capture.dragged, &DragHandler::OnDrag, {position, capture.pressPosition, Input::PointerDelta()});
    }
}

/// A touch that the system cancels lets go of what it held, as a release does, but clicks nothing.
void Release(Vec2 position, bool cancelled) {
    // Emptied before any hook runs, so the hooks find the pointer already free.
    const Capture ended = std::exchange(capture, {});
    const PointerEvent event{position, ended.pressPosition, Input::PointerDelta()};
    // Decided before `OnPointerUp` is sent, as that hook may move or hide the object.
    const bool clicked = !cancelled && ended.pressed && NearestWith<PressHandler>(HitTest(position)) == ended.pressed;
    Send(ended.pressed, &PressHandler::OnPointerUp, event);
    if (clicked) Send(ended.pressed, &PressHandler::OnPointerClick, event);
    if (ended.dragging) Send(ended.dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace

bool IsMidFade(const Object& object) {
    // Half shown is enough, even if the fade goes on: a group at 0.3 that is tweening counts as
    // mid-fade, one at 0.6 doesn't. Nor does a low alpha without a tween.
    if (Inherited::Of(object).alpha >= 0.5f) return false;
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        for (const Ref<Group>& group : above->GetAll<Group>()) {
            if (Tween::IsTweening(group)) return true;
        }
    }
    return false;
}

void SendToAncestors(const Object& object, void (DragHandler::*handler)(const PointerEvent&),
                     const PointerEvent& event) {
    // Starts at the parent, so `object` itself doesn't get the event again.
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) Send(above, handler, event);
}

Ref<Object> HitTest(Vec2 screenPoint) {
    Ref<Object> foremost;
    WalkScreen(&Inherited::TakesTouches, [&](const Placed& placed) {
        // Each match replaces the one before. The walk goes from back to front, so the last is the
        // foremost.
        if (StopsTouches(placed.node) && IsUnder(placed, screenPoint)) foremost = placed.node.frame->Owner();
    });
    return foremost;
}

bool IsPointerOverUi() { return static_cast<bool>(HitTest(Input::PointerPosition())); }

void Ticks::HandlePointer() {
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        Press(position);
    } else if (Input::PointerHeld()) {
        Move(position);
    } else if (Input::PointerWentUp()) {
        Release(position, Input::PointerCancelled());
    }
}

// Drops the capture without a word to the handlers: they get no `OnPointerUp` or `OnEndDrag` for
// it.
void Ticks::Reset() { capture = {}; }

}  // namespace Ui
