#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// The thing in the player's hand.
namespace Device {

enum class Reachability { None, MobileData, LocalNetwork };

/// In pixels, from the bottom left of the screen.
struct Area {
    Vec2 origin;
    Vec2 size;
};

struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
};

bool CanVibrate();
void PlayHaptic(HapticTypes pattern);

/// As in "en-US".
std::string Locale();
/// "US"; empty when the locale names none.
std::string CountryCode();
/// In English: "English", "French", "Chinese", "Japanese", "Korean" and so on, or "Unknown".
std::string Language();

std::string Model();
std::string OperatingSystem();

/// The part of the screen that no notch or system bar covers.
Area SafeArea();
/// Pixels to a point.
float DisplayScale();

Reachability NetworkReachability();
/// The network is known to lead to the internet, and not to a sign-in page.
bool IsInternetVerified();

/// Answers on the main thread, in a later frame.
void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer);

/// Hands a web or store address to the system. Any other kind is refused, since some come from downloaded lists.
void OpenLink(std::string_view url);

}  // namespace Device
