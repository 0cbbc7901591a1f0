/*
 * Counts games and keeps the high score in the preferences, sends progression events, and reports
 * app opens and shown ads to a tracking server with GET requests. The saved count goes up when a
 * game starts and is only read when it finishes, so each finish relies on an earlier start.
 * Consent has to be stored before the app-open event goes out, because the event's parameters
 * depend on it.
 */
#include "services/publisher/MorvekAnalytics.h"

#include <fmt/core.h>

#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "services/publisher/MorvekDremble.h"
#include "services/publisher/MorvekGDPR.h"
#include "services/publisher/MorvekSettings.h"

namespace {

constexpr std::string_view Tag = "MorvekAnalytics";
constexpr std::string_view GameCountKey = "MorvekDremble_GameCount";
constexpr std::string_view HighScoreKey = "MorvekDremble_HighScore";
constexpr std::array Milestones{2, 10, 100, 1000};

}  // namespace

void MorvekAnalytics::InitializeAnalytics(Ref<MorvekSettings> settings, bool consent) {
    Settings = std::move(settings);
    MorvekTrackers::_consent = consent;
    MorvekTrackers::TrackAppOpen();
}

void MorvekAnalytics::OnGameStarted() {
    gameStarted = true;
    // Adding 1.0 makes the sum a double, so a count of 2147483647 can't overflow an int before it
    // is brought back into range.
    Preferences::SetInt(GameCountKey, Math::SaturateToInt(Preferences::GetInt(GameCountKey) + 1.0));
    Analytics::ProgressionEvent(Analytics::Progression::Start, {"game"});
}

void MorvekAnalytics::OnGameFinished(bool levelComplete, float score) {
    const int gameCount = Preferences::GetInt(GameCountKey);
    // Compared before the new score is saved, or it could never be greater. A score equal to the
    // record doesn't count as a new one.
    const bool newHighScore = score > Preferences::GetFloat(HighScoreKey);
    if (newHighScore) Preferences::SetFloat(HighScoreKey, score);

    Analytics::ProgressionEvent(levelComplete ? Analytics::Progression::Complete : Analytics::Progression::Fail,
                                {"game"}, Math::SaturateToInt(score));
    // A count of 10 writes two log lines, one for each service; a count of 11 writes none.
    if (std::ranges::count(Milestones, gameCount) > 0) {
        for (const char* service : {"Tenjin", "Adjust"}) {
            MorvekLog::Log(Tag, fmt::format("Sending {}_games_played event to {}.", gameCount, service));
        }
    }
    // Cleared before the listeners run, so they already see HasGameStarted() as false.
    gameStarted = false;
    OnGamePlayed.Raise(gameCount, newHighScore);
}

void MorvekAnalytics::TrackCustomEvent(const std::string& eventName) {
    MorvekLog::Log(Tag, "Sending custom event to GameAnalytics : " + eventName);
    if (Analytics::IsInitialized()) Analytics::DesignEvent(eventName);
}

void MorvekTrackers::TrackAppOpen() {
    // Drawn before the event is sent, since TrackEvent reads it; later events carry the same id
    // until the next app open.
    _sessionId = Guid::New().ToString();
    TrackEvent({"app_open"});
}

void MorvekTrackers::TrackEvent(TrackersParams event) {
    Http::Fields& query = event.parameters;
    // Parameters without a name are dropped first, then the event's name goes to the front and the
    // common fields to the end.
    std::erase_if(query, [](const auto& parameter) { return parameter.first.empty(); });
    if (!event.event_name.empty()) query.insert(query.begin(), {"event_name", event.event_name});
    query.insert(query.end(), {{"bundle_id", ::Settings::Get("bundleId")},
                               {"morvekdremble_version", MorvekDremble::VERSION},
                               {"app_version", ::Settings::Get("appVersion")},
                               {"session_id", _sessionId},
                               {"platform", "android"},
                               {"idfa", _consent ? MorvekGDPR::_idfa : "no_consent_given"},
                               {"__localisation", "true"},
                               {"data_source", ::Settings::Get("trackersToken")}});

    Http::Get(::Settings::Get("trackersUrl") + "?" + Http::Query(query)).OnDone([](const HttpResponse& response) {
        MorvekLog::Log("MorvekTrackersAPI", response.Ok() ? fmt::format("Successfully tracked: {}", response.status)
                                                          : "Error while tracking: " + response.error);
    });
}
