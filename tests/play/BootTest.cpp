/*
 * Starts the game again and again on one data folder and checks what each run leaves there. A test
 * plays until the race scene is up and closes the game. It then reads preferences.json and the
 * counter files, or damages them before the next run. The shared state is options: the folder and
 * the clock in it carry over from one run to the next within a test. The file helpers need a
 * finished run before them, since they unwrap the files' contents without a fallback.
 */
#include <nlohmann/json.hpp>

#include "content/scenes/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "framework/flow/SceneNames.h"
#include "framework/save/Nrbf.h"
#include "interface/menu/UILoadingPage.h"
#include "support/PlayTest.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A key at the top level of preferences.json, beside LevelKey. Its value is a string that itself
// holds JSON.
constexpr const char* RecordKey = "Vintrope202109";
constexpr const char* LevelKey = "GlobalPlayerPrefsInt_CurrentLevel";

/// Fails as it starts, as a component with a fault would.
class FaultyPart : public Component {
    void OnStart() override { throw std::runtime_error("the faulty part broke"); }
};

class Boot : public PlayTest {
protected:
    static bool InRace() { return Scenes::ActiveName() == SceneNames::Race; }

    /// Starts the game, waits for the race scene, and closes the window.
    void Visit() {
        Play([](Session& game) { ASSERT_TRUE(game.WaitFor(3, InRace)); });
    }

    Files::Path PreferencesFile() const { return options.dataFolder / "preferences.json"; }
    Json SavedPreferences() const { return Json::parse(Files::Read(PreferencesFile()).value()); }
    // Parsed twice: the outer file first, then the text stored under RecordKey.
    Json SavedRecord() const { return Json::parse(SavedPreferences().at(RecordKey).get<std::string>()); }

    // Replaces the given top-level keys whole and keeps the others. Call it between runs, when
    // there is a file to change.
    void Tamper(const Json& changes) const {
        Json preferences = SavedPreferences();
        preferences.update(changes);
        Files::Write(PreferencesFile(), preferences.dump());
    }

    Files::Path CounterFile(const std::string& counter) const {
        return options.dataFolder / ("TimeManager_" + counter + "Count.morveksave");
    }
    // Both std::get calls throw if the file holds anything but a single int, which fails the test.
    int Counter(const std::string& counter) const {
        return std::get<int>(std::get<Nrbf::Scalar>(Nrbf::Read(Files::Read(CounterFile(counter)).value())));
    }
    // The order matters: ElementsAre(2, 1, 3) means day 2, first session of that day, third
    // session overall.
    std::vector<int> Counters() const { return {Counter("Day"), Counter("DailySession"), Counter("Session")}; }
};

TEST_F(Boot, AFreshProfileReachesTheRaceWithinThreeSecondsWhileTheBarFills) {
    Play([](Session& game) {
        std::vector<float> fills;
        // The condition doubles as a probe: each time it is tried, it notes how full the bar is,
        // as long as a loading page exists.
        ASSERT_TRUE(game.WaitFor(3, [&] {
            if (const auto page = Object::FindFirst<UILoadingPage>()) fills.push_back(page->fillImage->fillAmount);
            return InRace();
        }));

        // An empty list would pass as sorted and has no back(), so this must come first.
        ASSERT_FALSE(fills.empty());
        EXPECT_TRUE(std::ranges::is_sorted(fills));
        // More than ten samples strictly between 0.1 and 0.9 show a bar that moves gradually and
        // does not jump from empty to full.
        EXPECT_GT(std::ranges::count_if(fills, [](float fill) { return fill > 0.1f && fill < 0.9f; }), 10);
        EXPECT_EQ(fills.back(), 1);

        game.Wait(0.5);
        EXPECT_FALSE(Object::FindFirst<UILoadingPage>(Search::All));
        EXPECT_EQ(Time::FixedStep(), 0.005f);
    });
}

