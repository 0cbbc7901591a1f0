#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Event.h"

/// The ad service. Its calls may be made from its own events as well as from the main thread.
namespace Ads {

/// Who an ad is asked for.
struct Request {
    enum class Gender { Unknown, Male, Female };

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    DateTime birthday;
    bool childDirected = false;
    std::map<std::string, std::string> extras;
};

/// In points: pixels divided by the display scale.
struct BannerSize {
    int width = 0;
    int height = 0;
};

/// One ad of one unit. Letting go of it cancels its load, and takes a banner off the screen.
///
/// Its events are raised on the service's thread, where the scene must not be touched: go through `MainThread::Post`.
class Ad {
public:
    virtual ~Ad() = default;

    /// Ends in `loaded` or `failedToLoad`, never inside this call.
    virtual void Load(const Request& request) = 0;
    /// A full-screen ad that has been shown is no longer loaded.
    virtual bool IsLoaded() const = 0;
    /// A banner appears as soon as it has loaded, unless it has been hidden.
    virtual void Show() = 0;
    /// Only the player can close a full-screen ad.
    virtual void Hide() {}

    Event<> loaded;
    Event<const std::string&> failedToLoad;  ///< with the service's message
    Event<> opening;
    Event<const std::string&> failedToShow;
    Event<> earnedReward;  ///< before `closed`, if a rewarded video was watched to its end
    Event<> closed;
    Event<> leftApplication;
};

void PauseAppDuringAdsOnIos(bool pause);
void Initialize(std::function<void()> onDone);

/// The size that the service chooses for a banner of this width on a portrait screen.
BannerSize AdaptiveBannerSize(int width);

/// Anchored at the bottom of the screen.
std::shared_ptr<Ad> NewBanner(std::string unit, BannerSize size);
std::shared_ptr<Ad> NewInterstitial(std::string unit);
std::shared_ptr<Ad> NewRewarded(std::string unit);

/// Raised on the main thread with the unit whenever a rewarded video has loaded, after any result queued before it.
inline Event<const std::string&> rewardedVideoLoaded;

}  // namespace Ads
