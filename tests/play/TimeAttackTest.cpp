/*
 * Checks the time attack mode, in which a passed level is replayed without an opponent and rated
 * in stars against a reference time. Sessions go from the home screen to the level selector, start
 * a level there, draw one fixed stroke and read the result popup. The save carries over between
 * the sessions of a test, so the order of sessions and loop passes matters. Course and reference
 * time do not rely on that: UseCourse sets them again in each session that opens the selector.
 */
#include "content/meta/Quests.h"
#include "economy/items/SkinManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/levels/LevelDatasSOBase.h"
#include "meta/LevelSelector/LevelSelectorEndGamePopup.h"
#include "meta/LevelSelector/LevelSelectorView.h"
#include "meta/Quests/QuestsManager.h"
#include "playtest/Strokes.h"
#include "support/OneCourseTest.h"

using MorvekPackages::Tech::Items::Skin;
using MorvekPackages::Tech::Items::SkinManager;
namespace Strokes = Playtest::Strokes;

namespace {

class TimeAttack : public OneCourseTest {
protected:
    /// Any finish earns three stars against the first, and one against the second.
    static constexpr float Generous = 100, Hopeless = 1;

    // Level 8 gives seven passed levels to replay and one that is still to be passed.
    TimeAttack() {
        options.flags["UI_LEVEL_MANAGER"] = true;
        StartAtLevel(8);
    }

    static void OpenSelector(Session& game) {
        Bot(game).Home();
        game.Tap("Time attack");
        game.Wait(0.5);
    }

    // Tile numbers start at 1 and the found list at 0, so tile 8 is element 7. This relies on the
    // list coming back in level order.
    static LevelSelectorElement& Tile(int number) { return *Object::FindAll<LevelSelectorElement>().at(number - 1); }
    static void TapTile(Session& game, int number) {
        // Tap takes a point as a fraction of the screen, so a tile at pixel 540 of 1080 becomes
        // 0.5.
        game.Tap(Ui::ScreenPosition(Tile(number).Owner()) / Screen::Size());
    }

    /// From the launch to the opened result. Returns the time on the clock.
    static float Run(Session& game) {
        game.Until(3, "DRAW!");
        game.Wait(0.5);
        // The stroke is the same in every run, which keeps times on one course comparable. The
        // star test depends on that when it turns one run's time into the next target.
        game.Stroke(Strokes::Trace(Strokes::Scythe));
        EXPECT_TRUE(game.WaitFor(40, [&] { return game.State().phase == "won"; }));
        // The win is reported before the popup has opened. Stars dereferences the popup, so it
        // must come after this wait.
        game.Wait(3);
        return game.Content().values.chrono->value;
    }

    static auto Stars() {
        return std::ranges::count_if(Object::FindFirst<LevelSelectorEndGamePopup>()->YellowStars,
                                     [](const Ref<Ui::Image>& star) { return star->Owner().IsActive(); });
    }

