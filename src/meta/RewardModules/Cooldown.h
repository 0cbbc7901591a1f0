#pragma once

#include <charconv>
#include <string>

#include "engine/storage/Preferences.h"
#include "framework/time/DateTimeExtension.h"

/// When a reward was last taken, as kept among the preferences.
namespace Cooldown {

/// The start of the calendar when nothing readable is stored.
inline DateTime LastOpened(std::string_view key) {
    const std::string text = Preferences::GetString(key);
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return DateTimeExtension::FromBinary(binary).value_or(DateTime());
}

/// Stores the present time, and returns it.
inline DateTime Restart(std::string_view key) {
    const DateTime now = Calendar::LocalNow();
    Preferences::SetString(key, std::to_string(DateTimeExtension::ToBinary(now)));
    return now;
}

inline bool IsOver(DateTime lastOpened, float hours) {
    return Calendar::LocalNow().SecondsSince(lastOpened) >= hours * 3600.0;
}

}  // namespace Cooldown
