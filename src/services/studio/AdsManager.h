/*
 * Forwards banner and rewarded-video requests to MorvekDremble, while interstitials are inert
 * here: none is ever ready and showing one does nothing, so QvDremble asks MorvekDremble for those
 * directly. Waking sets eventsAreInit; adManagerIsInit follows later, when QvDremble::OnStart
 * calls DOStart.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/publisher/MorvekDremble.h"

/// The wrapper's ad requests, all of which go to the publisher.
class AdsManager : public Component {
public:
    bool adManagerIsInit = false;
    bool eventsAreInit = false;
    bool applicationIsQuitting = false;

    bool IsReadyRewardedVideo(const std::string& adName) const {
        return MorvekDremble::IsRewardedVideoAvailable(adName);
    }
    void ShowRewardedVideo(const MorvekDremble::Answer& OnSuccess, const std::string& adName) const {
        MorvekDremble::ShowRewardedVideo(OnSuccess, adName);
    }

    // Expects to be called once the wrapper has woken, and asks for the banner straight away.
    void DOStart() {
        adManagerIsInit = true;
        SHOW_BANNER();
    }
    void SHOW_BANNER() const { MorvekDremble::ShowBanner(); }
    void ShowInterstitial() const {}
    bool IsReadyInterstitial() const { return false; }
    void InitEvents() { eventsAreInit = true; }

private:
    void OnWake() override { InitEvents(); }
    void OnDestroy() override { applicationIsQuitting = true; }
};
