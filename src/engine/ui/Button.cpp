/*
 * Tracks whether a control is held and sinks its face meanwhile; a press on a locked control
 * counts as no hold.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Walk.h"

namespace Ui {

bool Control::IsInteractable() const { return interactable && Inherited::Of(Owner()).interactable; }

void Control::OnPointerDown(const PointerEvent&) { SetHeld(IsInteractable()); }

void Control::OnPointerUp(const PointerEvent&) { SetHeld(false); }

void Control::OnDisable() { SetHeld(false); }

void Control::SetHeld(bool on) {
    // The flag is stored even without a face, and repeated releases don't lift the face twice.
    if (std::exchange(*held, on) == on || !face) return;
    face->SetLocalPosition(face->LocalPosition() + Math::Up * (on ? -pressDepth : pressDepth));
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace Ui
