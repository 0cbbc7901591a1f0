#pragma once

#include <string_view>

#include "framework/time/DateTimeExtension.h"

/// When a reward was last taken, as kept among the preferences.
namespace Cooldown {

/// The start of the calendar when nothing readable is stored.
inline DateTime LastOpened(std::string_view key) { return DateTimeExtension::Stored(key).value_or(DateTime()); }

/// Stores the present time, and returns it.
inline DateTime Restart(std::string_view key) {
    const DateTime now = Calendar::LocalNow();
    DateTimeExtension::Store(key, now);
    return now;
}

inline bool IsOver(DateTime lastOpened, float hours) {
    return Calendar::LocalNow().SecondsSince(lastOpened) >= hours * 3600.0;
}

}  // namespace Cooldown
