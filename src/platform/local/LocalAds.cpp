// An ad service with no network behind it. Like a real one it answers late, from another thread, and not always with an
// ad.

#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/Ads.h"
#include "platform/Journal.h"
#include "platform/local/AdViews.h"
#include "platform/local/LocalPhone.h"

namespace Ads {
namespace {

constexpr int LoadFrames = 12;
/// Slimmer than a phone's, so that a strip with nothing to show stays clear of the drawing panel.
constexpr int BannerWidthToHeight = 20;

using Supply = LocalPhone::AdSupply;

/// The main thread waits for it, which is what puts every result on a fixed frame.
void OnServiceThread(const std::function<void()>& report) {
    try {
        std::thread([&report] { Log::Guard(report); }).join();
    } catch (const std::system_error&) {
        // Out of threads for now: the report comes from here, on the same frame.
        Log::Guard(report);
    }
}

/// What all formats share. A call may come from the service's thread, so each does its work from the main thread's
/// queue.
class LocalAd : public Ad, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(std::string_view formatName, std::string unitId) : format(formatName), unit(std::move(unitId)) {}

    void Load(const Request&) override {
        Note("load");
        MainThread::Post([ad = weak_from_this()] { StartGlobalRoutine(AnswerLater(ad)); });
    }

    bool IsLoaded() const override { return filled && LocalPhone::Get().adSupply != Supply::NoFill; }

protected:
    void Note(std::string_view what) const {
        Journal::Write(Journal::Kind::Ad, fmt::format("{} {} ({})", format, what, unit));
    }

    template <class... Args>
    void Report(std::string_view what, const Event<Args...>& event, const std::decay_t<Args>&... payload) {
        Note(what);
        OnServiceThread([&] { event.Raise(payload...); });
    }

    /// Runs `work` in the next frame, and keeps the ad alive until then.
    void Later(std::function<void()> work) {
        MainThread::Post([self = shared_from_this(), work = std::move(work)] { work(); });
    }

    const std::string_view format;
    const std::string unit;
    bool filled = false;

private:
    virtual void OnLoaded() {}

    static Routine AnswerLater(std::weak_ptr<LocalAd> handle) {
        co_await WaitFrames(LoadFrames);
        if (const std::shared_ptr<LocalAd> ad = handle.lock()) ad->Answer();
    }

    void Answer() {
        const LocalPhone& phone = LocalPhone::Get();
        filled = !unit.empty() && phone.adSupply != Supply::NoFill && !phone.emptyAdUnits.contains(unit);
        if (!filled) return Report("failed to load", failedToLoad, "No fill");
        Report("loaded", loaded);
        OnLoaded();
    }
};

class Banner : public LocalAd {
public:
    Banner(std::string unitId, BannerSize bannerSize) : LocalAd("banner", std::move(unitId)), size(bannerSize) {}
    ~Banner() override {
        if (strip.WasSet()) MainThread::Post([view = strip] { Destroy(view); });
    }

    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }

private:
    void OnLoaded() override { UpdateStrip(); }

    void SetWanted(bool on) {
        Note(on ? "show" : "hide");
        wanted = on;
        Later([this] { UpdateStrip(); });
    }

    void UpdateStrip() {
        if (!strip && wanted && filled) strip = CreateBannerStrip(size);
        if (strip) strip->SetActive(wanted && filled);
    }

    BannerSize size;
    bool wanted = true;
    Ref<Object> strip;
};

class FullScreenAd : public LocalAd {
public:
    FullScreenAd(std::string unitId, bool paysReward)
        : LocalAd(paysReward ? "rewarded" : "interstitial", std::move(unitId)), rewarded(paysReward) {}

    void Show() override {
        Note("show");
        const bool canShow = IsLoaded() && LocalPhone::Get().adSupply != Supply::FailToShow;
        filled = false;
        Later([this, canShow] {
            canShow ? Open() : Report("failed to show", failedToShow, "The ad could not be shown");
        });
    }

private:
    void OnLoaded() override {
        if (rewarded) Later([this] { rewardedVideoLoaded.Raise(unit); });
    }

    void Open() {
        PlaceholderVideo::Create(rewarded)->ended.Subscribe(
            [this, self = shared_from_this()](bool watched) { Later([this, watched] { Close(watched); }); });
        Report("opening", opening);
    }

    void Close(bool watched) {
        if (watched && rewarded) Report("reward earned", earnedReward);
        Report("closed", closed);
    }

    bool rewarded;
};

}  // namespace

void PauseAppDuringAdsOnIos(bool pause) {
    Journal::Write(Journal::Kind::Ad, fmt::format("pause during ads on iOS: {}", pause));
}

void Initialize(std::function<void()> onDone) {
    Journal::Write(Journal::Kind::Ad, "initialize");
    if (onDone) MainThread::Post([onDone = std::move(onDone)] { OnServiceThread(onDone); });
}

BannerSize AdaptiveBannerSize(int width) { return {width, width / BannerWidthToHeight}; }

std::shared_ptr<Ad> NewBanner(std::string unit, BannerSize size) {
    return std::make_shared<Banner>(std::move(unit), size);
}
std::shared_ptr<Ad> NewInterstitial(std::string unit) { return std::make_shared<FullScreenAd>(std::move(unit), false); }
std::shared_ptr<Ad> NewRewarded(std::string unit) { return std::make_shared<FullScreenAd>(std::move(unit), true); }

}  // namespace Ads
