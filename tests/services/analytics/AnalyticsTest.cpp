#include <atomic>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "framework/save/BinaryPrefs.h"
#include "platform/Settings.h"
#include "services/analytics/AnalyticsObservers.h"
#include "services/analytics/AnalyticsTracker.h"
#include "services/remote/RemoteConfigManager.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"
#include "support/StorageFaults.h"

namespace {

using Json = nlohmann::ordered_json;
using MorvekPackages::Tech::BinaryPrefs;

// A module with just enough behaviour to be observed both as an item collector and as a source of
// rewarded videos. Its name appears in the events and begins the key under which its openings are
// counted.
class Stall : public MetaScopeSingletonMB<Stall>, public IMetaCollectorAnalytics, public IMetaRVAnalytics {
public:
    bool isOpen = true;

    std::string ModuleName() const override { return "Stall"; }
    bool VisibilityState() const override { return isOpen; }
    RewardedVideoType RVType() const override { return RewardedVideoType::GetReward; }
    void SetRVType(RewardedVideoType) override {}
};

class PublisherAnalytics : public EngineTest {
protected:
    PublisherAnalytics() {
        VirnelSettings::Data()->IsAnalyticsEnable = true;
        // Members are initialised before this body runs, so the gateway already has its address
        // here.
        Settings::Set("analyticsUrl", gateway.Url("/push-analytics"));
    }

    // The 3 comes back as segment_id in the posted events. Until this has been called, tracked
    // events are dropped.
    void SwitchOn() { manager->Init(std::make_shared<AnalyticsBootStrapper::AnalyticsConfig>(), "4.2.0", 3, 0, 0, 0); }

    /// Runs past the next sending, and returns the events that were posted meanwhile.
    Json NextPosts() {
        // The gateway keeps every request since the test began, so the posts of this round are
        // those from this index on.
        const std::size_t before = gateway.Requests().size();
        RunSeconds(10.1);
        while (Http::PendingCount() > 0) {
            // Frames of zero length let the responses arrive without moving the engine's clock
            // towards another sending, while the sleep gives the network real time.
            engine.Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }

        Json events = Json::array();
        const std::vector<LocalServer::Request> posts = gateway.Requests();
        for (std::size_t i = before; i < posts.size(); ++i) {
            // A body is an array of events, and the arrays are joined in the order of posting.
            // Posts that the gateway refused are included too.
            for (const Json& event : Json::parse(posts[i].body)) events.push_back(event);
        }
        return events;
    }

    static int Openings() { return BinaryPrefs::GetInt("Stall_module_open_count"); }

    // Declared before the gateway, whose handler reads it: members are destroyed in reverse order,
    // so it outlives the server. It is atomic because the handler may run on another thread.
    std::atomic<int> status = 200;
    LocalServer gateway{[this](const LocalServer::Request&) { return LocalServer::Answer{"", status}; }};
    Ref<AnalyticsManager> manager = AnalyticsManager::Instance();
};

TEST_F(PublisherAnalytics, UninitialisedItKeepsAndSendsNothing) {
    manager->TrackEvent("no_rv");
    EXPECT_TRUE(NextPosts().empty());
    EXPECT_FALSE(exists(AnalyticsTracker::Folder()));
}

TEST_F(PublisherAnalytics, AnEventIsPostedAsSoundJson) {
    SwitchOn();
    manager->TrackEvent(EventName::rv_shown, {{"open", true}, {"id", 1234567891}, {"share", 0.1f}, {"text", "a\"b\n"}});
    const Json events = NextPosts();

    ASSERT_EQ(events.size(), 1);
    // Compared as text, which also fixes the order of the keys. The float has to appear as 0.1,
    // not as the longer number it becomes when widened to double, and the quote and line break
    // have to be escaped.
    EXPECT_EQ(events[0]["data"].dump(), R"({"open":true,"id":1234567891,"share":0.1,"text":"a\"b\n"})");
    EXPECT_EQ(events[0]["type"], "impression");
    EXPECT_EQ(events[0]["session_count"], 1);
    EXPECT_EQ(events[0]["segment_id"], 3);
    EXPECT_FALSE(events[0].contains("ab_test_id"));
}

TEST_F(PublisherAnalytics, NoEventIsLostOrDoubledAcrossFilesAndFailures) {
    SwitchOn();
    status = 500;
    for (int i = 0; i < 120; ++i) manager->TrackEvent("tick", {{"n", i}});
    EXPECT_EQ(NextPosts().size(), 120);
    // The 120 events arrive in three posts, so they were spread over several files.
    EXPECT_EQ(gateway.Requests().size(), 3);

    status = 200;
    manager->TrackEvent("tock");
    // The refused 120 are sent again together with the new one, and after this success nothing is
    // left to send.
    EXPECT_EQ(NextPosts().size(), 121);
    EXPECT_TRUE(NextPosts().empty());
    EXPECT_TRUE(is_empty(AnalyticsTracker::Folder()));
}

