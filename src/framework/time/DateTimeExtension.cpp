/*
 * Turns dates into numbers and back in two forms: a tagged tick count, which Store and Stored keep
 * as decimal text in the preferences, and a count of days. The tick form holds UTC, with the
 * offset taken from the clocks at the moment of writing and again at the moment of reading.
 * GetSavedDate supplies a fallback where Stored finds no date.
 */
#include "framework/time/DateTimeExtension.h"

#include <cmath>
#include <limits>

#include "engine/storage/Preferences.h"
#include "engine/storage/Strings.h"

namespace DateTimeExtension {
namespace {

constexpr std::string_view LastOpenKey = "LAST_OPEN_TIME";

constexpr std::int64_t LocalFlag = std::numeric_limits<std::int64_t>::min();
// Bits 0 to 61, which leaves out the flag in bit 63.
constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;

constexpr std::int64_t OleEpoch = 693'593 * DateTime::TicksPerDay;
constexpr double MillisecondsPerDay = 86'400'000;

/// The two clocks are read a moment apart, hence the rounding.
std::int64_t TicksAheadOfUtc() {
    const TimeSpan difference(Calendar::LocalNow().ticks - Calendar::UtcNow().ticks);
    return TimeSpan(std::chrono::round<std::chrono::minutes>(difference)).count();
}

}  // namespace

void Store(std::string_view key, DateTime local) { Preferences::SetString(key, std::to_string(ToBinary(local))); }

std::optional<DateTime> Stored(std::string_view key) {
    const auto binary = ParseNumber<std::int64_t>(Preferences::GetString(key));
    return binary ? FromBinary(*binary) : std::nullopt;
}

void SaveDate() { Store(LastOpenKey, Calendar::LocalNow()); }

DateTime GetSavedDate() { return Stored(LastOpenKey).value_or(DateTime()); }

void ResetSavedDate() { Preferences::DeleteKey(LastOpenKey); }

TimeSpan AddTimeSpan(TimeSpan a, TimeSpan b) {
    // The limit is tested before adding, because signed overflow is undefined: with b at -5 ticks,
    // an a below min + 5 gives min.
    if (b.count() < 0 && a < TimeSpan::min() - b) return TimeSpan::min();
    if (b.count() > 0 && a > TimeSpan::max() - b) return TimeSpan::max();
    return a + b;
}

std::int64_t ToBinary(DateTime local) { return LocalFlag | std::max<std::int64_t>(local.ticks - TicksAheadOfUtc(), 0); }

std::optional<DateTime> FromBinary(std::int64_t binary) {
    return DateTime::FromTicks((binary & TicksMask) + (binary & LocalFlag ? TicksAheadOfUtc() : 0));
}

double ToOleDate(DateTime date) {
    // Six hours past the epoch gives 21,600,000 / 86,400,000 = 0.25. Ticks short of a whole
    // millisecond are dropped.
    const std::int64_t wholeMilliseconds = (date.ticks - OleEpoch) / DateTime::TicksPerMillisecond;
    return static_cast<double>(wholeMilliseconds) / MillisecondsPerDay;
}

std::optional<DateTime> FromOleDate(double days) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused before it
    // reaches llround.
    if (!(days >= 0 && days <= ToOleDate({DateTime::MaxTicks}))) return std::nullopt;
    return DateTime::FromTicks(OleEpoch + std::llround(days * MillisecondsPerDay) * DateTime::TicksPerMillisecond);
}

}  // namespace DateTimeExtension
