/*
 * Boots a small game of four scenes, plays levels through the manager's methods and channels, and
 * checks the saved values and the order of the events raised. BootAt saves a level number, loads
 * the first scene and runs frames until the level scene is active. Loading that scene runs
 * BuildLevel, which replaces the manager and attaches fresh recorders to it. The manager reference
 * is therefore empty before a boot, and a test that expects a reload keeps its own reference to
 * the old one. The event text is never cleared, so it covers the whole test.
 */
#include "content/FrameworkObjects.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/services/ServiceObjects.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/flow/IGameManager.h"
#include "framework/flow/SceneNames.h"
#include "support/EngineTest.h"

namespace {

/// The least that a game must add. Offers to continue wait for the test's answer.
struct PlainManager : IGameManager {
    void OnWake() override { DOAwake(); }
    // Doing nothing here leaves the offer open after a game over, until a test calls Answer.
    void OnGameOver_PopupContinueCallback(bool) override {}
    // The qualified name reaches the base version; an unqualified call would land in the empty
    // override above.
    void Answer(bool accepted) { IGameManager::OnGameOver_PopupContinueCallback(accepted); }
};

class IGameManagerTest : public EngineTest {
protected:
    // Scenes are numbered in the order in which the constructor adds them, so the race, added
    // fourth, has index 3. Adding a scene before it would shift this number.
    static constexpr int LevelScene = 3;

    IGameManagerTest() {
        values.useLoadingPage->value = false;
        Scenes::Add(std::string(SceneNames::Boot), [this] {
            AddBootObject(kit);
            AddFadeOverlay(kit, AddABTestHandler(kit));
            AddPublisherRoot(kit);
        });
        Scenes::Add(std::string(SceneNames::Advancer), [this] { AddSceneAdvancer(kit); });
        Scenes::Add(std::string(SceneNames::Startup), [this] { AddWrapper(kit); });
        Scenes::Add(std::string(SceneNames::Race), [this] { BuildLevel(); });
    }

    void BuildLevel() {
        AddTickManagers(kit);
        manager = Object::Create("Manager")->Add<PlainManager>();
        WireGameManager(kit, manager);
        values.buttonStart->value = Object::Create("Start");
        // The null entry makes every start cope with a gap in the list.
        manager->toDisableAtStart = {values.buttonStart->value, nullptr};

        const Ref<Object> host = manager->Owner();
        AddListener(host, channels.runningFrame).Bind([this] { ++runningFrames; });
        AddListener(host, channels.gameHasStarted).Bind([this](bool started) {
            // The channel must be raised before the shared value changes: a listener that hears
            // true still reads false, and the other way round.
            EXPECT_NE(values.gameHasStarted->value, started);
            events += started ? "start; " : "stop; ";
        });
        AddListener(host, channels.gameOverWhy).Bind([this](const std::string& why) { events += why + "; "; });
        // The level reported is the one just played: a win on level 1 gives "won 1", although the
        // saved level is 2 by the end.
        AddListener(host, channels.levelCompleted).Bind([this](int level, bool won, int) {
            events += fmt::format("{} {}; ", won ? "won" : "lost", level);
        });
        AddListener(host, channels.sceneWillReload).Bind([this] { events += "reload; "; });
    }

    void BootAt(int level) {
        values.currentLevel->set_value(level);
        Scenes::Load(0);
        // The limit of 60 frames turns a boot that gets stuck into a failed assertion instead of
        // an endless loop.
        for (int frame = 0; frame < 60 && Scenes::ActiveIndex() != LevelScene; ++frame) RunFrames();
        ASSERT_EQ(Scenes::ActiveIndex(), LevelScene);
    }

    bool ButtonShown() const { return values.buttonStart->value->IsActive(); }

