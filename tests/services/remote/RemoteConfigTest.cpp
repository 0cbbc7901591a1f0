/*
 * Checks how remote settings are requested, cached and turned into typed item records. A helper
 * imitates a new run by destroying the manager, serving one prepared answer and subscribing
 * several times, while the cache in the binary preferences carries over from one run to the next.
 * The tests then read the records through the new manager, so an answer that is refused shows up
 * as the records of an earlier run.
 */
#include <thread>

#include "economy/items/ItemRecords.h"
#include "framework/save/BinaryPrefs.h"
#include "platform/Journal.h"
#include "platform/Settings.h"
#include "services/remote/RemoteConfigManager.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"

namespace {

using namespace MorvekPackages::Tech::Items;
using MorvekPackages::Tech::BinaryPrefs;
using testing::ElementsAre;

constexpr const char* CacheKey = "ConfigPlayerPrefs";
// Records are grouped under the full name of their class. Of the four skins only id 100 fits: "x"
// is no number, 1e10 exceeds a 32-bit int and 3 is no object. The last group names a class that is
// no item and yields nothing.
constexpr const char* Records = R"({
    "Morvek_Config": {"segmentationId": 4, "cohortId": 0, "cohortName": "B"},
    "MorvekPackages.Tech.Items.ItemServer": [{"id": 7}],
    "MorvekPackages.Tech.Items.SkinServer": [{"id": "x"}, {"id": 1e10}, 3, {"id": 100, "price": 5, "other": []}],
    "System.Diagnostics.Process": [{"id": 9}]
})";

class RemoteSettings : public EngineTest {
protected:
    RemoteSettings() { VirnelSettings::Data()->IsRemoteConfigsEnable = true; }

    /// A new run's request, made by two subscribers. Returns the error that both got.
    std::string Ask(const LocalServer::Answer& answer) {
        // Frames run after this so that the old manager is gone before the first subscription asks
        // for a new one.
        Destroy(RemoteConfigManager::Instance());
        RunFrames();
        const LocalServer server([answer](const LocalServer::Request&) { return answer; });
        Settings::Set("remoteSettingsUrl", server.Url("/api/settings?"));

        std::vector<std::string> errors;
        const auto note = [&errors](const std::string& error) { errors.push_back(error); };
        RemoteConfigHelper::SubscribeAndInit(owner, note);
        RemoteConfigHelper::SubscribeAndInit(owner, note);
        for (int frame = 0; frame < 5000 && errors.empty(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Subscribes after the answer has arrived. No frame follows, so this callback has to be
        // called at once for the count of three to be right.
        RemoteConfigHelper::SubscribeAndInit(owner, note);

        // Copied into the fixture because the server ends with this function.
        requests = server.Requests();
        EXPECT_THAT(errors, ElementsAre(errors.at(0), errors.at(0), errors.at(0)));
        return errors.at(0);
    }

    static std::vector<int> ItemIds() {
        std::vector<int> ids;
        for (const auto& item : RemoteConfigManager::Instance()->GetSubclassesItems<ItemServer>())
            ids.push_back(item->id);
        return ids;
    }

    Ref<Object> owner = Object::Create("Subscriber");
    std::vector<LocalServer::Request> requests;
};

TEST_F(RemoteSettings, OneRequestBringsTheRecordsThatFitTheirClass) {
    Settings::Set("appVersion", "1 &b=2");
    BinaryPrefs::SetInt("ConfigPlayerPrefscohortId", 3);
    EXPECT_EQ(Ask({Records}), "");

    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].target,
              "/api/settings?app_version=1%20%26b%3D2&bundle_id=com.quorvane.tarnhollow&platform=android"
              "&app_open_count=0&md_version=4.2.0&uuid=00000000-0000-0000-0000-000000000000");

    const Ref<RemoteConfigManager> manager = RemoteConfigManager::Instance();
    // Skins are found here because they derive from the item class, whereas GetItems below counts
    // only the item with id 7.
    EXPECT_THAT(ItemIds(), ElementsAre(100, 7));
    EXPECT_EQ(manager->GetItems<ItemServer>().size(), 1);
    EXPECT_EQ(manager->GetItem<SkinServer>()->price, 5);
    // The record does not mention this field, so it keeps its default.
    EXPECT_TRUE(manager->GetItem<SkinServer>()->enabled);
    EXPECT_FALSE(manager->GetItem<PackServer>());
    EXPECT_EQ(manager->SegmentationId(), 4);
    EXPECT_EQ(manager->AbTestCohortName(), "B");
    // The 3 stored beforehand is removed, as the answer brings a cohort id of 0.
    EXPECT_FALSE(BinaryPrefs::HasKey("ConfigPlayerPrefscohortId"));
}

TEST_F(RemoteSettings, TheLogNeverShowsTheAdvertisingId) {
    Ask({Records});
    const std::vector<std::string> lines = Journal::Take(Journal::Kind::Log);
    EXPECT_THAT(lines, testing::Contains(testing::EndsWith("&uuid=***")));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("0000-0000"))));
}

TEST_F(RemoteSettings, OnlyAJsonObjectReplacesTheCache) {
    Ask({Records});
    // Well-formed, but nested 200,000 arrays deep, where a recursive reader could run out of
    // stack. It must be refused with an error like the others.
    const std::string bottomless = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    const std::vector<LocalServer::Answer> useless{{"<html>Sign in</html>"}, {""}, {"[]"}, {"{}", 500}, {bottomless}};
    for (const LocalServer::Answer& answer : useless) {
        EXPECT_NE(Ask(answer), "") << answer.body.substr(0, 20);
        EXPECT_EQ(BinaryPrefs::GetString(CacheKey), Records);
        EXPECT_THAT(ItemIds(), ElementsAre(100, 7));
    }

    // An empty object is a valid answer, so unlike those above it replaces the cache and leaves no
    // items.
    EXPECT_EQ(Ask({"{}"}), "");
    EXPECT_THAT(ItemIds(), ElementsAre());
}

TEST_F(RemoteSettings, ADamagedCacheReadsAsEmpty) {
    // Cut off after 150 characters, the text is no longer complete JSON. The 404 brings nothing in
    // its place, so the items are read from this cache.
    BinaryPrefs::SetString(CacheKey, std::string(Records).substr(0, 150));
    Ask({"", 404});
    EXPECT_THAT(ItemIds(), ElementsAre());
}

TEST_F(RemoteSettings, SwitchedOffTheyAnswerWithoutAsking) {
    // The constructor switched them on, so this has to be set before asking.
    VirnelSettings::Data()->IsRemoteConfigsEnable = false;
    EXPECT_EQ(Ask({Records}), "The Remote Settings are disabled");
    EXPECT_TRUE(requests.empty());
}

}  // namespace
