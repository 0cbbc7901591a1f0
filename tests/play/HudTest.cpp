/*
 * Plays the displays a player sees during and around a race, and reads back what the widgets hold
 * rather than a picture of them. Most tests reach the home screen or a race through Bot, then
 * raise a channel or call a panel directly, and look at fill amounts, enabled flags or on-screen
 * text. Whatever a display takes at its start, such as the saved game, the level or a setting, is
 * put in place before the session, the race or the panel's own setup begins. The waits between
 * steps belong to the checks, since several displays change over time.
 */
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "interface/hud/Progression.h"
#include "interface/hud/StarsPanel.h"
#include "interface/hud/StepGrids.h"
#include "interface/hud/UIPanelInGame.h"
#include "interface/menu/IMenuManager.h"
#include "interface/rewards/Coin3DSpawnablManager.h"
#include "interface/rewards/PanelMunition.h"
#include "interface/rewards/PanelNewItemUnlockedControllerSO.h"
#include "support/PlayTest.h"

namespace {

using Quorvane::Internal::Settings::UI::PROGRESSION_BAR_TYPE;
using testing::ElementsAre;

// The helpers are static and take the session, so the lambdas handed to Play can call them without
// capturing the fixture.
class Hud : public PlayTest {
protected:
    static void SetLevel(Session& game, int level) { game.Content().values.currentLevel->set_value(level); }

    /// Starts a race under that display, with `steps` to go.
    template <class Display>
    static Ref<Display> StartWith(Session& game, PROGRESSION_BAR_TYPE type, int steps) {
        // The type has to be in the settings before the race starts and initMenuManager is raised,
        // or the race could begin under another display.
        game.Content().Get<GameSettings>()._MenuManagerSettings->PROGRESSION_BAR_TYPE = type;
        Bot(game).Start();
        game.Content().channels.initMenuManager->Raise(1, steps);
        game.Wait(1);
        // Exactly one progression display may exist, so one of another type left beside it fails
        // here. NOTHING expects none, which is why its caller ignores the returned reference.
        EXPECT_EQ(Object::FindAll<UIProgression>(Search::All).size(), type == PROGRESSION_BAR_TYPE::NOTHING ? 0 : 1);
        return Object::FindFirst<Display>();
    }

    // The steps are raised back to back with no frame between them, and one wait follows. A
    // display therefore has to take a burst and settle within that wait.
    static void Advance(Session& game, int steps) {
        for (int i = 0; i < steps; ++i) game.Content().channels.incrementProgression->Raise();
        game.Wait(0.7);
    }

