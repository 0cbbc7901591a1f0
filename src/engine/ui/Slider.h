#pragma once

#include "engine/ui/Button.h"

namespace Ui {

/// A value that is chosen by dragging along its frame, from left to right.
class Slider : public Control, public DragHandler {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    /// The slider drives the horizontal anchors of both.
    Ref<Ui::Frame> fill;
    Ref<Ui::Frame> handle;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float share) { SetValue(Math::Lerp(minValue, maxValue, share)); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { PlaceParts(); }
    void PlaceParts();

    float value = 0;
};

}  // namespace Ui
