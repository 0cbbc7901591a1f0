/*
 * Sends level starts, level ends and cross-promotion events to Analytics, and tells MorvekDremble
 * about starts and wins. The game count, high score and player identifier live in Preferences, so
 * they carry over between runs. QvDremble drives it: DOStart creates or reads the identifier once
 * the network is verified, and OnGameStarted and OnGameFinished bracket each level.
 */
#include "services/studio/QvAnalytics.h"

#include "engine/core/Log.h"
#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "services/publisher/MorvekDremble.h"

namespace {

constexpr std::string_view UniqueIdKey = "UNIQUE_ID";
constexpr std::string_view GameCountKey = "GAME_COUNT";
constexpr std::string_view HighScoreKey = "QvDremble_HighScore";

void ReportLevel(Analytics::Progression status, int level, std::optional<int> score = {}) {
    if (Analytics::IsInitialized()) {
        // Padding to five digits turns level 7 into "00007", so names sort as text in the order of
        // their numbers.
        Analytics::ProgressionEvent(status, {::Settings::Get("appVersion"), fmt::format("{:05}", level)}, score);
    } else {
        Log::Warning("GA is not init");
    }
    // The end of a level goes by the same name as its start.
    Analytics::CustomEvent("Game Start");
}

}  // namespace

std::optional<std::string> QvAnalytics::GetPlayerTestGroup() { return MorvekDremble::GetPlayerCohort(); }

void QvAnalytics::CreateUniqueID() {
    UNIQUEID = Preferences::GetString(UniqueIdKey);
    // An empty stored value counts as a first launch. The new identifier is saved at once, so that
    // a crash soon afterwards doesn't lead to a second one.
    if (UNIQUEID.empty()) {
        Log::Info("FIRST TIME APP LAUNCHED ==> CREATE UNIQUE IDENTIFIER");
        UNIQUEID = Guid::New().ToString();
        Preferences::SetString(UniqueIdKey, UNIQUEID);
        Preferences::Save();
    } else {
        Log::Info("NOT FIRST TIME APP LAUNCHED ==> GET UNIQUE IDENTIFIER");
    }
    Log::Info("UNIQUE ID = {}", UNIQUEID);
}

void QvAnalytics::OnClickedCrossPromo(const std::string& thisGame, const std::string& gameClicked) {
    Analytics::CustomEvent("Cross Promo - OnClicked", {{"thisGame", thisGame}, {"gameClicked", gameClicked}});
}

void QvAnalytics::OnShowCrossPromo(const std::string& thisGame, const std::string& gameShowed) {
    Analytics::CustomEvent("Cross Promo - OnShow", {{"thisGame", thisGame}, {"gameShowed", gameShowed}});
}

int QvAnalytics::gameCount() { return Preferences::GetInt(GameCountKey); }
void QvAnalytics::set_gameCount(int count) { Preferences::SetInt(GameCountKey, count); }

void QvAnalytics::OnGameStarted(int currentLevel) {
    MorvekDremble::OnGameStarted();
    // Adding 1.0 makes the sum a double: at 2147483647 it yields 2147483648 instead of overflowing
    // an int, and is then brought back into range.
    set_gameCount(Math::SaturateToInt(gameCount() + 1.0));
    ReportLevel(Analytics::Progression::Start, currentLevel);
}

void QvAnalytics::OnGameFinished(int currentLevel, bool levelComplete, int score, const EventProperties&) {
    const auto points = static_cast<float>(score);
    if (Preferences::GetFloat(HighScoreKey) < points) Preferences::SetFloat(HighScoreKey, points);
    // MorvekDremble hears of wins only. A win with -5 points reaches it as 0, while ReportLevel
    // below sends no score at all.
    if (levelComplete) MorvekDremble::OnGameFinished(true, std::max(points, 0.f));
    ReportLevel(levelComplete ? Analytics::Progression::Complete : Analytics::Progression::Fail, currentLevel,
                score >= 0 ? std::optional(score) : std::nullopt);
}
