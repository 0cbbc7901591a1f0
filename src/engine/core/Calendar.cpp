/*
 * Converts ticks to calendar fields and back, and tells the time from the system's clock or an
 * injected one. Both readings start at `UtcNow`, so one replacement governs them together.
 */
#include "engine/core/Calendar.h"

#include <chrono>
#include <ctime>

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

std::function<DateTime()> injectedClock;

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime{ticks};
}

DateTime DateTime::FromFields(const Fields& fields) {
    using namespace std::chrono;
    // A day past the month's end runs on into the next: 31 February 2023 becomes 3 March.
    const sys_days date = year(fields.year) / fields.month / fields.day;
    const Ticks sinceEpoch =
        date.time_since_epoch() + hours(fields.hour) + minutes(fields.minute) + seconds(fields.second);
    return {UnixEpoch + sinceEpoch.count()};
}

DateTime::Fields DateTime::ToFields() const {
    using namespace std::chrono;
    // Starting from midnight makes the division exact. Noon on 31 December 1969 is half a day
    // before the epoch and would otherwise be cut to 0, which is 1 January 1970.
    const year_month_day date{sys_days(days((Date().ticks - UnixEpoch) / TicksPerDay))};
    const auto second = static_cast<int>(ticks % TicksPerDay / TicksPerSecond);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

DateTime Calendar::UtcNow() {
    if (injectedClock) return injectedClock();
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {DateTime::UnixEpoch + sinceEpoch.count()};
}

DateTime Calendar::LocalNow() {
    const DateTime utc = UtcNow();
    // Keeps an injected time independent of the machine's time zone.
    if (injectedClock) return utc;
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, daylight saving included.
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Calendar::SetClock(std::function<DateTime()> utcNow) { injectedClock = std::move(utcNow); }