TEST_F(Boot, ClosingTheWindowLeavesTheWholeRecordInOrder) {
    Visit();
    const Json record = SavedRecord();
    std::string names;
    // ordered_json keeps the keys as they stand in the text, so the comparison covers their order
    // as well as their presence.
    for (const auto& property : record.items()) names += property.key() + " ";
    EXPECT_EQ(names,
              "CurrentLevel UnlockLevel Diamond Heart Revive Power ReducePowerTime OwnSkins UseSkin FreeDialTime "
              "DialUnlockMap VideoSpinCount LevelRate IsProtocol SignRate FirstWeekSign InfinitePowerTime CollectCrown "
              "ReviveCount WatchVideoCount FirstSuccedCount UnlockLevelCount FirstBuyDiamond LastRateTime IsRate "
              "OpenBGM OpenSound DailyGemsCount LastDailyGemsTime CloudSkinCollectCrown ");
}

TEST_F(Boot, DaysAndSessionsAreCountedAcrossRuns) {
    Visit();
    EXPECT_THAT(Counters(), ElementsAre(1, 1, 1));
    Visit();
    EXPECT_THAT(Counters(), ElementsAre(1, 2, 2));
    // Moves the game's clock on by 86400 seconds, one day. The day count goes up and the daily
    // count starts over, while the session count runs on.
    options.now += 24 * 60 * 60;
    Visit();
    EXPECT_THAT(Counters(), ElementsAre(2, 1, 3));
}

TEST_F(Boot, DamagedSavesCostOnlyTheirOwnValues) {
    // Two runs bring both session counts to 2. After the damage, a daily count of 1 therefore
    // means a restart, and a total of 3 means that the total was left alone.
    Visit();
    Visit();
    const Json firstRunRecord = SavedRecord();

    const std::string whole = Files::Read(CounterFile("Day")).value();
    Files::Write(CounterFile("Day"), whole.substr(0, whole.size() / 2));
    RandomSource random;
    std::string noise(200, 0);
    std::ranges::generate(noise, [&] { return static_cast<char>(random.Bits()); });
    Files::Write(CounterFile("DailySession"), noise);
    // The record becomes broken JSON inside a preferences file that still parses, so the level
    // next to it has to survive.
    Tamper({{RecordKey, "{\"Diamond\": junk"}, {LevelKey, 12}});

    Visit();
    EXPECT_EQ(Counter("DailySession"), 1);
    EXPECT_EQ(Counter("Session"), 3);
    EXPECT_EQ(SavedPreferences().at(LevelKey), 12);
    EXPECT_EQ(SavedRecord(), firstRunRecord);
}

TEST_F(Boot, WithTheLogSwitchedOffAnExceptionInAHookStillReachesStderr) {
    expectedErrors = 1;
    // EXPECT and not ASSERT in here: a fatal assertion returns without a value, which a lambda
    // that returns a string cannot do.
    const std::string written = PlayAndReport([](Session& game) {
        EXPECT_TRUE(game.WaitFor(3, InRace));
        EXPECT_FALSE(Log::IsEnabled()) << "the shipped game starts with its log switched off";
        // Capturing starts before the part is added and ends after the wait, so that its OnStart
        // falls in between.
        testing::internal::CaptureStderr();
        Object::Create("Faulty")->Add<FaultyPart>();
        Log::Info("only chatter");
        game.Wait(0.1);
        return testing::internal::GetCapturedStderr();
    });
    EXPECT_THAT(written, HasSubstr("the faulty part broke"));
    EXPECT_THAT(written, Not(HasSubstr("only chatter")));
}

TEST_F(Boot, ASavedLevelBelowOneBecomesOne) {
    Visit();
    // The first run has made the file. A level of -3 must come back from the second run as 1.
    Tamper({{LevelKey, -3}});
    Visit();
    EXPECT_EQ(SavedPreferences().at(LevelKey), 1);
}

}  // namespace
