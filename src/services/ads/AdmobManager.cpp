/*
 * Loads and shows banners, interstitials and rewarded videos, with one waterfall for each format.
 * A request starts at the HIGH unit and moves to MID and then LOW as loads fail. The ad's events
 * are posted to the main thread, where the handlers update the waterfall and answer the waiting
 * callbacks. When an interstitial or a video closes, the next one is requested at once. Init has
 * to run first, since showing does nothing until a format has an ad.
 */
#include "services/ads/AdmobManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/Screen.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace QuenlithTools {
namespace {

/// The keys of the ad units in the settings, by format and level.
constexpr const char* AdmobID[3][3] = {{"bannerUnitHigh", "bannerUnitMid", "bannerUnitLow"},
                                       {"interstitialUnitHigh", "interstitialUnitMid", "interstitialUnitLow"},
                                       {"rewardedUnitHigh", "rewardedUnitMid", "rewardedUnitLow"}};

// Falls back to the full screen width when the safe area is empty. Dividing by the display scale
// turns pixels into points: 1170 pixels at scale 3 give 390.
int BannerWidthInPoints() {
    const float safeWidth = Device::SafeArea().size.x;
    return static_cast<int>((safeWidth > 0 ? safeWidth : static_cast<float>(Screen::Width())) / Device::DisplayScale());
}

}  // namespace

void AdmobManager::Init() {
    // Marks the manager as initialised and tests the former value in one step, so a second call
    // returns here.
    if (std::exchange(isInit, true)) return;
    Log::Info("AdmobManager Init");
    Ads::PauseAppDuringAdsOnIos(true);
    Ads::Initialize([] {});
    RequestBanner();
    RequestInterstitial();
    RequestRewardedAd();
}

void AdmobManager::ShowBanner() {
    // The wish is kept even when there is no banner yet, because Request reads it to decide
    // whether a new banner stays hidden.
    bannerWanted = true;
    if (const auto& banner = Of(Format::Banner).ad) banner->Show();
}

void AdmobManager::HideBanner() {
    bannerWanted = false;
    if (const auto& banner = Of(Format::Banner).ad) banner->Hide();
}

void AdmobManager::ShowInterstitial() { ShowOrLoad(Format::Interstitial, "插页广告还未加载"); }

bool AdmobManager::IsAdRewardReceive() {
    const auto& video = Of(Format::Rewarded).ad;
    if (!video) return false;
    if (video->IsLoaded()) return true;
    Log::Info("视频广告还未加载,尝试加载......");
    RequestRewardedAd();
    return false;
}

bool AdmobManager::ShowRewardedAd(std::function<void(bool)> callback, std::function<void()> onFailedToShow) {
    // A shared copy keeps the ad alive on its own, even if the waterfall replaces its ad.
    const std::shared_ptr<Ads::Ad> video = Of(Format::Rewarded).ad;
    if (!video) return false;
    ShowVideoRewardFun = std::move(callback);
    if (!ShowOrLoad(Format::Rewarded, "视频广告还未加载, 尝试加载。。。。")) return false;
    *videoOnScreen = video;
    showVideoFailedFun = std::move(onFailedToShow);
    return true;
}

bool AdmobManager::ShowOrLoad(Format format, std::string_view notLoadedMessage) {
    const auto& ad = Of(format).ad;
    // No ad object means that this format was never requested, and nothing starts loading here.
    if (!ad) return false;
    if (ad->IsLoaded()) {
        ad->Show();
        return true;
    }
    Log::Info("{}", notLoadedMessage);
    StartLoading(format);
    return false;
}

Ads::Request AdmobManager::CreateAdRequest() {
    return {.testDevices = {"SIMULATOR", ::Settings::Get("adTestDevice")},
            .keywords = {"game"},
            .gender = Ads::Request::Gender::Unknown,
            .birthday = DateTime::FromFields({.year = 1985}),
            .childDirected = false,
            .extras = {{"color_bg", "9B30FF"}}};
}

void AdmobManager::StartLoading(Format format) {
    // The flag is raised and its old value tested together, so a format that is already loading
    // isn't started again from the top.
    if (!std::exchange(Of(format).isCaching, true)) Request(format, AdLevel::HIGH);
}

std::shared_ptr<Ads::Ad> AdmobManager::NewAd(Format format, AdLevel level) {
    // The enum values serve as indexes: Rewarded is 2 and MID is 1, which picks "rewardedUnitMid".
    // Reordering either enum would pick the wrong key.
    std::string unit = ::Settings::Get(AdmobID[static_cast<int>(format)][static_cast<int>(level)]);
    if (format == Format::Banner)
        return Ads::NewBanner(std::move(unit), Ads::AdaptiveBannerSize(BannerWidthInPoints()));
    return format == Format::Interstitial ? Ads::NewInterstitial(std::move(unit)) : Ads::NewRewarded(std::move(unit));
}

