/*
 * Turns each event into one line of JSON and hands it to the tracker, which files and sends it.
 * All forms of TrackEvent and TrackJsonEvent end in the one that takes a name and JSON text, where
 * the session is renewed if needed and the common fields and custom data are put together. The
 * line leaves only after the device has answered with its advertising id. Without a config from
 * Init the event is dropped before any session or user id is touched.
 */
#include "services/analytics/AnalyticsManager.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Strings.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/analytics/AnalyticsTracker.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* UserIdKey = "MORVEK_ANALYTICS_USER_IDENTIFIER";
constexpr const char* SessionCountKey = "MORVEK_ANALYTICS_SESSION_COUNT";

// The order must match EventName: NameOf uses the enum value as an index, and DefaultType turns an
// index back into the enum.
constexpr std::array AppEventNames{"app_install", "app_open",   "fs_shown",   "fs_watched",   "fs_click",
                                   "rv_shown",    "rv_watched", "rv_click",   "banner_shown", "banner_click",
                                   "ad_revenue",  "iap",        "game_start", "game_finish"};

std::string NameOf(EventName event) { return AppEventNames.at(static_cast<std::size_t>(event)); }

std::string DefaultType(const std::string& eventName) {
    const auto found = std::ranges::find(AppEventNames, eventName);
    if (found == AppEventNames.end()) return "custom";
    const auto event = static_cast<EventName>(found - AppEventNames.begin());
    // Relies on the ad events standing together in the enum: rv_click gives impression, while
    // ad_revenue and iap give app.
    return event >= EventName::fs_shown && event <= EventName::banner_click ? "impression" : "app";
}

// Invalid UTF-8 is replaced instead of throwing, and the lack of indent keeps the text on one
// line, as the tracker's line-by-line files need.
std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// A value goes by how it reads: the text "3" is a number, and "True" a boolean.
Json CustomValue(const EventValue& value) {
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    const std::string lowered = Lowercase(text);

    if (lowered == "true" || lowered == "false") return lowered == "true";
    // Whole numbers are tried first, so "3" stays an integer and "3.5" falls through to the
    // double.
    if (const auto whole = ParseNumber<std::int64_t>(text)) return *whole;
    if (const auto number = ParseNumber<double>(text)) return *number;
    return text;
}

std::string UserId() {
    if (!Preferences::HasKey(UserIdKey)) Preferences::SetString(UserIdKey, Guid::New().ToString());
    return Preferences::GetString(UserIdKey);
}

std::string Timestamp(DateTime utc) {
    const DateTime::Fields at = utc.ToFields();
    // The remainder keeps only the milliseconds within the second: 61042 ms gives 042.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", at.year, at.month, at.day, at.hour, at.minute,
                       at.second, utc.ticks / DateTime::TicksPerMillisecond % 1000);
}

const char* Connectivity() {
    const Device::Reachability network = Device::NetworkReachability();
    if (network == Device::Reachability::None) return "Offline";
    return network == Device::Reachability::MobileData ? "Network" : "Wifi";
}

}  // namespace

Ref<AnalyticsManager> AnalyticsManager::Instance() {
    static Ref<AnalyticsManager> instance;
    if (!instance) instance = Assets::Make<AnalyticsManager>();
    return instance;
}

void AnalyticsManager::Init(std::shared_ptr<const IConfig> config, std::string sdkIdentifier, int segmentationId,
                            int abTestId, int cohortId, int versionId) {
    // A later call replaces the config and ids used here, but the running tracker is not made anew
    // with them.
    _morvekAnalyticsConfig = std::move(config);
    _morvekDrembleIdentifier = std::move(sdkIdentifier);
    _segmentationId = segmentationId;
    _abTestId = abTestId;
    _abTestCohortId = cohortId;
    _abTestVersionId = versionId;

    // A second tracker would send the same files again.
    if (tracker || !_morvekAnalyticsConfig) return;
    tracker = Assets::Make<AnalyticsTracker>(_morvekAnalyticsConfig);
    tracker->Start();
}

