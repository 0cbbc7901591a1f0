#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transient.h"
#include "framework/components/SingletonMB.h"
#include "framework/components/TickedByChannel.h"
#include "framework/time/DateTimeExtension.h"

namespace MorvekPackages::Tech::Times {

class Timer;

/// Counts days and sessions, advances the timers, and words countdowns. Each waking counts a session, so it belongs
/// where it wakes once a run.
class TimeManager : public SingletonMB<TimeManager>, public TickedByChannel {
public:
    static constexpr const char* LastDayKey = "TimeManager_LastDay";
    static constexpr const char* DayCountKey = "TimeManager_DayCount";
    static constexpr const char* DailySessionCountKey = "TimeManager_DailySessionCount";
    static constexpr const char* SessionCountKey = "TimeManager_SessionCount";

    std::string suffixDays = "days";
    std::string suffixHours = "h";
    std::string suffixMinutes = "m";
    std::string suffixSeconds = "s";

    /// Calendar days with a session.
    static int DayCount();
    static int DailySessionCount();
    static int SessionCount();

    /// A new day, with this session as its first.
    static void IncreaseDayCount();
    /// A new day that has had no session yet.
    static void IncreaseDayCountExternal();
    static void ResetValues();

    /// Both take effect at the next step, and the last request wins.
    void AddTimer(Timer& timer);
    void RemoveTimer(Timer& timer);
    /// Timers run whether or not a level is being played.
    void ONFixedUpdate(bool gameHasStarted);

    /// Never negative.
    static TimeSpan GetInterval(DateTime start, DateTime end);
    static double GetIntervalSeconds(DateTime start, DateTime end);
    static bool IsDelayExpired(DateTime start, DateTime end) { return start >= end; }
    /// The time left in its largest unit, as in "3h"; empty in the last second.
    std::string GetCountdownDisplayValue(DateTime start, DateTime end) const;

private:
    using Timers = std::vector<std::weak_ptr<Timer*>>;

    void OnWake() override;

    Transient<Timers> timers, timersToAdd, timersToRemove;
};

}  // namespace MorvekPackages::Tech::Times
