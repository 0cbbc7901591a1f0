#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>

/// A date and time of day, in ticks of 100 ns from the start of year 1.
struct DateTime {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t UnixEpoch = 719'162 * TicksPerDay;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;  ///< the end of year 9999

    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    std::int64_t ticks = 0;

    /// For stored values: none outside the calendar.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds) { return {UnixEpoch + seconds * TicksPerSecond}; }
    static DateTime FromFields(const Fields& fields);

    Fields ToFields() const;
    std::int64_t UnixSeconds() const { return (ticks - UnixEpoch) / TicksPerSecond; }
    std::int64_t UnixMilliseconds() const { return (ticks - UnixEpoch) / TicksPerMillisecond; }
    /// The midnight that began this day.
    DateTime Date() const { return {ticks - ticks % TicksPerDay}; }
    DateTime AddSeconds(double seconds) const { return {ticks + static_cast<std::int64_t>(seconds * TicksPerSecond)}; }
    double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond; }

    auto operator<=>(const DateTime&) const = default;
};

/// The wall clock.
namespace Calendar {

DateTime UtcNow();
DateTime LocalNow();

/// Replaces the system's clock by one whose local time is UTC. An empty one brings the system's back.
void SetClock(std::function<DateTime()> utcNow);

}  // namespace Calendar
