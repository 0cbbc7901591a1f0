#pragma once

#include <optional>
#include <string>

#include "engine/core/Calendar.h"
#include "framework/Vocabulary.h"
#include "framework/events/TimedEvents.h"

namespace Quorvane::Internal::Settings {
class CurrentLevel;
}

struct TemporaryEventsState {
    TemporaryEventType EventType = TemporaryEventType::GOLD_BONUS;
    DateTime Date;  ///< of its launch, in local time
};

/// An event as it is stored.
struct TemporaryEventsSave {
    int LastEventEventTypeIndex = 0;
    std::int64_t LastEventLaunchDate = 0;

    static TemporaryEventsSave Of(const TemporaryEventsState& state);
    /// None for an unknown type, or a date outside the calendar.
    std::optional<TemporaryEventsState> ToState() const;

    std::string ToJson() const;
    static std::optional<TemporaryEventsSave> FromJson(const std::string& text);
};

/// Now and then starts a bonus that lasts a few minutes of the wall clock. It must outlive the levels, since it lets
/// its first chance go by.
class TemporaryEventsManager : public TimedEvents {
public:
    static constexpr const char* TemporaryEventsSave = "MorvekTemporaryEventsSave";

    Ref<Quorvane::Internal::Settings::CurrentLevel> CurrentLevel;
    /// The event that is on, and whether it has only just begun.
    Ref<QvGameEventTemporaryEventTypeBool> OnTemporaryEventRefresh;
    int DurationInSeconds = 300;
    int MinDurationBetweenEvents = 600;
    /// No event starts below this level, and at this level one is certain.
    int MinLevel = 6;
    float PercentToAppear = 0.2f;

    static Ref<TemporaryEventsManager> Instance() { return current.As<TemporaryEventsManager>(); }
    const TemporaryEventsState& LastEvent() const { return _lastEvent; }
    bool IsEventActif(TemporaryEventType type) const override;

    /// Decides once for each load of the scene, and not while the new-item panel is showing.
    void DoRefreshEvents();
    void OnSceneReloaded() { _refreshDone = false; }

    void Load();
    void Save() const;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    double SecondsSinceLaunch() const { return Calendar::LocalNow().SecondsSince(_lastEvent.Date); }
    bool IsRunningNow() const { return SecondsSinceLaunch() < DurationInSeconds; }
    void Launch();
    void Announce(TemporaryEventType type, bool firstShow);

    TemporaryEventsState _lastEvent;
    bool _hasSkipFirstShow = false;
    bool _refreshDone = false;
    TemporaryEventType announced = TemporaryEventType::NONE;
};
