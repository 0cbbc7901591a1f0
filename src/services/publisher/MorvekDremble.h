#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/publisher/EventProperties.h"

/// The front door to the publisher: ads, analytics, the player's cohort, cross-promotion and consent.
///
/// Its ads show nothing and answer inside the call; the real ones come from `AdmobManager`. Any callback may be empty.
class MorvekDremble {
public:
    using Answer = std::function<void(bool)>;

    static constexpr const char* VERSION = "4.2.0";

    static bool IsRewardedVideoAvailable(const std::string& adName = "");
    static void ShowRewardedVideo(const Answer& onComplete, const std::string& adName = "");
    /// Nothing is ever loaded here, so no notice ever comes.
    static void SubscribeOnRewardedVideoLoaded(const Answer&) {}
    static void UnSubscribeOnRewardedVideoLoaded(const Answer&) {}

    static bool IsInterstitialAvailable();
    static void ShowInterstitial(const std::function<void()>& onComplete = {}, bool ignoreConditions = false,
                                 const std::string& adName = "");
    /// The callback is given the banner's height.
    static void ShowBanner(const std::function<void(float)>& onBannerDisplayed = {});
    static void HideBanner();

    static void SetInterstitialAdsDisplayConditions(int delayBeforeFirst, int delayBetween, int gamesBetween);
    static void SetInterstitialAtLaunchConditions(bool showAtLaunch, int firstLaunch);
    static void SetAdUnit(int adUnitKind, const std::string& id);

    static void OnGameStarted();
    static void OnGameFinished(float score) { OnGameFinished(true, score); }
    static void OnGameFinished(bool levelComplete, float score, const EventProperties& properties = {});
    /// Only the name reaches the analytics service.
    static void TrackCustomEvent(const std::string& eventName, const EventProperties& properties = {});

    static std::optional<std::string> GetPlayerCohort();
    static void SetPlayerCohort(const std::optional<std::string>& cohortName);
    /// The publisher runs no tests of its own.
    static std::vector<std::string> GetAbTests() { return {}; }

    static void ShowCrossPromo(std::function<void(const std::string& promotedApp)> onSuccess = {},
                               std::function<void()> onFailure = {});
    static void HideCrossPromo();

    /// Answered once the consent module knows; a later request replaces one that is still waiting.
    static void RequestGdprApplicability(Answer callback);
    static void TryToShowAppRater() {}
};
