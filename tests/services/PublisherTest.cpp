/*
 * Exercises the publisher and studio services in two ways. The first group calls them directly,
 * drains the HTTP requests frame by frame and reads the outcome from the local server, the journal
 * or the stored preferences. The second group plays the game through a session, often with a bot,
 * and checks what the services left in preferences, singletons and engine globals such as the time
 * scale. Settings and preferences have to be written before the call or frame that reads them, so
 * the setup comes first in these tests.
 */
#include "content/Kit.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "framework/feedback/HapticHelper.h"
#include "interface/menu/UILoadingPage.h"
#include "platform/Settings.h"
#include "race/flow/GameManager.h"
#include "services/abtest/ABTestHandler.h"
#include "services/abtest/QvABTests.h"
#include "services/device/PlatformTool.h"
#include "services/publisher/MorvekAnalytics.h"
#include "services/publisher/MorvekDremble.h"
#include "services/publisher/MorvekGDPR.h"
#include "services/studio/QvAnalytics.h"
#include "services/studio/QvDremble.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"
#include "support/PlayTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class PublisherTest : public EngineTest {
protected:
    void FinishRequests() {
        // The frames run before the count is first looked at, so a request that is started only
        // during a frame is still waited for.
        do RunFrames();
        while (Http::PendingCount() > 0);
        // Gives work that follows the last response another chance to run before the test reads
        // its results.
        RunFrames();
    }
};

TEST_F(PublisherTest, TheAppOpenRequestIsEncodedAndItsTokenNeverLogged) {
    const LocalServer server([](const LocalServer::Request&) { return LocalServer::Answer{"ok"}; });
    ::Settings::Set("trackersUrl", server.Url("/track"));
    ::Settings::Set("trackersToken", "top secret");
    ::Settings::Set("appVersion", "1&admin=1");
    MorvekTrackers::TrackAppOpen();
    FinishRequests();

    // The version holds & and =, which would add a parameter of their own if sent raw. They must
    // arrive as %26 and %3D, and the & at the end of the expected piece shows that the value stops
    // there.
    EXPECT_THAT(server.Requests().at(0).target,
                AllOf(StartsWith("/track?event_name=app_open&bundle_id="), HasSubstr("app_version=1%26admin%3D1&"),
                      testing::EndsWith("&data_source=top%20secret")));
    // The search is for "secret" alone because that word survives encoding: it is found in "top
    // secret" and in "top%20secret" alike.
    for (const Journal::Entry& entry : Journal::Take()) EXPECT_THAT(entry.text, Not(HasSubstr("secret")));
}

TEST_F(PublisherTest, ConsentAnswersTheLastAskerAndFallsBackOnWhatWasStored) {
    // Atomic because the server's handler may read it on another thread than the one that changes
    // it.
    std::atomic<bool> serverWorks = true;
    const LocalServer server([&](const LocalServer::Request&) {
        return LocalServer::Answer{serverWorks ? R"({"need_consent":true,"texts":"{}"})" : "<html>"};
    });
    ::Settings::Set("privacyUrl", server.Url());
    std::vector<bool> answers;
    MorvekDremble::RequestGdprApplicability([](bool) { FAIL() << "a replaced request was answered"; });
    // Takes the place of the request above, whose callback fails the test if it is ever called.
    MorvekDremble::RequestGdprApplicability([&](bool applies) { answers.push_back(applies); });
    MorvekGDPR::RequestNeedConsent();
    FinishRequests();

    serverWorks = false;
    MorvekGDPR::RequestNeedConsent();
    FinishRequests();
    // Asked after the unreadable "<html>" answer has come in, so the true can only come from what
    // the first round stored. No frame runs before the check, so the callback has to be called
    // within this call.
    MorvekDremble::RequestGdprApplicability([&](bool applies) { answers.push_back(applies); });
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(PublisherTest, AStoredAdapterIndexOutOfRangeIsChosenAgain) {
    Preferences::SetInt("MorvekAds_MediationType", 7);
    // The question itself makes the choice: the stored 7 is replaced by 0 as a side effect, so
    // this call must come before the preference is read.
    EXPECT_FALSE(MorvekDremble::IsInterstitialAvailable());
    EXPECT_EQ(Preferences::GetInt("MorvekAds_MediationType"), 0);
}

TEST_F(PublisherTest, OnlyAnExactNonSystemPackageCountsAsInstalled) {
    using QuenlithTools::PlatformTool;
    // The true marks the clock as a system package. The first package is asked for again below
    // with one capital letter changed, which must not match.
    LocalPhone::Get().packages = {{"com.example.game"}, {"com.example.clock", true}};
    EXPECT_TRUE(PlatformTool::InstalledApk("com.example.game"));
    EXPECT_FALSE(PlatformTool::InstalledApk("com.example.Game"));
    EXPECT_FALSE(PlatformTool::InstalledApk("com.example.clock"));

    PlatformTool::Application_link("com.example.game");
    EXPECT_THAT(Journal::Take(Journal::Kind::Link), ElementsAre(HasSubstr("market://details?id=com.example.game")));
}

TEST_F(PublisherTest, ALostLevelCanSetTheHighScoreButOnlyWinsReachThePublisher) {
    const Ref<QvAnalytics> analytics = Spawn<QvAnalytics>();
    // The loss sets the high score to 7 and writes no progression entry. The win that follows has
    // a score of -1, which leaves the 7 in place and is reported as 0.
    analytics->OnGameFinished(42, false, 7);
    analytics->OnGameFinished(43, true, -1);
    EXPECT_EQ(Preferences::GetFloat("QvDremble_HighScore"), 7);
    EXPECT_THAT(Journal::Take(Journal::Kind::Analytics),
                ElementsAre(testing::EndsWith(":00042 score=7"), "custom Game Start",
                            "progression Complete game score=0", testing::EndsWith(":00043"), "custom Game Start"));
}

using WrapperTest = PlayTest;

TEST_F(WrapperTest, RunningBeatsValidatedAndTheCombinedFlagBeatsBoth) {
    Play([](Session& game) {
        const Flags& flags = game.Content().flags;
        // DEFEAT_FASTER is in both lists and still reads false, so validation does not switch on a
        // test that is running. CAM_FARTHER is running as well, yet reads true through the
        // validated CAMFAR_DRAWDOOR.
        flags.tests->RunningABTests = {flags.Named("DEFEAT_FASTER"), flags.Named("CAM_FARTHER")};
        flags.tests->ValidatedABTests = {flags.Named("DEFEAT_FASTER"), flags.Named("CAMFAR_DRAWDOOR")};
        game.Wait(1);
        EXPECT_FALSE(ABTestHandler::instance->DEFEAT_FASTER());
        EXPECT_TRUE(ABTestHandler::instance->CAM_FARTHER());
    });
}

TEST_F(WrapperTest, EverySceneStartsWithTimeRunningAtThePhysicsOwnStep) {
    Play([](Session& game) {
        game.Wait(4);
        // Both globals outlive a scene, so a game left paused would stay paused in the next one
        // unless the start of the scene put them back.
        Time::SetScale(0);
        Time::SetFixedStep(0.1f);
        Scenes::Load(Scenes::ActiveIndex());
        game.Step();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Time::FixedStep(), 0.005f);
    });
}

