/*
 * Pins down how the local replacements for device services behave: the journal, the settings,
 * analytics, the locale and the Java bridge. Tests set up LocalPhone or write a settings file,
 * make the calls the game would make, and then read the answers or take the journal's entries.
 * Taking entries removes them, so a second take finds nothing.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Table.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Java.h"
#include "platform/Journal.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using StandInsTest = EngineTest;

TEST_F(StandInsTest, TheJournalIsBoundedAndKeepsTheNewest) {
    // One entry more than fits is written in all, so the oldest, 0, falls out and 1 comes first.
    for (std::size_t i = 0; i < Journal::Capacity; ++i) Journal::Write(Journal::Kind::Sound, std::to_string(i));
    // One byte is left under the limit, and the next character takes three in UTF-8, so the text
    // is cut before it rather than inside it.
    Journal::Write(Journal::Kind::Log, std::string(Journal::MaxTextBytes - 1, '.') + "视频");

    const std::vector<Journal::Entry> entries = Journal::Take();
    EXPECT_EQ(entries.size(), Journal::Capacity);
    EXPECT_EQ(entries.front().text, "1");
    EXPECT_EQ(entries.back(), (Journal::Entry{Journal::Kind::Log, std::string(Journal::MaxTextBytes - 1, '.')}));
    EXPECT_TRUE(Journal::Take().empty());
}

TEST_F(StandInsTest, AsShippedTheGameKnowsNoServerAndAFileCanGiveItOne) {
    for (const std::string& key : Table::Load("settings.json").Keys()) {
        EXPECT_THAT(Settings::Get(key), testing::Not(testing::HasSubstr("://"))) << key;
    }
    // Kept to show that the override leaves alone a key its file does not name.
    const std::string version = Settings::Get("appVersion");
    Files::Write(dataFolder.path / "mine.json", R"({"remoteSettingsUrl": "http://localhost/"})");
    Settings::Override(dataFolder.path / "mine.json");

    EXPECT_EQ(Settings::Get("remoteSettingsUrl"), "http://localhost/");
    EXPECT_EQ(Settings::Get("appVersion"), version);
    // An unknown key or an absent file throws, so a misspelt name cannot pass for an empty
    // setting.
    EXPECT_THROW(Settings::Get("misspelt"), TableError);
    EXPECT_THROW(Settings::Override(dataFolder.path / "absent.json"), TableError);
}

TEST_F(StandInsTest, KeysNeverReachTheJournal) {
    Analytics::SetKeys(Analytics::Store::Android, "secret", "secret");
    Statistics::Start("secret", "store");
    // The size is checked too, because Each holds trivially for an empty list.
    EXPECT_THAT(Journal::Take(Journal::Kind::Analytics),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::Not(testing::HasSubstr("secret")))));
}

TEST_F(StandInsTest, TheLanguageFollowsTheLocale) {
    // Each row gives the system's name, then the expected locale, country and language. Encoding
    // and modifier suffixes are dropped, C becomes en-US, and eo, without a region, has an empty
    // country.
    const std::array<const char*, 4> cases[] = {{"ko_KR.UTF-8", "ko-KR", "KR", "Korean"},
                                                {"fr_BE@euro", "fr-BE", "BE", "French"},
                                                {"C.UTF-8", "en-US", "US", "English"},
                                                {"eo", "eo", "", "Unknown"}};
    for (const auto& [system, locale, country, language] : cases) {
        LocalPhone::Get().locale = system;
        EXPECT_EQ(Device::Locale(), locale);
        EXPECT_EQ(Device::CountryCode(), country);
        EXPECT_EQ(Device::Language(), language);
    }
}

TEST_F(StandInsTest, AnIntentOpensWebAndStoreLinksOnly) {
    for (const char* url : {"market://details?id=a;b", "file:///etc/passwd", "--help", "https://example.org"}) {
        const Java::Value uri = Java::Class("android.net.Uri").Call("parse", {Java::New("java.lang.String", {url})});
        const Java::Value view = Java::Class("android.content.Intent").Field("ACTION_VIEW");
        // A refused address throws nothing here; it just leaves no link in the journal.
        Java::CurrentActivity().Call("startActivity", {Java::New("android.content.Intent", {view, uri})});
    }
    EXPECT_THAT(Journal::Take(Journal::Kind::Link), ElementsAre("market://details?id=a;b", "https://example.org"));
}

TEST_F(StandInsTest, TheBridgeListsPackagesAndFailsOnWhatItDoesNotKnow) {
    LocalPhone::Get().packages = {{"org.example.clock", true}};
    const Java::Value activity = Java::CurrentActivity();
    const Java::Value list = activity.Call("getPackageManager").Call("getInstalledPackages", {0});
    const Java::Value info = list.Call("toArray").AsArray().at(0).Field("applicationInfo");
    EXPECT_EQ(info.Field("packageName").AsText(), "org.example.clock");
    // The true above marks a system package, which comes out as FLAG_SYSTEM being the sole flag.
    EXPECT_EQ(info.Field("flags").AsInt(), info.Field("FLAG_SYSTEM").AsInt());

    // An unknown method, a call without its argument, a field of an empty value and an unknown
    // class all raise the same error type.
    EXPECT_THROW(activity.Call("fly"), Java::Error);
    EXPECT_THROW(activity.Call("startActivity"), Java::Error);
    EXPECT_THROW(Java::Value().Field("x"), Java::Error);
    EXPECT_THROW(Java::New("org.example.Absent"), Java::Error);
}

}  // namespace