    static int SkinsOwned() {
        return static_cast<int>(
            SkinManager::Instance()->GetSkins([](Ref<Skin> skin) { return skin->isCollected; }).size());
    }
};

TEST_F(TimeAttack, TheSelectorListsBlocksOfTwentyAndOnlyPassedLevelsCanBePlayed) {
    Play([](Session& game) {
        UseCourse(game, Flats, 45);
        OpenSelector(game);
        std::vector<std::string> headings;
        for (const auto& heading : Object::FindAll<LevelSelectorTextSeparator>()) {
            headings.push_back(heading->LevelText->text);
        }
        // Blocks of twenty leave five of the 45 levels for the last heading, which ends at 45 and
        // not at 60.
        EXPECT_THAT(headings, testing::ElementsAre("1 - 20", "21 - 40", "41 - 45"));
        EXPECT_TRUE(game.Sees("7 / 45") && game.Sees("0 / 45"));

        // Level 8 is the next to be passed, so its tile must do nothing. Level 7 is the last
        // passed one and must start.
        TapTile(game, 8);
        game.Wait(0.5);
        EXPECT_EQ(game.State().phase, "home");
        TapTile(game, 7);
        game.Wait(0.5);
        EXPECT_EQ(game.State().phase, "ready");
        EXPECT_EQ(game.State().levelName, "Course 7");
        game.Until(5, "DRAW!");
        EXPECT_FALSE(game.State().opponent);
    });
}

TEST_F(TimeAttack, StarsGoByTheReferenceTimeAndEachRewardComesOnce) {
    const std::string best = PlayAndReport([](Session& game) {
        UseCourse(game, Flats, 10, Hopeless);
        OpenSelector(game);
        game.Tap("NEXT LEVEL");
        const float seconds = Run(game);
        EXPECT_EQ(Stars(), 1);
        EXPECT_TRUE(game.Sees(fmt::format("{}s", static_cast<int>(seconds))));
        EXPECT_FALSE(game.FindButton("NEXT") || game.FindButton("No thanks"));
        EXPECT_LT(Object::FindFirst<LevelSelectorLogoChronoParent>()->textTargetTime2Stars->color.a, 0.5f);

        // The previous run's own time becomes the reference, so the same stroke now earns two
        // stars instead of one.
        LevelSelectorManager::DatasOfLevel(1)->TIME_FOR_THIS_LEVEL = seconds;
        game.Tap("REPLAY");
        Run(game);
        EXPECT_EQ(Stars(), 2);
        game.Tap("CLAIM x2");
        game.Tap("REPLAY");
        Run(game);
        EXPECT_EQ(game.State().coins, 40) << "paid through the reload";
        EXPECT_EQ(Stars(), 2);
        // This run repeats the rating of the last one, whose reward is already claimed, so no
        // offer may appear to be refused.
        EXPECT_FALSE(game.FindButton("No thanks"));

        game.Tap("LEVELS");
        game.Wait(0.5);
        const std::string shown = Tile(1).TimerText->text;
        // The fraction is cut off, not rounded: a best time of 12.9 seconds reads 0:12.
        EXPECT_EQ(shown,
                  fmt::format("0:{:02}", static_cast<int>(Tile(1).levelDatas->PLAYER_BEST_TIME_FOR_THIS_LEVEL())));
        game.Tap("Close levels");
        // The ordinary start must still lead to level 8, with an opponent and no target time,
        // after three timed runs.
        Bot(game).Start();
        EXPECT_EQ(game.State().levelName, "Course 8");
        game.Until(5, "DRAW!");
        EXPECT_TRUE(game.State().opponent);
        EXPECT_FALSE(game.Sees("Target"));
        return shown;
    });
    Play([&](Session& game) {
        // No reference time is given here, so the objective shows the default one, while the best
        // time has to come from the save.
        UseCourse(game, Flats, 10);
        OpenSelector(game);
        EXPECT_EQ(game.State().level, 8);
        EXPECT_EQ(Tile(1).TimerText->text, best);
        EXPECT_EQ(Tile(1).ObjectiveText->text, "0:09");
    });
}

TEST_F(TimeAttack, TheFirstClearingPaysASkinAndTheNextPaysCoinsEvenIfTheGameCloses) {
    // The order matters. The first pass takes the skin, and the second starts from the save it
    // leaves, so its first clearing already pays coins.
    for (const bool pressed : {true, false}) {
        Play([&](Session& game) {
            UseCourse(game, Flats, 10, Generous);
            OpenSelector(game);
            const int skins = SkinsOwned();
            game.Tap("NEXT LEVEL");
            Run(game);
            if (pressed) {
                EXPECT_EQ(SkinsOwned(), skins + 1);
                game.Tap("Claim skin");
                game.Tap("NEXT");
                Run(game);
                EXPECT_EQ(game.State().levelName, "Course 2");
                game.Tap("No thanks");
            }
            EXPECT_EQ(Stars(), 3);
            const double coins = game.State().coins;
            // Quitting must settle the 100 coins itself, both just after the refusal is tapped and
            // with the popup untouched.
            game.Quit();
            EXPECT_EQ(game.State().coins, coins + 100);
        });
    }
}

TEST_F(TimeAttack, ARunEndsARaceForTheQuestsButWinsNone) {
    Play([](Session& game) {
        UseCourse(game, Flats, 10);
        // A quest without a slot can never show up in the list below, and the check that no
        // winning quest advanced would then pass without testing anything.
        game.Content().Get<QuestCatalogue>().config->QuestQuantity = 11;
        OpenSelector(game);
        TapTile(game, 3);
        Run(game);
        std::vector<QuestType> advanced;
        for (const QuestState& slot : QuestsManager::Instance->CurrentSave().CurrentQuests) {
            if (slot.Progress > 0) advanced.push_back(slot.Data->Type);
        }
        using enum QuestType;
        EXPECT_THAT(advanced, testing::IsSupersetOf({EndXTime, DrawOnlyOnceXTime, PlayXMinutes}));
        EXPECT_THAT(advanced, testing::Each(testing::Not(testing::AnyOf(WinXTime, StayFirstXTime))));
    });
}

TEST_F(TimeAttack, ItsButtonIsAbsentBeforeLevelSixAndAsShipped) {
    // Each pass breaks one condition only: the flag is on but the level too low, then the level is
    // high enough but the flag is off.
    for (const bool flag : {true, false}) {
        options.flags["UI_LEVEL_MANAGER"] = flag;
        StartAtLevel(flag ? 5 : 8);
        Play([](Session& game) {
            Bot(game).Home();
            EXPECT_FALSE(game.FindButton("Time attack"));
        });
    }
}

}  // namespace