    // Gives the fills in panel order, 1 for a full star, 0.5 for half and 0 for empty. A
    // StarsPanel must exist, since the result of the search is used unchecked.
    static std::vector<float> StarFills() {
        std::vector<float> fills;
        for (const auto& star : Object::FindFirst<StarsPanel>(Search::All)->starElements) {
            fills.push_back(star->fullYellow->fillAmount);
        }
        return fills;
    }
};

TEST_F(Hud, EachIconFollowsItsRacerAndTheBarItselfStaysEmpty) {
    StartAtLevel(2);
    Play([](Session& game) {
        Bot(game).Home();
        EXPECT_TRUE(game.Sees("LEVEL 2"));
        Bot(game).Start();
        game.Stroke({{0.3f, 0.4f}, {0.35f, 0.6f}, {0.5f, 0.7f}, {0.65f, 0.6f}, {0.7f, 0.4f}});
        game.Wait(11);

        const auto& values = game.Content().values;
        // The challenger must have moved, and the two values must differ. Otherwise an icon tied
        // to the wrong racer would pass the comparison below.
        EXPECT_GT(values.progressionChallenger->value, 0.1f);
        EXPECT_NE(values.progressionPlayer->value, values.progressionChallenger->value);
        std::set<Ref<GlobalFloat>> followed;
        for (const Ref<UIRaceProgression>& icon : Object::FindAll<UIRaceProgression>()) {
            // Turns the icon's place into a share of the way between its two end marks. With marks
            // at x 100 and 300, an icon at 150 gives 0.25, which must match the value it follows.
            const float along =
                Math::InverseLerp(icon->refPos0->Position().x, icon->refPos1->Position().x, icon->Owner().Position().x);
            EXPECT_NEAR(along, icon->progression->value, 0.01f);
            followed.insert(icon->progression);
        }
        // A set drops duplicates, so two icons following the same racer would leave one entry and
        // fail.
        EXPECT_EQ(followed, (std::set{values.progressionPlayer, values.progressionChallenger}));
        EXPECT_EQ(Object::FindFirst<FillImage>()->fillImage->fillAmount, 0);
        EXPECT_TRUE(game.Sees("LEVEL 2"));
    });
}

TEST_F(Hud, ThePlainBarStopsAtEmptyAndWinsWhenFull) {
    Play([](Session& game) {
        const auto bar = StartWith<FillImage>(game, PROGRESSION_BAR_TYPE::BAR, 4);
        // The bar is still empty here. If this loss took it below zero, the three steps that
        // follow would end short of 3/4, the 0.75 expected.
        game.Content().channels.decrementProgression->Raise(0.5f);
        Advance(game, 3);
        EXPECT_FLOAT_EQ(bar->fillImage->fillAmount, 0.75f);
        EXPECT_FALSE(bar->completed);
        // One step is left and two are raised. The surplus one must not win a second time, so the
        // level goes from 1 to 2 and no further.
        Advance(game, 2);
        EXPECT_EQ(game.State().level, 2);
    });
}

TEST_F(Hud, TheIconBarLosesTheStarsItPassesAndAWinShowsTheRest) {
    Play([](Session& game) {
        const auto bar = StartWith<FillImageWithIcon>(game, PROGRESSION_BAR_TYPE::BAR_ICON, 10);
        Advance(game, 5);
        EXPECT_TRUE(bar->starParents[0]->IsEnabled());
        Advance(game, 1);
        EXPECT_TRUE(game.Sees("6/10"));
        // Goes back from 6 steps to 2, below the 5 at which the first star still stood. The star
        // must be gone all the same: falling back doesn't return it.
        game.Content().channels.decrementProgressionInt->Raise(4);
        EXPECT_FALSE(bar->starParents[0]->IsEnabled());

        // Completion is raised directly with the bar unfilled, so the stars shown come from what
        // was lost on the way: one of three.
        game.Content().channels.progressionCompleted->Raise();
        game.Wait(2.5);
        EXPECT_THAT(StarFills(), ElementsAre(1, 1, 0));
    });
}

TEST_F(Hud, TheGridLightsACellAStepAndStarsThePerfectOnes) {
    Play([](Session& game) {
        const auto grid = StartWith<UIGridManager>(game, PROGRESSION_BAR_TYPE::GRIDS, 5);
        const auto looks = [&] {
            std::string row;
            for (const auto& cell : grid->list) {
                // The star is tested first, so a cell that is both starred and unlocked reads as
                // '*'.
                row += cell->imageStar->IsRunning() ? '*' : cell->unlockedGO->IsActive() ? 'o' : '.';
            }
            return row;
        };
        Advance(game, 2);
        // Two plain steps and a perfect one light three cells, the third with a star. Taking two
        // back leaves one, and four plain steps then fill all five without bringing the star back.
        game.Content().channels.incrementProgressionBool->Raise(true);
        game.Wait(1);
        EXPECT_EQ(looks(), "oo*..");
        game.Content().channels.decrementProgressionInt->Raise(2);
        EXPECT_EQ(looks(), "o....");
        Advance(game, 4);
        EXPECT_EQ(looks(), "ooooo");
        EXPECT_EQ(game.State().level, 2);
    });
}

TEST_F(Hud, WithNoDisplayStepsAndABonusBannerAreHarmless) {
    Play([](Session& game) {
        StartWith<UIProgression>(game, PROGRESSION_BAR_TYPE::NOTHING, 2);
        // Three steps against a goal of two would win under a bar. With no display the level must
        // stay at 1.
        Advance(game, 3);
        game.Content().channels.showBonusBanner->Raise(true);
        game.Wait(1.3);
        EXPECT_TRUE(game.Sees("BONUS LEVEL"));
        game.Wait(0.4);
        EXPECT_FALSE(game.Sees("BONUS LEVEL"));
        EXPECT_EQ(game.State().level, 1);
    });
}

TEST_F(Hud, ABonusLevelsHomeScreenHasItsLogoOnceTheBannerHasGone) {
    StartAtLevel(5);
    Play([](Session& game) {
        Bot(game).Home();
        game.Wait(2);
        EXPECT_FALSE(game.Sees("BONUS LEVEL"));
        EXPECT_TRUE(game.Sees("TARN"));
    });
}

TEST_F(Hud, StarsFillByHalvesAndAreLostByHalves) {
    Play([](Session& game) {
        Bot(game).Home();
        const auto stars = Object::FindFirst<StarsPanel>();
        stars->Show();
        game.Content().channels.addStars->Raise(1.5f);
        EXPECT_THAT(StarFills(), ElementsAre(1, 0.5f, 0));
        // Far more than the panel can show: each of the three fills stops at 1, while the count
        // itself goes past three.
        game.Content().channels.addStars->Raise(9);
        game.Content().channels.forceStars->Raise(2);
        EXPECT_THAT(StarFills(), ElementsAre(1, 1, 1));
        EXPECT_EQ(stars->count, 4);

        // Set before Init and Show, so the panel starts again with three full stars. Losing 1.5
        // leaves one and a half.
        game.Content().Get<GameSettings>()._StarPanelSettings->fullAtStart = true;
        stars->Init();
        stars->Show();
        stars->RemoveStars(1.5f);
        EXPECT_THAT(StarFills(), ElementsAre(1, 0.5f, 0));
    });
}

TEST_F(Hud, TheBonusRowTicksTheLevelsDoneInItsCycle) {
    StartAtLevel(3);
    Play([](Session& game) {
        Bot(game).Home();
        const auto row = Object::FindFirst<UiGridStepToBonus>();
        // The expected ticks follow (level - 1) % 5: level 1 gives 0, level 7 gives 1 and level 10
        // gives 4. The line behind them grows by the same width for each tick, so four make 215.
        for (const auto& [level, done] : {std::pair{1, 0}, {7, 1}, {10, 4}}) {
            SetLevel(game, level);
            // Setup is run by hand after each change, so that the row is read for the level just
            // set.
            row->Setup();
            const auto isTicked = [](const auto& cell) { return cell->iconValidatedLevel->IsRunning(); };
            EXPECT_EQ(std::ranges::count_if(row->list, isTicked), done);
            EXPECT_FLOAT_EQ(row->ImageLineBackground->Size().x, done * 53.75f);
        }
        Bot(game).Start();
        EXPECT_FALSE(row->containerBar->IsActive());
    });
}

TEST_F(Hud, WithNoStartButtonTheFirstTouchStartsTheLevel) {
    Play([](Session& game) {
        game.Content().values.useButtonToStart->value = false;
        game.Until(10, "ACCEPT");
        // Time alone must not start the level while the notice is up. The tap that accepts it is
        // also the first touch, and that one does.
        game.Wait(4);
        EXPECT_EQ(game.State().phase, "home");
        game.Tap("ACCEPT");
        game.Wait(1);
        EXPECT_EQ(game.State().phase, "ready");
    });
}

TEST_F(Hud, MunitionIsSpentIconByIcon) {
    Play([](Session& game) {
        game.Content().values.usePanelMunition->value = true;
        Bot(game).Home();
        const auto icons = [] { return Object::FindAll<MunitionItem>().size(); };
        // The row stops at 20 icons however much munition there is. The second call replaces the
        // row instead of adding to it, leaving 6.
        IMenuManager::InitMunitionPanel(50);
        EXPECT_EQ(icons(), 20);
        IMenuManager::InitMunitionPanel(6);
        Bot(game).Start();
        game.Wait(1);
        for (int left = 6; left > 0; --left) {
            EXPECT_EQ(icons(), left);
            IMenuManager::UseOneMunition();
        }
        EXPECT_FALSE(IMenuManager::CanUseMunition());
    });
}

TEST_F(Hud, TheRankMeterCarriesTheRestIntoTheNextRank) {
    Save({.others = {{"cumulatedScore", 900}}});
    Play([](Session& game) {
        Bot(game).Home();
        bool filled = false;
        // The callback tells when the meter has finished filling. Rank 2 and its numbers are read
        // after that, since the meter still shows Rank 1 on the way.
        IMenuManager::ShowProgression(599, [&] { filled = true; });
        game.Until(0.5, "Rank 1");
        ASSERT_TRUE(game.WaitFor(3, [&] { return filled; }));
        EXPECT_TRUE(game.Sees("Rank 2"));
        EXPECT_TRUE(game.Sees("500 / 1200"));
    });
}

TEST_F(Hud, CoinLayoutsTakeTurnsByLevelOnThePlayersCourseAlone) {
    StartAtLevel(7);
    Play([](Session& game) {
        Bot(game).Home();
        int shown = 0;
        for (const auto& manager : Object::FindAll<Coin3DSpawnablManager>()) {
            for (std::size_t i = 0; i < manager->list.size(); ++i) {
                // The level picks the layout by remainder: with three layouts, level 7 gives 7 % 3
                // = 1, the second one. The other layouts, and all those of a disabled manager,
                // must hold no coins.
                const bool due = manager->IsEnabled() && i == 7 % manager->list.size();
                const auto& layout = manager->list[i];
                EXPECT_EQ(layout->Owner().ChildCount(), due ? std::ssize(layout->localPositions) : 0);
                shown += layout->Owner().ChildCount();
            }
        }
        // Without this, the loop above would also pass if no layout were due at all.
        EXPECT_GT(shown, 0);
        for (const Ref<Coin3D>& coin : Object::FindAll<Coin3D>()) EXPECT_NEAR(coin->Owner().Position().z, 0, 1);

        game.Content().channels.sceneWillReload->Raise();
        EXPECT_THAT(Object::FindAll<Coin3D>(), testing::IsEmpty());
    });
}

TEST_F(Hud, EachKindOfObstacleIsIntroducedOnceAndOneALevel) {
    const auto meetLevel = [](Session& game) {
        // The list opens with an empty entry and names one kind twice, so the panel has to step
        // over the first and count the second as one kind.
        PanelNewItemUnlockedControllerSO::Items items{nullptr};
        for (const ITEM_TYPE kind : {ITEM_TYPE::ROAD_COLLAPSE, ITEM_TYPE::ROAD_COLLAPSE, ITEM_TYPE::WATER}) {
            items.push_back(Object::CreateTemplate("Item")->Add<Quorvane::Tarnhollow::Item>());
            items.back()->itemType = kind;
            items.back()->gameObjectToShowInUI = Object::CreateTemplate("Model");
        }
        PanelNewItemUnlockedControllerSO::instance->DONewItemPanelLogic(items);
        game.Wait(1);
    };
    Play([&](Session& game) {
        Bot(game).Home();
        meetLevel(game);
        EXPECT_TRUE(game.Sees("ROAD COLLAPSE UNLOCKED!"));
        EXPECT_FALSE(game.FindButton("START"));
        const Ref<Object> model = Object::FindByName("Model");
        ASSERT_TRUE(model);
        game.Back();
        game.Wait(0.5);
        EXPECT_FALSE(model->IsActive()) << "it would show through the quit prompt";
        // The reference tests false once the model is destroyed, so leaving for the home screen
        // must remove it and not merely hide it.
        Bot(game).Home();
        EXPECT_FALSE(model);
    });
    // The same list in a new session now brings WATER, so the first kind was remembered across
    // sessions. A third meeting finds both known and shows nothing.
    Play([&](Session& game) {
        Bot(game).Home();
        meetLevel(game);
        EXPECT_TRUE(game.Sees("WATER UNLOCKED!"));
        Bot(game).Home();
        meetLevel(game);
        EXPECT_FALSE(game.Sees("UNLOCKED!"));
    });
}

}  // namespace
