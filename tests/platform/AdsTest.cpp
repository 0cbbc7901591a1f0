/*
 * Takes placeholder ads through loading, showing and closing and compares the order of their
 * events. Load subscribes to an ad's events before starting it, appends their names to heard and
 * checks that they arrive off the main thread. LoadedVideo waits for the load and clears heard, so
 * a test that uses it sees what follows. LocalPhone sets how the ad supply behaves.
 */
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "platform/Ads.h"
#include "platform/local/AdViews.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AdsTest : public EngineTest {
protected:
    // The event is static and a test's subscriber captures the fixture, so it must be gone before
    // the fixture is.
    ~AdsTest() override { Ads::rewardedVideoLoaded.Clear(); }

    std::shared_ptr<Ads::Ad> Load(std::shared_ptr<Ads::Ad> ad) {
        const auto hear = [this](auto& event, const char* name) {
            event.Subscribe([this, name] {
                EXPECT_NE(std::this_thread::get_id(), mainThread) << name;
                heard.push_back(name);
            });
        };
        hear(ad->loaded, "loaded");
        hear(ad->failedToLoad, "failed to load");
        hear(ad->opening, "opening");
        hear(ad->failedToShow, "failed to show");
        hear(ad->earnedReward, "reward");
        hear(ad->closed, "closed");
        ad->Load({});
        return ad;
    }

    std::shared_ptr<Ads::Ad> LoadedVideo() {
        const std::shared_ptr<Ads::Ad> ad = Load(Ads::NewRewarded("unit"));
        RunSeconds(1);
        heard.clear();
        return ad;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
};

TEST_F(AdsTest, ALoadAnswersOnAFixedFrameAndAnEmptyUnitCanFallBackFromInsideItsEvent) {
    LocalPhone::Get().emptyAdUnits = {"high"};
    std::shared_ptr<Ads::Ad> ad = Load(Ads::NewRewarded("high"));
    // Assigning ad inside its own event drops the test's reference to the ad that is still raising
    // it.
    ad->failedToLoad.Subscribe([&] { ad = Load(Ads::NewRewarded("low")); });
    // Nobody keeps this ad, and heard shows no answer for it: dropping the reference ends the
    // load.
    Load(Ads::NewInterstitial("dropped at once"));

    std::vector<int> frames;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        if (heard.size() > frames.size()) frames.push_back(frame + 1);
    }
    EXPECT_THAT(heard, ElementsAre("failed to load", "loaded"));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GT(frames[0], 1);
    // The fallback starts on the frame of the failure and takes as many frames again, so an answer
    // on frame n is followed by one on frame 2n.
    EXPECT_EQ(frames[1], 2 * frames[0]);
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdsTest, AVideoWatchedToItsEndPaysEvenWithTimeStoppedAndItsResultComesBeforeTheNextLoad) {
    std::shared_ptr<Ads::Ad> ad = LoadedVideo();
    Ads::rewardedVideoLoaded.Subscribe([this] { heard.push_back("notified"); });
    ad->closed.Subscribe([&] {
        MainThread::Post([this] { heard.push_back("paid"); });
        ad = Load(Ads::NewRewarded("unit"));
    });
    Time::SetScale(0);
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded());

    RunSeconds(PlaceholderVideo::Seconds - 0.2);
    EXPECT_THAT(heard, ElementsAre("opening"));
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Placeholder video"));
    RunSeconds(1);
    // The payment is posted to the main thread before the new load starts, so it comes ahead of
    // that load's answer.
    EXPECT_THAT(heard, ElementsAre("opening", "reward", "closed", "paid", "loaded", "notified"));
    EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
}

TEST_F(AdsTest, AVideoTakesEveryTouchAndLeavingItEarlyPaysNothing) {
    const Ref<Object> game = Object::Create("Game");
    game->Add<Ui::Canvas>()->sortingOrder = 1000;
    Ui::Frame::Create("Start", game)->Owner().Add<Ui::Button>();
    // The returned pointer is dropped at once, yet the video stays on screen and its events still
    // come.
    LoadedVideo()->Show();
    RunSeconds(1);

    const std::vector<Ui::Reachable> controls = Ui::ReachableControls();
    ASSERT_EQ(controls.size(), 1u);
    Input::Feed::Press(controls[0].point);
    RunFrames();
    Input::Feed::Release();
    RunSeconds(PlaceholderVideo::Seconds);
    EXPECT_THAT(heard, ElementsAre("opening", "closed"));
    EXPECT_EQ(Ui::ReachableControls().at(0).name, "Start");
}

TEST_F(AdsTest, TheSupplyCanRunDryOrFailToShow) {
    const std::shared_ptr<Ads::Ad> ad = LoadedVideo();
    LocalPhone::Get().adSupply = LocalPhone::AdSupply::NoFill;
    EXPECT_FALSE(ad->IsLoaded());
    ad->Load({});
    RunSeconds(1);

    LocalPhone::Get().adSupply = LocalPhone::AdSupply::FailToShow;
    ad->Load({});
    RunSeconds(1);
    ad->Show();
    RunSeconds(PlaceholderVideo::Seconds + 1);
    // A failed show raises neither opening nor closed, and it uses up the loaded ad.
    EXPECT_THAT(heard, ElementsAre("failed to load", "loaded", "failed to show"));
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdsTest, ABannerIsOnScreenWhileItIsLoadedShownAndHeld) {
    std::shared_ptr<Ads::Ad> banner = Load(Ads::NewBanner("unit", Ads::AdaptiveBannerSize(360)));
    // Hidden before its load has answered, the banner stays off screen once loaded, until Show.
    banner->Hide();
    RunSeconds(1);
    EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
    banner->Show();
    RunFrames(2);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Ad space"));
    // Load's subscriptions hold no reference to the ad, so this lets go of the test's last one and
    // takes the banner down.
    banner.reset();
    RunFrames(2);
    EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
}

}  // namespace
