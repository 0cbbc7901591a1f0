#include "interface/feedback/ButtonVibrate.h"

#include "framework/feedback/HapticHelper.h"

void ButtonVibrate::OnWake() {
    if (!Device::CanVibrate()) Destroy(parent);
    HapticHelper::vibrationEnabled = vibrationEnabled->value();
}

void ButtonVibrate::OnStart() {
    Refresh();
    if (!Device::CanVibrate()) Destroy(Owner());
}

void ButtonVibrate::OnClicked() {
    vibrationEnabled->set_value(!vibrationEnabled->value());
    HapticHelper::vibrationEnabled = vibrationEnabled->value();
    Refresh();
}

void ButtonVibrate::OnLate() {
    // The lighter mode of an old device switches vibration off some frames after this has started.
    if (vibrateLeft->IsActiveSelf() != HapticHelper::vibrationEnabled) Refresh();
}

void ButtonVibrate::Refresh() {
    vibrateLeft->SetActive(HapticHelper::vibrationEnabled);
    vibrateRight->SetActive(HapticHelper::vibrationEnabled);
}