TEST_F(PublisherAnalytics, AnEventsFileThatCannotBeReadIsKeptAsItIs) {
    SwitchOn();
    manager->TrackEvent("kept");
    // The line is written on a thread of its own.
    for (int tries = 0; tries < 200 && is_empty(AnalyticsTracker::Folder()); ++tries) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Stops the test if no file has appeared, since the iterator below may not be dereferenced for
    // an empty folder.
    ASSERT_FALSE(is_empty(AnalyticsTracker::Folder()));
    const std::filesystem::path file = std::filesystem::directory_iterator(AnalyticsTracker::Folder())->path();
    const auto size = file_size(file);
    StorageFaults::FailReads(file.filename().string(), EIO);
    EXPECT_TRUE(NextPosts().empty());
    // Takes the one error that the failed read reported, so that it is accounted for.
    EXPECT_EQ(TakeErrors(), 1);
    StorageFaults::ReadAll();
    // This run took nothing from it, so it takes nothing away: the events wait for the next start.
    EXPECT_TRUE(NextPosts().empty());
    ASSERT_TRUE(exists(file));
    EXPECT_EQ(file_size(file), size);
}

TEST_F(PublisherAnalytics, AnEventWhoseThreadCannotStartIsKeptInItsPlace) {
    SwitchOn();
    manager->TrackEvent("first");
    // The thread for "first" has been started by now, so the failure falls on "second", which must
    // neither throw nor lose its place.
    StorageFaults::FailThreadStart(1);
    EXPECT_NO_THROW(manager->TrackEvent("second"));
    manager->TrackEvent("third");

    std::vector<std::string> sent;
    for (const Json& event : NextPosts()) sent.push_back(event["name"].get<std::string>());
    EXPECT_THAT(sent, testing::ElementsAre("first", "second", "third"));
}

TEST_F(PublisherAnalytics, AModulesVisitBecomesMetaEventsUnderOneOpenId) {
    SwitchOn();
    Spawn<AnalyticsBootStrapper>();
    const Ref<Stall> stall = Spawn<Stall>();
    // The source is sent as "StallButton", without the folders and the extension.
    stall->OnShow("src/meta/StallButton.cpp");
    stall->itemCollected.Raise(1, 1000, "Coins", 30, "Stall");
    stall->onRVCompleted.Raise(*stall, false);
    stall->isOpen = false;
    stall->OnHide();

    std::vector<std::string> seen;
    for (Json event : NextPosts()) {
        EXPECT_EQ(event["type"], "meta");
        // The id is checked against the stored one and then erased, so that the remaining data can
        // be compared with fixed text.
        EXPECT_EQ(event["data"]["module_open_id"], BinaryPrefs::GetInt("module_open_id"));
        event["data"].erase("module_open_id");
        seen.push_back(event["name"].get<std::string>() + event["data"].dump());
    }
    EXPECT_THAT(
        seen,
        testing::ElementsAre(
            R"(meta_rvm_open{"module_name":"Stall","module_open_count":1,"source":"StallButton"})",
            R"(meta_item_collected{"item_name":"Coins","item_id":1,"pack_id":1000,"item_quantity":30,"module_name":"Stall"})",
            R"(meta_rv_watched{"rv_type":"GetReward"})", R"(meta_rvm_close{"module_name":"Stall"})"));
}

TEST_F(PublisherAnalytics, AnEarlyModuleIsBoundOnceAndOnlyWhileEnabled) {
    // A module that is gone before the bootstrapper starts must not trouble it.
    Destroy(Spawn<Stall>());
    const Ref<Stall> stall = Spawn<Stall>();
    // Switching on and off before the bootstrapper exists could register the module repeatedly. A
    // double binding would show below as 2 openings instead of 1.
    stall->SetEnabled(false);
    stall->SetEnabled(true);
    stall->SetEnabled(false);
    RunFrames();
    Spawn<AnalyticsBootStrapper>();

    stall->SetEnabled(true);
    stall->OnShow("");
    EXPECT_EQ(Openings(), 1);
    stall->SetEnabled(false);
    stall->OnShow("");
    EXPECT_EQ(Openings(), 1);
}

TEST_F(PublisherAnalytics, SwitchedOffNothingIsCounted) {
    // Undoes what the fixture's constructor set, and must come before the bootstrapper is spawned.
    VirnelSettings::Data()->IsAnalyticsEnable = false;
    Spawn<AnalyticsBootStrapper>();
    Spawn<Stall>()->OnShow("");
    EXPECT_EQ(Openings(), 0);
}

}  // namespace
