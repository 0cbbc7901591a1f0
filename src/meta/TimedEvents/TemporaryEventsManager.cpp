/*
 * Decides whether a timed bonus starts, goes on or stays away, and tells listeners through
 * OnTemporaryEventRefresh. The last launch is kept as a type and a local date, saved as JSON, so
 * an event still runs after a restart if its time isn't up. DoRefreshEvents decides once until
 * OnSceneReloaded rearms it, and OnFrame announces the end when the time runs out.
 */
#include "meta/TimedEvents/TemporaryEventsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/JsonDepth.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/time/DateTimeExtension.h"
#include "interface/rewards/PanelNewItemUnlockedControllerSO.h"
#include "services/abtest/ABTestHandler.h"

using Json = nlohmann::ordered_json;
using MorvekPackages::Tech::BinaryPrefs;

namespace {

// NONE serves as the count of real types, so it must stay behind them in the enum.
constexpr int EventTypes = static_cast<int>(TemporaryEventType::NONE);

bool IsSwitchedOn() { return ABTestHandler::instance && ABTestHandler::instance->UI_TEMPORARY_EVENTS(); }

bool IsNewItemShowing() {
    const auto panel = PanelNewItemUnlockedControllerSO::instance;
    return panel && panel->myGameObject && panel->myGameObject->IsActiveSelf();
}

}  // namespace

TemporaryEventsSave TemporaryEventsSave::Of(const TemporaryEventsState& state) {
    return {static_cast<int>(state.EventType), DateTimeExtension::ToBinary(state.Date)};
}

std::optional<TemporaryEventsState> TemporaryEventsSave::ToState() const {
    const std::optional<DateTime> date = DateTimeExtension::FromBinary(LastEventLaunchDate);
    if (!date || LastEventEventTypeIndex < 0 || LastEventEventTypeIndex >= EventTypes) return std::nullopt;
    return TemporaryEventsState{static_cast<TemporaryEventType>(LastEventEventTypeIndex), *date};
}

std::string TemporaryEventsSave::ToJson() const {
    return Json{{"LastEventEventTypeIndex", LastEventEventTypeIndex}, {"LastEventLaunchDate", LastEventLaunchDate}}
        .dump();
}

std::optional<TemporaryEventsSave> TemporaryEventsSave::FromJson(const std::string& text) {
    if (IsJsonTooDeep(text)) return std::nullopt;
    // Parsing with exceptions off gives a discarded value for bad text, which the object test
    // turns away.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    // A missing key is added as null by this lookup and then fails the integer test, which is why
    // json isn't const.
    const Json type = json["LastEventEventTypeIndex"], date = json["LastEventLaunchDate"];
    if (!type.is_number_integer() || !date.is_number_integer()) return std::nullopt;
    // A number too big for an int is clamped instead of wrapping round to a valid index.
    return TemporaryEventsSave{Math::SaturateToInt(type.get<double>()), date.get<std::int64_t>()};
}

void TemporaryEventsManager::OnWake() {
    current = this;
    Load();
}

void TemporaryEventsManager::OnDestroy() {
    // An older manager destroyed late must not clear a newer one that has taken its place.
    if (current == Ref(this)) current = nullptr;
}

void TemporaryEventsManager::Load() {
    const auto saved = ::TemporaryEventsSave::FromJson(BinaryPrefs::GetString(TemporaryEventsSave));
    _lastEvent = (saved ? saved->ToState() : std::nullopt).value_or(TemporaryEventsState());
}

void TemporaryEventsManager::Save() const {
    try {
        BinaryPrefs::SetString(TemporaryEventsSave, ::TemporaryEventsSave::Of(_lastEvent).ToJson());
    } catch (const std::exception& error) {
        Log::Error("Something went wrong in TemporaryEvents saving {}", error.what());
    }
}

bool TemporaryEventsManager::IsEventActif(TemporaryEventType type) const {
    // _lastEvent keeps its type after the event is over, so the type alone proves nothing.
    return IsSwitchedOn() && _lastEvent.EventType == type && IsRunningNow();
}

void TemporaryEventsManager::DoRefreshEvents() {
    // These exits leave _refreshDone as it was, so a call made while the panel shows doesn't use
    // up the decision.
    if (!IsSwitchedOn() || _refreshDone || IsNewItemShowing()) return;
    _refreshDone = true;

    if (IsRunningNow()) {
        // Finding an event under way counts as the chance let go by, so the next one isn't
        // skipped.
        _hasSkipFirstShow = true;
        return Announce(_lastEvent.EventType, false);
    }
    // The gap is counted from the launch: with 300 and 600, an event launched at 12:00 ends at
    // 12:05, and the next can't start until after 12:15.
    if (SecondsSinceLaunch() > DurationInSeconds + MinDurationBetweenEvents) {
        const int level = CurrentLevel->currentLevel();
        // The exchange comes first in the test, so the first chance is used up even below
        // MinLevel.
        if (!std::exchange(_hasSkipFirstShow, true) || level < MinLevel) return;
        if (Random::Value() <= PercentToAppear || level == MinLevel) return Launch();
    }
    // Reached during the gap between events, or when the draw fails.
    Announce(TemporaryEventType::NONE, false);
}

void TemporaryEventsManager::Launch() {
    _lastEvent = {static_cast<TemporaryEventType>(Random::Range(0, EventTypes)), Calendar::LocalNow()};
    Announce(_lastEvent.EventType, true);
    Save();
}

// Once NONE is announced the test fails, so the end is raised once and not on each frame.
void TemporaryEventsManager::OnFrame() {
    // The coins and the shop go by what was last announced, which would otherwise hold until the next level.
    if (announced != TemporaryEventType::NONE && !IsRunningNow()) Announce(TemporaryEventType::NONE, false);
}

void TemporaryEventsManager::Announce(TemporaryEventType type, bool firstShow) {
    announced = type;
    OnTemporaryEventRefresh->Raise(type, firstShow);
}