void AnalyticsManager::TrackEvent(const std::string& eventName, const EventProperties& eventCustomData,
                                  const std::string& eventType) {
    Json data = Json::object();
    for (const auto& [key, value] : eventCustomData) data[key] = CustomValue(value);
    TrackJsonEvent(eventName, ToText(data), eventType);
}

void AnalyticsManager::TrackEvent(EventName eventName, const EventProperties& eventCustomData,
                                  const std::string& eventType) {
    TrackEvent(NameOf(eventName), eventCustomData, eventType);
}

void AnalyticsManager::TrackJsonEvent(EventName eventName, const std::string& json, const std::string& eventType) {
    TrackJsonEvent(NameOf(eventName), json, eventType);
}

void AnalyticsManager::TrackJsonEvent(const std::string& eventName, const std::string& json,
                                      const std::string& eventType) {
    if (!_morvekAnalyticsConfig) {
        Log::Warning("Event couldn't be sent because of MorvekAnalyticsConfig being null");
        return;
    }

    // Must come before the event is built, which reads the session id, start and count that this
    // may change.
    KeepSessionAlive();
    Json event{{"id", Guid::New().ToString()},
               {"user_id", UserId()},
               {"name", eventName},
               {"type", eventType.empty() ? DefaultType(eventName) : eventType},
               {"session_id", sessionId},
               {"session_length", static_cast<int>(Time::Real() - sessionStart)},
               {"session_count", Preferences::GetInt(SessionCountKey)},
               {"created_at", Timestamp(Calendar::UtcNow())},
               {"advertising_id", ""},
               {"bundle_id", ::Settings::Get("bundleId")},
               {"platform", "android"},
               {"os_version", Device::OperatingSystem()},
               {"app_version", ::Settings::Get("appVersion")},
               {"limit_ad_tracking", true},
               {"locale", Device::Locale()},
               {"developer_device_id", ""},
               {"device", Device::Model()},
               {"connectivity", Connectivity()},
               {"md_version", _morvekDrembleIdentifier}};
    if (_segmentationId > 0) event["segment_id"] = _segmentationId;
    if (_abTestId > 0) event["ab_test_id"] = _abTestId;
    if (_abTestCohortId > 0) event["cohort_id"] = _abTestCohortId;
    if (_abTestVersionId > 0) event["version_id"] = _abTestVersionId;
    // Parsing without exceptions turns bad text into a discarded value, which is no object, so
    // broken JSON and an array such as [1] both end as empty data.
    const Json data = Json::parse(json, nullptr, false);
    event["data"] = data.is_object() ? data : Json::object();

    // The callback holds its own copy of the event, so the id and time are those of the call and
    // only the two advertising fields are overwritten. If the tracker is gone by then, the event
    // is dropped.
    Device::RequestAdvertisingId([to = tracker, eventName, event](const Device::AdvertisingId& answer) mutable {
        event["advertising_id"] = answer.id;
        event["limit_ad_tracking"] = !answer.trackingEnabled;
        if (to) to->Track(eventName, ToText(event));
    });
}

void AnalyticsManager::KeepSessionAlive() {
    // The exchange records this event as the latest while giving the time of the one before, so
    // idle is the gap between events. With an interval of 300 seconds, events at 1000, 1200 and
    // 1450 share a session, and one at 1800 starts another.
    const double idle = Time::Real() - std::exchange(lastEvent, Time::Real());
    if (!sessionId.empty() && idle <= _morvekAnalyticsConfig->SessionIdRenewalIntervalInSeconds()) return;

    sessionId = Guid::New().ToString();
    sessionStart = Time::Real();
    // Adding 1.0 computes in double, so a count at the int maximum is held there instead of
    // overflowing.
    const int count = Math::SaturateToInt(Preferences::GetInt(SessionCountKey) + 1.0);
    Preferences::SetInt(SessionCountKey, count);
    Log::Info("[Analytics] Renew session id: {}, session count incremented to: {}", sessionId, count);
}