    Kit kit;
    // Both references point into the kit, so it must stay declared above them.
    const SharedChannels& channels = kit.channels;
    const SharedValues& values = kit.values;
    Ref<PlainManager> manager;
    std::string events;
    int runningFrames = 0;
};

TEST_F(IGameManagerTest, AWinIsSavedAndTheNextLevelWaitsForTheNextButton) {
    BootAt(1);
    EXPECT_TRUE(ButtonShown());
    // A success before the start counts for nothing: the events still open with "start", and these
    // five frames are missing from the running total of 3.
    manager->OnSuccess();
    RunFrames(5);

    channels.clickedStartButton->Raise();
    // The second click must not start the level again, hence the single "start" in the events.
    channels.clickedStartButton->Raise();
    RunFrames(3);
    // The win is reported twice, through the channel and by a direct call, yet it may be recorded
    // once and move the level from 1 to 2, not to 3.
    channels.progressionCompleted->Raise();
    manager->OnSuccess();
    const Ref<PlainManager> first = manager;
    RunSeconds(2);
    // Two seconds after the win the old manager still lives, so the next level does not load by
    // itself.
    EXPECT_TRUE(first);
    EXPECT_EQ(runningFrames, 3);

    channels.clickedNextButton->Raise();
    RunSeconds(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(events, "start; stop; won 1; reload; ");
    EXPECT_EQ(manager->currentLevel, 2);

    // Dropping the loaded preferences makes the reads below come from storage.
    Preferences::Unload();
    EXPECT_EQ(values.currentLevel->value(), 2);
    // A win moves the balance by -1, while the lost level in a later test moves it by 2.
    EXPECT_EQ(values.winLossBalance->value(), -1);
}

TEST_F(IGameManagerTest, ABonusLevelLeavesTheBalanceAlone) {
    BootAt(5);
    manager->isBonusLevel = true;
    manager->ForceGameSuccess();
    EXPECT_EQ(values.currentLevel->value(), 6);
    EXPECT_EQ(values.winLossBalance->value(), 0);
}

TEST_F(IGameManagerTest, PlayGoesOnAfterAnAcceptedContinueAndEndsAfterADeclinedOne) {
    BootAt(4);
    manager->ONStart();
    manager->OnGameOver("fell");
    // A game over while an offer is open is ignored, so "fell again" does not appear among the
    // events.
    manager->OnGameOver("fell again");
    RunFrames(3);
    EXPECT_EQ(runningFrames, 0);

    manager->Answer(true);
    RunFrames(3);
    EXPECT_EQ(runningFrames, 3);

    // A forced game over carries an empty reason, which leaves the lone "; " between "fell" and
    // "stop".
    manager->ForceGameSOver();
    manager->Answer(false);
    EXPECT_EQ(events, "start; fell; ; stop; lost 4; ");
    EXPECT_EQ(values.winLossBalance->value(), 2);
    EXPECT_EQ(values.currentLevel->value(), 4);
}

TEST_F(IGameManagerTest, ALevelCanBeSkippedBeforeItStarts) {
    BootAt(7);
    const Ref<PlainManager> first = manager;
    manager->SkipLevel();
    RunSeconds(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(manager->currentLevel, 8);
    // A skipped level was never started, so it reports neither a stop nor a win, just the reload.
    EXPECT_EQ(events, "reload; ");
}

TEST_F(IGameManagerTest, OnLevelTwoTheStartButtonWaitsInRealTime) {
    BootAt(2);
    Time::SetScale(0.1f);
    // The button appears between 3.4 and 3.7 seconds of real time. At a scale of 0.1 only about
    // 0.37 seconds of game time have passed by then.
    RunSeconds(3.4);
    EXPECT_FALSE(ButtonShown());
    RunSeconds(0.3);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(IGameManagerTest, TheUpgradeLessonShowsTheStartButtonAtOnceAndEndsAfterTheWait) {
    // This has to be set before the boot, so that the level finds the lesson pending when it
    // wakes.
    values.isShowingUpgradeHand->value = true;
    BootAt(2);
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(values.isShowingUpgradeHand->value);
    RunSeconds(3.7);
    EXPECT_FALSE(values.isShowingUpgradeHand->value);
}

TEST_F(IGameManagerTest, TheStartButtonKeepsComingBackExceptDuringAnUpgradeOrARace) {
    BootAt(3);
    // Hides the button and tells whether it has returned by itself within 23 frames.
    const auto comesBack = [this] {
        values.buttonStart->value->SetActive(false);
        RunFrames(23);
        return ButtonShown();
    };
    EXPECT_TRUE(comesBack());
    channels.upgradeBought->Raise("speed");
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(comesBack());
    channels.upgradeCameraDone->Raise();
    EXPECT_TRUE(comesBack());
    manager->ONStart();
    EXPECT_FALSE(comesBack());
}

TEST_F(IGameManagerTest, ALevelOpenedWithoutTheBootGoesBackToIt) {
    Scenes::Load(LevelScene);
    std::vector<int> loaded;
    // Load takes effect in a later frame, so a subscription made after the call still hears the
    // first load.
    const Subscription watch = Scenes::sceneLoaded.Subscribe([&](int index) { loaded.push_back(index); });
    RunSeconds(1);
    // The callback refers to a local list, so it must be removed before the test returns.
    Scenes::sceneLoaded.Unsubscribe(watch);
    EXPECT_THAT(loaded, testing::ElementsAre(LevelScene, 0, 1, 2, LevelScene));
    // The level scene was loaded twice, but the opening without a boot does not count as a level
    // played.
    EXPECT_EQ(values.levelsPlayedSinceWakeUp->value, 1);
}

TEST_F(IGameManagerTest, TheBootObjectsOwnRecordsWinOverOthersOfTheirKind) {
    using Quorvane::Internal::Settings::IColorManager;
    using Quorvane::Internal::Settings::RemoteConfigDefaultValue;
    const GameSettings& settings = kit.Get<GameSettings>();
    // This spare competes with the record that the boot object holds, and must lose. The next
    // asset has no such rival, so it is the one found for its kind. Both must exist before the
    // boot.
    Assets::Create<IColorManager>("Settings/Spare");
    const auto unwired = Assets::Create<RemoteConfigDefaultValue>("Settings/Unwired");

    BootAt(1);
    EXPECT_EQ(IColorManager::instance(), settings._IColorManager);
    EXPECT_EQ(RemoteConfigDefaultValue::instance(), unwired);
    EXPECT_TRUE(settings._ColorManager->armUpgrades);
}

}  // namespace
