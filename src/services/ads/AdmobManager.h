#pragma once

#include <memory>

#include "engine/core/Transient.h"
#include "platform/Ads.h"
#include "services/ads/SDKManager.h"

namespace QuenlithTools {

/// The ad units of a format, best paying first. A load that fails tries the next.
enum class AdLevel { HIGH, MID, LOW };
using BannerType = AdLevel;
using InterType = AdLevel;
using RewardType = AdLevel;

/// Every real ad of the game: the banner, the rewarded video, and an interstitial that is kept loaded.
/// The ad service speaks on a thread of its own; everything here happens on the main one.
class AdmobManager : public Singleton<AdmobManager> {
public:
    Event<> loadRewardedAdSuccess;

    void Init() override;

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();

    /// Whether a rewarded video is ready. If not, one starts loading.
    bool IsAdRewardReceive();
    /// `callback` is called once, when the video closes, with whether it was watched to the end. A video that fails to
    /// show never calls it, and calls `onFailedToShow` instead. Returns false, and starts loading, when none is ready.
    bool ShowRewardedAd(std::function<void(bool)> callback, std::function<void()> onFailedToShow = {});
    bool IsShowingVideo() const { return *videoOnScreen != nullptr; }

    /// Each starts from the best unit, unless that format is already loading.
    void RequestBanner() { StartLoading(Format::Banner); }
    void RequestInterstitial() { StartLoading(Format::Interstitial); }
    void RequestRewardedAd() { StartLoading(Format::Rewarded); }

    static Ads::Request CreateAdRequest();

private:
    enum class Format { Banner, Interstitial, Rewarded };

    struct Waterfall {
        std::shared_ptr<Ads::Ad> ad;
        AdLevel level = AdLevel::HIGH;
        bool isCaching = false;
        int request = 0;  ///< counts requests, so that late news of a replaced ad is ignored
    };

    Waterfall& Of(Format format) { return (*waterfalls)[static_cast<int>(format)]; }
    static std::shared_ptr<Ads::Ad> NewAd(Format format, AdLevel level);
    bool ShowOrLoad(Format format, std::string_view notLoadedMessage);
    void StartLoading(Format format);
    void Request(Format format, AdLevel level);
    void Listen(Format format, Ads::Ad& ad, int request);

    void HandleLoaded(Format format);
    void HandleFailedToLoad(Format format, const std::string& message);
    void HandleClosed(Format format);
    void HandleFailedToShow();

    Transient<std::array<Waterfall, 3>> waterfalls;
    /// Held apart from its waterfall, which may move on while the player is still watching.
    Transient<std::shared_ptr<Ads::Ad>> videoOnScreen;
    std::function<void(bool)> ShowVideoRewardFun;
    std::function<void()> showVideoFailedFun;
    bool isInit = false;
    bool isReward = false;
    bool bannerWanted = false;
};

/// What every reward button does. Plays a video, and calls `onClosed` with whether it earned its reward, unless `owner`
/// is gone by then; a video that fails to show earned nothing. Returns false when no video is ready, which the caller
/// tells the player.
///
/// `place` ("video_get_newskin") is counted in the statistics, as watched or as a press that found no video.
bool WatchRewardedVideo(Ref<Entity> owner, const std::string& place, std::function<void(bool earned)> onClosed);

inline constexpr const char* VideoLoadingTip = "The video is loading!";

}  // namespace QuenlithTools
