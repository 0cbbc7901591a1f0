#pragma once

#include "engine/scene/Scenes.h"
#include "framework/Vocabulary.h"
#include "framework/settings/QvDrembleSettings.h"

class AdsManager;
class InternetReachabilityVerifier;
class NotificationHelper;
class QvAnalytics;
class RemoteConfig;

/// The studio's wrapper around the publisher's services. It lives from the start-up scene on, loads the race scene,
/// and sets time running normally again at every scene change.
class QvDremble : public Component {
public:
    using Answer = std::function<void(bool)>;

    static inline Ref<QvDremble> instance;
    /// The claim panel's ×5 video was watched, so the interstitial that would follow is skipped.
    static inline bool isPlayClaimX5Ad = false;

    Ref<GlobalInt> LEVEL_PLAYED_SINCE_WAKE_UP;
    Ref<GlobalInt> FS_INTERSTITIAL_COUNT;
    Ref<GlobalBool> useLoadingPage;
    Ref<GlobalFloat> screenWidth, screenHeight;
    Ref<GlobalFloat> screenRatioWidthHeight, screenRatioHeightWidth;
    Ref<QvGameEventIntInt> initMenuManager;
    Event<bool> OnNetVerified;

    static bool isInit() { return static_cast<bool>(instance); }
    static Ref<AdsManager> adsManager() { return instance->_adsManager; }
    static bool SOUNDS_ON() { return instance->soundIsOn; }
    static void SetSOUNDS_ON(bool on) { instance->soundIsOn = on; }
    static bool INTERNET_OK();
    static auto settings() { return Quorvane::Internal::Settings::QvDrembleSettings::instance(); }
    static std::string appName() { return settings()->name; }

    static void OnGameStarted(int currentLevel);
    static void ShowCrossPromo();
    static void HideCrossPromo();
    /// Straight after the ×5 video, "level_win" shows nothing and doesn't call back.
    static void ShowInterstitial(const std::function<void()>& onComplete, bool ignoreConditions,
                                 const std::string& tag);
    static void ShowRewardedVideo(const Answer& OnSuccess, const std::string& adName);
    static void ShowPopupContinue(const Answer& onRewardedVideoSuccess);

    /// Gives both frame-rate records the one timing that the physics is tuned for.
    static void WriteFrameRates();

    void OnLevelCompleted(int currentLevel, bool levelCompleted, int score);
    void LoadingPageFillAmountImageDone();
    void OnGameManagerStarted() {}
    void OnMainSceneWillBeReloaded() {}

private:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void ResetTimeScales();
    void MeasureScreen();
    void LoadMainScene();
    Routine WaitForNetwork();
    void NetVerified(bool isOk);

    bool soundIsOn = false;
    Ref<RemoteConfig> remoteConfig;
    Ref<InternetReachabilityVerifier> internetReachabilityVerifier;
    Ref<AdsManager> _adsManager;
    Ref<QvAnalytics> analytics;
    Ref<NotificationHelper> notificationHelper;
    SceneLoad _async;
};
