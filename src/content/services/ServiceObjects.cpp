/*
 * Creates the scene objects that carry the publisher, analytics, advertising, A/B test and device
 * services, and connects them to the kit's shared values, channels and settings. Each function
 * makes its own root object and none calls another. PublisherAssets prepares what the publisher
 * root needs, and the game's _QvDrembleSettings is the one settings object that three of the
 * services share.
 */
#include "content/services/ServiceObjects.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/meta/Upgrades.h"
#include "framework/components/SceneHelpers.h"
#include "platform/Settings.h"
#include "services/abtest/ABTestHandler.h"
#include "services/ads/SDKManager.h"
#include "services/ads/YuansRect.h"
#include "services/analytics/AnalyticsObservers.h"
#include "services/publisher/MorvekDrembleBehaviour.h"
#include "services/publisher/MorvekGDPR.h"
#include "services/publisher/MorvekSettings.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/studio/AdsManager.h"
#include "services/studio/FacebookInit.h"
#include "services/studio/InternetReachabilityVerifier.h"
#include "services/studio/NotificationHelper.h"
#include "services/studio/OldDeviceDetection.h"
#include "services/studio/QvAnalytics.h"
#include "services/studio/QvDremble.h"
#include "services/studio/StudioPlaceholders.h"

// The analytics keys are read from the platform settings when this is constructed, so a key
// changed later does not reach the asset. Each asset is created under the path its own class
// declares, which keeps the name in one place.
PublisherAssets::PublisherAssets(const Kit&)
    : gameAnalytics(Object::CreateTemplate("GameAnalytics")->Add<GameAnalytics>()) {
    const Ref<MorvekSettings> settings = NewAsset(MorvekSettings::Path);
    settings->GameAnalyticsIosGameKey = ::Settings::Get("analyticsIosGameKey");
    settings->GameAnalyticsIosSecretKey = ::Settings::Get("analyticsIosSecretKey");
    settings->GameAnalyticsAndroidGameKey = ::Settings::Get("analyticsAndroidGameKey");
    settings->GameAnalyticsAndroidSecretKey = ::Settings::Get("analyticsAndroidSecretKey");

    const Ref<VirnelSettingsData> switches = NewAsset(VirnelSettings::Path);
    // Both features are on from the start; nothing here makes them depend on consent or platform.
    switches->IsAnalyticsEnable = true;
    switches->IsRemoteConfigsEnable = true;
}

// The flags attach the handler to the new object and return it. Its cohort is the same shared
// value that the hidden cohort button on the home screen is given. The caller gets the object, not
// the component.
Ref<Object> AddABTestHandler(const Kit& kit) {
    const Ref<ABTestHandler> handler = kit.flags.AddHandler(Object::Create("ABTEST HANDLER"));
    handler->OnABTestInitialized = kit.channels.abTestInitialized;
    handler->incrementalPanelConfigINK = kit.Get<Upgrades>().ink.config;
    handler->COHORT = kit.values.cohort;
    return handler->Owner();
}

// Takes the analytics template from PublisherAssets, whose constructor also fills in the keys.
// Consent lives on a child object, apart from the publisher's own component.
void AddPublisherRoot(const Kit& kit) {
    const Ref<Object> root = Object::Create("MorvekDremble");
    root->Add<MorvekDrembleBehaviour>()->gameAnalyticsPrefab = kit.Get<PublisherAssets>().gameAnalytics;
    root->AddChild("Consent")->Add<MorvekGDPRBehaviour>();
}

void AddMetaAnalytics() { Object::Create("AnalyticsBootStrapper")->Add<AnalyticsBootStrapper>(); }

// What it adds is the FacebookInit object with the shared settings; it moves no scene on by
// itself.
void AddSceneAdvancer(const Kit& kit) {
    Object::Create("FacebookInit")->Add<FacebookInit>()->settings = kit.Get<GameSettings>()._QvDrembleSettings;
}

// The helpers and the wrapper share one object, and the wrapper is added last, so the others are
// already in place beside it.
void AddWrapper(const Kit& kit) {
    const Ref<Object> root = Object::Create("QvDremble");
    root->Add<RemoteConfig>();
    root->Add<InternetReachabilityVerifier>();
    root->Add<AdsManager>();
    root->Add<QvAnalytics>();
    root->Add<NotificationHelper>()->settings = kit.Get<GameSettings>()._QvDrembleSettings;

    const Ref<QvDremble> wrapper = root->Add<QvDremble>();
    // These are the kit's shared values and not copies of numbers, so the counters and screen
    // sizes are common to all who hold them.
    wrapper->LEVEL_PLAYED_SINCE_WAKE_UP = kit.values.levelsPlayedSinceWakeUp;
    wrapper->FS_INTERSTITIAL_COUNT = kit.values.interstitialCount;
    wrapper->useLoadingPage = kit.values.useLoadingPage;
    wrapper->screenWidth = kit.values.screenWidth;
    wrapper->screenHeight = kit.values.screenHeight;
    wrapper->screenRatioWidthHeight = kit.values.screenRatioWidthHeight;
    wrapper->screenRatioHeightWidth = kit.values.screenRatioHeightWidth;
    // The one channel the wrapper is handed to hold; the two below are bound the other way, as
    // calls into it.
    wrapper->initMenuManager = kit.channels.initMenuManager;
    Listen(wrapper, kit.channels.loadingBarFull, &QvDremble::LoadingPageFillAmountImageDone);
    Listen(wrapper, kit.channels.levelCompleted, &QvDremble::OnLevelCompleted);
}

// The only object in this group marked with DontDestroyMeOnLoad, so that it outlives a change of
// scene. The detection works on the shared isOldDevice and vibrationEnabled values, which other
// code can read without knowing this object.
void AddOldDeviceDetection(const Kit& kit) {
    const Ref<Object> root = Object::Create("OldDeviceDetection");
    root->Add<DontDestroyMeOnLoad>();
    const Ref<OldDeviceDetection> detection = root->Add<OldDeviceDetection>();
    detection->isOldDevice = kit.values.isOldDevice;
    detection->settings = kit.Get<GameSettings>()._QvDrembleSettings;
    detection->vibrationEnabled = kit.values.vibrationEnabled;
}

// Needs nothing from the kit: both components stand on objects of their own with no fields to
// fill.
void AddAdServices() {
    Object::Create("SDKManager")->Add<QuenlithTools::SDKManager>();
    Object::Create("YuansRect")->Add<YuansRect>();
}
