/*
 * Passes the game's calls on to the part that handles them: opening ads to ADManager, ad settings
 * to MorvekAds, games and events to MorvekAnalytics, cross-promotion to MorvekDrembleBehaviour and
 * consent to MorvekGDPR. Only the player's cohort is read and written here, under its own
 * preference key.
 */
#include "services/publisher/MorvekDremble.h"

#include "engine/storage/Preferences.h"
#include "framework/levels/CurrentLevel.h"
#include "services/ads/ADManager.h"
#include "services/publisher/MorvekAds.h"
#include "services/publisher/MorvekAnalytics.h"
#include "services/publisher/MorvekDrembleBehaviour.h"
#include "services/publisher/MorvekGDPR.h"

using Quorvane::Internal::Settings::CurrentLevel;

using Tq::ADManager;

namespace {

constexpr std::string_view CohortKey = "MorvekDremble_Cohort";

}  // namespace

bool MorvekDremble::IsRewardedVideoAvailable(const std::string& adName) {
    return ADManager::Instance()->IsAdReady(adName);
}

void MorvekDremble::ShowRewardedVideo(const Answer& onComplete, const std::string& adName) {
    ADManager::Instance()->OpenAd(adName, onComplete);
}

bool MorvekDremble::IsInterstitialAvailable() { return MorvekAds::IsInterstitialAvailable(); }

void MorvekDremble::ShowInterstitial(const std::function<void()>& onComplete, bool, const std::string& adName) {
    // The caller is answered before the ad is considered, so its code goes on whether or not an ad
    // opens, and doesn't wait for one to close.
    if (onComplete) onComplete();
    const Ref<ADManager> ads = ADManager::Instance();
    // The manager decides by ad name and current level. The handler is empty because the caller
    // has already had its answer.
    if (ads->IsAdBeOpenInLevel(adName, CurrentLevel::instance()->currentLevel())) ads->OpenAd(adName, {});
}

void MorvekDremble::ShowBanner(const std::function<void(float)>& onBannerDisplayed) {
    // The height is given as 0 before the banner is opened, so a layout that relies on it sets no
    // room aside.
    if (onBannerDisplayed) onBannerDisplayed(0);
    ADManager::Instance()->OpenAd("banner", {});
}

void MorvekDremble::HideBanner() { ADManager::Instance()->CloseAd("banner"); }

void MorvekDremble::SetInterstitialAdsDisplayConditions(int delayBeforeFirst, int delayBetween, int gamesBetween) {
    // The braces fill the fields in their declared order: (30, 60, 2) sets delayBeforeFirst to 30,
    // delayBetween to 60 and gamesBetween to 2.
    MorvekAds::displayConditions = {delayBeforeFirst, delayBetween, gamesBetween};
}

void MorvekDremble::SetInterstitialAtLaunchConditions(bool showAtLaunch, int firstLaunch) {
    MorvekAds::launchConditions = {showAtLaunch, firstLaunch};
}

void MorvekDremble::SetAdUnit(int adUnitKind, const std::string& id) { MorvekAds::adUnits[adUnitKind] = id; }

void MorvekDremble::OnGameStarted() { MorvekAnalytics::OnGameStarted(); }

void MorvekDremble::OnGameFinished(bool levelComplete, float score, const EventProperties&) {
    MorvekAnalytics::OnGameFinished(levelComplete, score);
}

void MorvekDremble::TrackCustomEvent(const std::string& eventName, const EventProperties&) {
    MorvekAnalytics::TrackCustomEvent(eventName);
}

std::optional<std::string> MorvekDremble::GetPlayerCohort() {
    // The key is tested first so that a player without a cohort differs from one whose stored name
    // is empty.
    if (!Preferences::HasKey(CohortKey)) return std::nullopt;
    return Preferences::GetString(CohortKey);
}

void MorvekDremble::SetPlayerCohort(const std::optional<std::string>& cohortName) {
    // Clearing the cohort deletes the key, which is what makes GetPlayerCohort return nullopt
    // again.
    cohortName ? Preferences::SetString(CohortKey, *cohortName) : Preferences::DeleteKey(CohortKey);
}

void MorvekDremble::ShowCrossPromo(std::function<void(const std::string&)>, std::function<void()> onFailure) {
    MorvekDrembleBehaviour::ShowCrossPromo(onFailure);
}

void MorvekDremble::HideCrossPromo() { MorvekDrembleBehaviour::HideCrossPromo(); }

void MorvekDremble::RequestGdprApplicability(Answer callback) {
    MorvekGDPR::RequestGdprApplicability(std::move(callback));
}
