#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Assets.h"
#include "services/publisher/EventProperties.h"

class AnalyticsTracker;

// clang-format off
enum class EventName {
    app_install, app_open, fs_shown, fs_watched, fs_click, rv_shown, rv_watched, rv_click, banner_shown, banner_click,
    ad_revenue, iap, game_start, game_finish,
};
// clang-format on

/// How the analytics client files and sends its events.
class IConfig {
public:
    virtual ~IConfig() = default;

    /// Empty means all.
    virtual std::vector<std::string> EnabledEvents() const = 0;
    virtual int GetMaxNumberOfEventsPerFile() const = 0;
    virtual int GetSenderWaitIntervalSeconds() const = 0;
    virtual int SessionCount() const = 0;
    virtual int SessionIdRenewalIntervalInSeconds() const = 0;
};

/// The publisher's analytics client. The game never calls `Init`, so every event is dropped with a warning.
class AnalyticsManager : public Asset {
public:
    static Ref<AnalyticsManager> Instance();

    /// From now on events are filed, and posted to the setting "analyticsUrl". An id of 0 is none.
    void Init(std::shared_ptr<const IConfig> config, std::string sdkIdentifier, int segmentationId, int abTestId,
              int cohortId, int versionId);

    /// With no type, the event's name decides it.
    void TrackEvent(const std::string& eventName, const EventProperties& eventCustomData = {},
                    const std::string& eventType = {});
    void TrackEvent(EventName eventName, const EventProperties& eventCustomData = {},
                    const std::string& eventType = {});
    /// The same with the custom data as the text of a JSON object.
    void TrackJsonEvent(const std::string& eventName, const std::string& json, const std::string& eventType = {});
    void TrackJsonEvent(EventName eventName, const std::string& json, const std::string& eventType = {});

private:
    void KeepSessionAlive();

    std::shared_ptr<const IConfig> _morvekAnalyticsConfig;
    std::string _morvekDrembleIdentifier;
    int _segmentationId = 0, _abTestId = 0, _abTestCohortId = 0, _abTestVersionId = 0;
    Ref<AnalyticsTracker> tracker;

    std::string sessionId;
    double sessionStart = 0, lastEvent = 0;  ///< real time
};
