#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Pointer.h"

namespace Ui {

/// What buttons, toggles, sliders and text inputs share: they can be locked, and they show that they are held.
class Control : public Widget, public PressHandler {
public:
    bool interactable = true;
    /// With `interactable` off, everything at and below its object is drawn in greys.
    bool greyWhenLocked = true;

    /// The part that sinks by `pressDepth` while it is held.
    Ref<Object> face;
    float pressDepth = 0;
    /// Touches count this far outside its frame, so that a small control is still easy to hit.
    float touchMargin = 0;

    /// Its own flag and every group above it allow it.
    bool IsInteractable() const;
    bool IsHeld() const { return *held; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void SetHeld(bool on);

    Transient<bool> held;
};

/// A control that is clicked.
class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Ui
