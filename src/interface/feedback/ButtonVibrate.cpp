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
    Refresh();
    HapticHelper::vibrationEnabled = vibrationEnabled->value();
}

void ButtonVibrate::Refresh() {
    vibrateLeft->SetActive(vibrationEnabled->value());
    vibrateRight->SetActive(vibrationEnabled->value());
}
