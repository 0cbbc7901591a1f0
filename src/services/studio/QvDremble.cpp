/*
 * Starts the studio services in a fixed order and then passes game events, ads and network changes
 * between them. OnWake settles which wrapper survives and collects its sibling components; OnStart
 * measures the screen, starts the ads, begins loading the next scene and waits for the network.
 * The static methods go through instance, so most of them need a wrapper that has finished waking.
 */
#include "services/studio/QvDremble.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "framework/components/MenuManagerBase.h"
#include "framework/flow/QvSceneManager.h"
#include "framework/levels/CurrentLevel.h"
#include "platform/Analytics.h"
#include "services/studio/AdsManager.h"
#include "services/studio/InternetReachabilityVerifier.h"
#include "services/studio/NotificationHelper.h"
#include "services/studio/QvAnalytics.h"
#include "services/studio/StudioPlaceholders.h"

using Quorvane::Internal::Settings::CurrentLevel;
using Quorvane::Internal::Settings::FpsSettings;

void QvDremble::WriteFrameRates() {
    for (FpsSettings* record : {&settings()->_30fps, &settings()->_60fps}) {
        // Only the records change here; OldDeviceDetection hands them to the engine. A step of
        // 0.005 s means 200 a second, about 3.3 per frame at 60 frames, and 0.02 s equals four
        // steps.
        record->targetFrameRate = 60;
        record->fixedDeltaTime = 0.005f;
        record->maximumDeltaTime = 0.02f;
    }
}

void QvDremble::OnWake() {
    WriteFrameRates();
    LEVEL_PLAYED_SINCE_WAKE_UP->value = 0;
    FS_INTERSTITIAL_COUNT->value = 0;
    // Of two wrappers waking together, only the one that FindFirst returns stays, whichever wakes
    // first. The other leaves before it subscribes to anything or replaces instance.
    if (instance || Object::FindFirst<QvDremble>() != this) return Destroy(Owner());

    ResetTimeScales();
    remoteConfig = Owner().Get<RemoteConfig>();
    internetReachabilityVerifier = Owner().Get<InternetReachabilityVerifier>();
    _adsManager = Owner().Get<AdsManager>();
    analytics = Owner().Get<QvAnalytics>();
    notificationHelper = Owner().Get<NotificationHelper>();

    instance = this;
    Scenes::sceneLoaded.Subscribe(this, &QvDremble::ResetTimeScales);
    Scenes::activeSceneChanged.Subscribe(this, &QvDremble::ResetTimeScales);
    Owner().KeepAcrossScenes();
}

void QvDremble::OnStart() {
    // A second wrapper is on its way out, and must not load a scene.
    if (instance != this) return;
    MeasureScreen();
    _adsManager->DOStart();
    // Subscribed before the relay and the polling below, so that NetVerified can't miss the first
    // raise.
    OnNetVerified.Subscribe(this, &QvDremble::NetVerified);
    LoadMainScene();
    internetReachabilityVerifier->statusChanged.Subscribe(this,
                                                          [this](bool verified) { OnNetVerified.Raise(verified); });
    // Covers a network verified before the relay was connected, when statusChanged has no further
    // change to report.
    StartRoutine(WaitForNetwork());
}

void QvDremble::OnDisable() { WriteFrameRates(); }

void QvDremble::OnPause(bool paused) {
    if (!paused) return;
    if (notificationHelper) notificationHelper->ActivateNotif();
    Preferences::Save();
}

void QvDremble::OnQuit() { Preferences::Save(); }

void QvDremble::ResetTimeScales() {
    Time::SetScale(1);
    Tween::SetGlobalTimeScale(1);
}

void QvDremble::MeasureScreen() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    screenWidth->value = width;
    screenHeight->value = height;
    // A screen of 1080 by 1920 gives 0.5625 here and about 1.78 below.
    screenRatioWidthHeight->value = width / height;
    screenRatioHeightWidth->value = height / width;
}

void QvDremble::LoadMainScene() {
    // Without a loading page the menu is initialised now and the scene isn't held. With one, both
    // wait for LoadingPageFillAmountImageDone.
    if (!useLoadingPage->value) initMenuManager->Raise(CurrentLevel::instance()->currentLevel(), 0);
    _async = QvSceneManager::LoadNextScene();
    _async.Hold(useLoadingPage->value);
}

void QvDremble::LoadingPageFillAmountImageDone() {
    initMenuManager->Raise(CurrentLevel::instance()->currentLevel(), 0);
    if (Analytics::IsInitialized()) {
        _async.Hold(false);
    } else {
        // Gives analytics another 0.3 s, then lets the scene go whether or not it is ready.
        // Unscaled keeps the delay independent of the time scale.
        Tween::After(this, 0.3f, [this] { _async.Hold(false); }).Unscaled();
    }
}

bool QvDremble::INTERNET_OK() { return instance->internetReachabilityVerifier->IsVerified(); }

Routine QvDremble::WaitForNetwork() {
    while (!internetReachabilityVerifier->IsVerified()) co_await WaitRealSeconds(0.1f);
    OnNetVerified.Raise(true);
}

void QvDremble::NetVerified(bool isOk) {
    if (!isOk) return;
    // A false answer keeps the subscription; the first true one ends it, so the relay and
    // WaitForNetwork may both raise true and analytics still starts once.
    OnNetVerified.Unsubscribe(this, &QvDremble::NetVerified);
    analytics->DOStart();
}

void QvDremble::OnGameStarted(int currentLevel) { instance->analytics->OnGameStarted(currentLevel); }

void QvDremble::OnLevelCompleted(int currentLevel, bool levelCompleted, int score) {
    analytics->OnGameFinished(currentLevel, levelCompleted, score);
}

void QvDremble::ShowCrossPromo() { MorvekDremble::ShowCrossPromo(); }
void QvDremble::HideCrossPromo() { MorvekDremble::HideCrossPromo(); }

void QvDremble::ShowInterstitial(const std::function<void()>& onComplete, bool ignoreConditions,
                                 const std::string& tag) {
    // The tag is tested first, so other tags leave the flag set. The exchange clears it, so only
    // one "level_win" is skipped.
    if (tag == "level_win" && std::exchange(isPlayClaimX5Ad, false)) return;
    if (MorvekDremble::IsInterstitialAvailable()) {
        Log::Info("QvDremble showInterstitial");
        // Counts only requests made while an ad is available; the request below goes out either
        // way.
        ++instance->FS_INTERSTITIAL_COUNT->value;
    }
    MorvekDremble::ShowInterstitial(onComplete, ignoreConditions, tag);
}

void QvDremble::ShowRewardedVideo(const Answer& OnSuccess, const std::string& adName) {
    if (adsManager()->IsReadyRewardedVideo(adName)) {
        adsManager()->ShowRewardedVideo(OnSuccess, adName);
    } else if (OnSuccess) {
        // An unavailable video is answered like an unwatched one, so the caller isn't left
        // waiting.
        OnSuccess(false);
    }
}

void QvDremble::ShowPopupContinue(const Answer& onRewardedVideoSuccess) {
    if (adsManager()->IsReadyRewardedVideo("")) {
        Log::Info("QVDREMBLE ShowPopupContinue ---> SHOW POPUP CONTINUE!!");
        MenuManagerBase::ShowPopupContinue(onRewardedVideoSuccess);
    } else if (onRewardedVideoSuccess) {
        // The player sees no popup if no video could back its offer; the caller gets false at
        // once.
        onRewardedVideoSuccess(false);
    }
}
