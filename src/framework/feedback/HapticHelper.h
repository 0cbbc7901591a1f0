#pragma once

#include "platform/Device.h"

/// The one way to make the device vibrate.
class HapticHelper {
public:
    static inline bool vibrationEnabled = true;

    /// The light patterns' throttle has run out, once or twice over. Sounds that come in showers keep pace by these.
    static bool canHaptic();
    static bool canHapticLONG();

    // The light patterns share a throttle, or they would blur into a buzz.
    static void Selection() { Throttled(HapticTypes::Selection); }
    static void LightImpact() { Throttled(HapticTypes::LightImpact); }
    static void MediumImpact() { Throttled(HapticTypes::MediumImpact); }

    static void Success() { Haptic(HapticTypes::Success); }
    static void Warning() { Haptic(HapticTypes::Warning); }
    static void Failure() { Haptic(HapticTypes::Failure); }
    static void HeavyImpact() { Haptic(HapticTypes::HeavyImpact); }
    static void Haptic(HapticTypes hapticTypes);

private:
    static void Throttled(HapticTypes pattern);

    static inline double lastHaptic = 0;  ///< real time
};
