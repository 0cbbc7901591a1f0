#pragma once

#include <chrono>

#include "engine/core/Calendar.h"

/// A length of time, in the ticks of `DateTime`.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

/// Dates as they are stored.
namespace DateTimeExtension {

/// A local time among the preferences. None when nothing readable is there.
void Store(std::string_view key, DateTime local);
std::optional<DateTime> Stored(std::string_view key);

/// The time the game was last open.
void SaveDate();
/// In local time; the start of the calendar when there is none.
DateTime GetSavedDate();
void ResetSavedDate();

/// Stops at the longest span either way.
TimeSpan AddTimeSpan(TimeSpan a, TimeSpan b);

/// A local time as one number: its ticks in UTC, under a top bit that marks it as local.
std::int64_t ToBinary(DateTime local);
std::optional<DateTime> FromBinary(std::int64_t binary);

/// Days since 30 December 1899, the time of day as the fraction. Earlier dates are not read.
double ToOleDate(DateTime date);
std::optional<DateTime> FromOleDate(double days);

}  // namespace DateTimeExtension