void AdmobManager::Request(Format format, AdLevel level) {
    Waterfall& waterfall = Of(format);
    waterfall.level = level;
    waterfall.ad = NewAd(format, level);
    // Listening comes before loading, so that no result is missed. The counter goes up first, so
    // the first ad is request 1 and anything from an earlier ad no longer matches.
    Listen(format, *waterfall.ad, ++waterfall.request);
    waterfall.ad->Load(CreateAdRequest());
    // A banner shows itself when it has loaded, which mustn't be over the loading page.
    if (format == Format::Banner && !bannerWanted) waterfall.ad->Hide();
}

void AdmobManager::Listen(Format format, Ads::Ad& ad, int request) {
    // The service's thread only passes these on. They touch the manager on the main thread, and only while it lives.
    const auto post = [self = Ref<Entity>(this)](std::function<void()> handler) {
        MainThread::Post(self, std::move(handler));
    };
    // Evaluated inside the posted handler, not when the event fires, so an ad replaced in between
    // is ignored too.
    const auto isCurrent = [this, format, request] { return Of(format).request == request; };

    ad.loaded.Subscribe([=, this] {
        post([=, this] {
            if (isCurrent()) HandleLoaded(format);
        });
    });
    ad.failedToLoad.Subscribe([=, this](const std::string& message) {
        post([=, this] {
            if (isCurrent()) HandleFailedToLoad(format, message);
        });
    });
    // Has no check for the current request, because a video can be closed after its waterfall has
    // moved on, and its callback still needs an answer.
    ad.closed.Subscribe([=, this] { post([=, this] { HandleClosed(format); }); });
    if (format != Format::Rewarded) return;
    // Clears what the previous video left behind, so an old reward can't count for this one.
    ad.opening.Subscribe([=, this] { post([this] { isReward = false; }); });
    ad.failedToShow.Subscribe([=, this](const std::string&) { post([this] { HandleFailedToShow(); }); });
    ad.earnedReward.Subscribe([=, this] { post([this] { isReward = true; }); });
}

void AdmobManager::HandleLoaded(Format format) {
    Of(format).isCaching = false;
    if (format == Format::Banner) Log::Info("加载banner成功");
    if (format == Format::Rewarded) {
        Log::Info("加载视频广告成功:");
        loadRewardedAdSuccess.Raise();
    }
}

void AdmobManager::HandleFailedToLoad(Format format, const std::string& message) {
    if (format == Format::Banner) Log::Info("加载banner失败: {}", message);
    if (format == Format::Rewarded) Log::Info("加载视频广告失败: {}", message);

    Waterfall& waterfall = Of(format);
    if (waterfall.level == AdLevel::LOW) {
        // All three units have failed, so loading stops. Lowering the flag lets a later request
        // begin again at HIGH.
        waterfall.isCaching = false;
    } else {
        // The loading flag stays up during the whole descent, so StartLoading can't cut in between
        // two levels.
        Request(format, waterfall.level == AdLevel::HIGH ? AdLevel::MID : AdLevel::LOW);
    }
    // Runs for each unit that fails, so one descent through all three levels counts three
    // failures.
    Statistics::Count("loadad_fail", message);
}

void AdmobManager::HandleFailedToShow() {
    videoOnScreen->reset();
    // Dropped without a call, so that the caller hears only through the failure callback.
    ShowVideoRewardFun = {};
    if (const auto callback = std::exchange(showVideoFailedFun, {})) Log::Guard(callback);
}

void AdmobManager::HandleClosed(Format format) {
    // A closed banner is left alone; only the other two formats are replaced after closing.
    if (format == Format::Banner) return;
    if (format == Format::Rewarded) {
        videoOnScreen->reset();
        showVideoFailedFun = {};
        // The field is emptied before the callback runs, so a callback that shows another video
        // can store a new one without losing it.
        if (const auto callback = std::exchange(ShowVideoRewardFun, {})) Log::Guard([&] { callback(isReward); });
    }
    // Goes past StartLoading on purpose, so a fresh request starts even if one is under way; the
    // request number then silences the older one.
    Of(format).isCaching = true;
    Request(format, AdLevel::HIGH);
}

bool WatchRewardedVideo(Ref<Entity> owner, const std::string& place, std::function<void(bool)> onClosed) {
    const Ref<AdmobManager> ads = AdmobManager::GetInstance();
    // The check itself starts a load when the video isn't ready, so a later press may succeed.
    if (!ads || !ads->IsAdRewardReceive()) {
        if (!place.empty()) Statistics::Count("click_video_fail", place);
        return false;
    }
    // A button that waits for its answer must hear of a video that never showed, or it would wait for good.
    ads->ShowRewardedAd(
        [=](bool earned) {
            MainThread::Post(owner, [=] {
                // A video closed early isn't counted, nor is one with an empty place, but onClosed
                // still gets its answer.
                if (earned && !place.empty()) Statistics::Count(place);
                onClosed(earned);
            });
        },
        [=] { MainThread::Post(owner, [=] { onClosed(false); }); });
    return true;
}

}  // namespace QuenlithTools
