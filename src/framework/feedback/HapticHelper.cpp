/*
 * Measures the light patterns against the last light one played, in real time. A refused call
 * leaves lastHaptic alone, so a steady shower still gets one through every 0.02 seconds, while the
 * strong patterns neither wait for that clock nor set it.
 */
#include "framework/feedback/HapticHelper.h"

#include "engine/core/Time.h"

namespace {
constexpr double ThrottleSeconds = 0.02;
}

bool HapticHelper::canHaptic() { return Time::Real() - lastHaptic >= ThrottleSeconds; }
bool HapticHelper::canHapticLONG() { return Time::Real() - lastHaptic >= 2 * ThrottleSeconds; }

void HapticHelper::Haptic(HapticTypes hapticTypes) {
    if (vibrationEnabled) Device::PlayHaptic(hapticTypes);
}

void HapticHelper::Throttled(HapticTypes pattern) {
    if (!vibrationEnabled || !canHaptic()) return;
    lastHaptic = Time::Real();
    Device::PlayHaptic(pattern);
}
