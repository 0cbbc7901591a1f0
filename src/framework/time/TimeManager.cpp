/*
 * Keeps the day and session counts in BinaryPrefs and steps the running timers. OnWake compares
 * the stored day with today and counts either a new day or one more session. Timers are held by
 * weak handles, and requests to add or remove one wait in two lists until ONFixedUpdate merges
 * them into the working list, so a timer's event can make such requests while that list is being
 * walked.
 */
#include "framework/time/TimeManager.h"

#include "engine/core/Time.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/time/Timer.h"

namespace MorvekPackages::Tech::Times {
namespace {

// The sum is made in double, so one past the largest int is brought back to the limit instead of
// overflowing.
void Increase(const char* key) { BinaryPrefs::SetInt(key, Math::SaturateToInt(BinaryPrefs::GetInt(key, 0) + 1.0)); }

void MarkToday() {
    BinaryPrefs::SetDouble(TimeManager::LastDayKey, DateTimeExtension::ToOleDate(Calendar::LocalNow()));
}

bool IsNewDay() {
    const double stored = BinaryPrefs::GetDouble(TimeManager::LastDayKey, 0);
    const std::optional<DateTime> lastDay = DateTimeExtension::FromOleDate(stored);
    // The test is for a different date, not a later one, so a clock put back by a day also starts
    // a new day. A stored 0 stands for no date yet.
    return stored == 0 || !lastDay || lastDay->Date() != Calendar::LocalNow().Date();
}

auto SameAs(const std::weak_ptr<Timer*>& timer) {
    return [target = timer.lock()](const std::weak_ptr<Timer*>& other) { return other.lock() == target; };
}

void AddOnce(std::vector<std::weak_ptr<Timer*>>& list, const std::weak_ptr<Timer*>& timer) {
    if (std::ranges::none_of(list, SameAs(timer))) list.push_back(timer);
}

}  // namespace

int TimeManager::DayCount() { return BinaryPrefs::GetInt(DayCountKey, 1); }
int TimeManager::DailySessionCount() { return BinaryPrefs::GetInt(DailySessionCountKey, 0); }
int TimeManager::SessionCount() { return BinaryPrefs::GetInt(SessionCountKey, 0); }

void TimeManager::IncreaseDayCount() {
    // This must come first: it sets the day's sessions to 0, and the next line makes them 1. On a
    // first run the day count goes from 0 to 1, which matches the default that DayCount reads.
    IncreaseDayCountExternal();
    Increase(DailySessionCountKey);
    Increase(SessionCountKey);
}

void TimeManager::IncreaseDayCountExternal() {
    MarkToday();
    Increase(DayCountKey);
    BinaryPrefs::SetInt(DailySessionCountKey, 0);
}

void TimeManager::ResetValues() {
    MarkToday();
    for (const char* key : {DayCountKey, DailySessionCountKey, SessionCountKey}) BinaryPrefs::SetInt(key, 1);
}

void TimeManager::OnWake() {
    if (IsNewDay()) {
        IncreaseDayCount();
    } else {
        Increase(DailySessionCountKey);
        Increase(SessionCountKey);
    }
}

void TimeManager::AddTimer(Timer& timer) {
    // Dropping the opposite request leaves a timer in at most one of the two waiting lists, so the
    // last request wins whichever list is merged first.
    std::erase_if(*timersToRemove, SameAs(timer.Handle()));
    AddOnce(*timersToAdd, timer.Handle());
}

void TimeManager::RemoveTimer(Timer& timer) {
    std::erase_if(*timersToAdd, SameAs(timer.Handle()));
    AddOnce(*timersToRemove, timer.Handle());
}

void TimeManager::ONFixedUpdate(bool) {
    for (const auto& timer : std::exchange(*timersToAdd, {})) AddOnce(*timers, timer);
    for (const auto& timer : std::exchange(*timersToRemove, {})) std::erase_if(*timers, SameAs(timer));
    std::erase_if(*timers, [](const auto& timer) { return timer.expired(); });

    for (const auto& handle : *timers) {
        // The handle is let go before the update, so that the timer can tell if one of its own events destroys it.
        Timer* const timer = handle.expired() ? nullptr : *handle.lock();
        // Null when the event of an earlier timer in this same walk has destroyed this one.
        if (timer) timer->Update(Time::FixedStep());
    }
}

TimeSpan TimeManager::GetInterval(DateTime start, DateTime end) {
    // An end that lies before the start gives zero, which the countdown shows as empty text.
    return std::max(TimeSpan(end.ticks - start.ticks), TimeSpan::zero());
}

double TimeManager::GetIntervalSeconds(DateTime start, DateTime end) {
    return std::chrono::duration<double>(GetInterval(start, end)).count();
}

std::string TimeManager::GetCountdownDisplayValue(DateTime start, DateTime end) const {
    using namespace std::chrono;
    const TimeSpan span = GetInterval(start, end);
    // Rounding down to seconds first keeps a fraction from adding a whole unit: 60.5 seconds show
    // as 1m, not 2m. Days, hours and minutes then round up, so 2 hours 10 minutes give 3h, while
    // exactly one hour is not above the hour limit and gives 60m.
    const seconds whole = floor<seconds>(span);
    if (span > days(1)) return std::to_string(ceil<days>(whole).count()) + suffixDays;
    if (span > hours(1)) return std::to_string(ceil<hours>(whole).count()) + suffixHours;
    if (span > minutes(1)) return std::to_string(ceil<minutes>(whole).count()) + suffixMinutes;
    if (span > seconds(1)) return std::to_string(whole.count()) + suffixSeconds;
    return {};
}

}  // namespace MorvekPackages::Tech::Times