TEST_F(WrapperTest, AGameIsCountedOnceForEachLevelThatComesUp) {
    Play([](Session& game) {
        ASSERT_TRUE(Bot(game).Race().won);
        Bot(game).Home();
        // Counting goes by levels coming up, not by levels finished: the one that was raced and
        // the one shown on returning home make 2.
        EXPECT_EQ(Preferences::GetInt("GAME_COUNT"), 2);
        EXPECT_EQ(Preferences::GetInt("MorvekDremble_GameCount"), 2);
    });
}

TEST_F(WrapperTest, ASecondOneZeroesTheCountersAndGoesWithoutDisturbingTheFirst) {
    Play([](Session& game) {
        game.Wait(3);
        const Ref<QvDremble> first = QvDremble::instance;
        const Ref<QvDremble> second = Instantiate(first);
        game.Wait(1);
        // The copy has destroyed itself by now, and a Ref to a destroyed object tests false.
        EXPECT_FALSE(second);
        EXPECT_EQ(QvDremble::instance, first);
        EXPECT_EQ(QvAnalytics::instance, first->Owner().Get<QvAnalytics>());
        EXPECT_EQ(first->LEVEL_PLAYED_SINCE_WAKE_UP->value, 0);
    });
}

TEST_F(WrapperTest, WithoutTheLoadingPageItLoadsTheRaceByItself) {
    Play([](Session& game) {
        // Must be set before the first step, while the page has not yet been created.
        game.Content().values.useLoadingPage->value = false;
        game.Step();
        EXPECT_FALSE(Object::FindFirst<UILoadingPage>(Search::All));
        EXPECT_TRUE(Bot(game).Race().won);
    });
}

TEST_F(WrapperTest, AnOldDeviceLosesItsVibrationButNotItsFrameRate) {
    Play([](Session& game) {
        Preferences::SetInt("oldDeviceInPrefs", 1);
        game.Wait(3);
        EXPECT_TRUE(game.Content().values.isOldDevice->value);
        // The setting and the haptic helper each hold a flag, and the expression is false only
        // when both are off.
        EXPECT_FALSE(game.Content().values.vibrationEnabled->value() || HapticHelper::vibrationEnabled);
        EXPECT_EQ(Time::TargetFrameRate(), 60);
        EXPECT_EQ(Time::FixedStep(), 0.005f);
    });
}

TEST_F(WrapperTest, TheLighterPictureLeavesOutTheSpecksInTheAir) {
    for (const bool old : {false, true}) {
        Play([old](Session& game) {
            Preferences::SetInt("oldDeviceInPrefs", old ? 1 : 0);
            Bot(game).Home();
            // The specks are active in the first round, with 0 stored, and inactive in the second,
            // with 1 stored.
            EXPECT_EQ(Quorvane::Tarnhollow::GameManager::instance->particleLevel->IsActive(), !old);
        });
    }
}

TEST_F(WrapperTest, TheInstallationKeepsItsIdentifier) {
    const auto identifier = [](Session& game) {
        game.Wait(2);
        return Preferences::GetString("UNIQUE_ID");
    };
    const std::string first = PlayAndReport(identifier);
    // A UUID in text form has 36 characters: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(first.size(), 36u);
    // The second play must find the stored identifier, as a newly made one would differ.
    EXPECT_EQ(PlayAndReport(identifier), first);
}

}  // namespace
