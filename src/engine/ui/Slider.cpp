#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"

namespace Ui {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    value = Math::Clamp(newValue, minValue, maxValue);
    PlaceParts();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect track = Frame().LocalRect();
    SetNormalizedValue(Math::InverseLerp(track.min.x, track.max.x, ScreenToLocal(Owner(), event.position).x));
}

void Slider::PlaceParts() {
    const float share = NormalizedValue();
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace Ui
