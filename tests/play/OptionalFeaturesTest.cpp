// What ships switched off, played with it switched on.

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/course/PortionCatalogue.h"
#include "content/screens/OptionalScreens.h"
#include "course/level/LevelPortion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "framework/display/DynamicResolution.h"
#include "framework/levels/WorldMap.h"
#include "interface/hud/FeaturePreview.h"
#include "interface/hud/Fever.h"
#include "interface/hud/UILevelDataSO.h"
#include "interface/results/ContinueScreen.h"
#include "race/effects/Effects.h"
#include "race/extras/BoosterButton.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"
#include "services/studio/OldDeviceDetection.h"
#include "support/PlayTest.h"

namespace {

using Quorvane::Tarnhollow::GameManager;

// The helpers reach the running race through GameManager::instance, so they belong inside a Play
// body. AddFever starts nothing by itself and needs a race that StartWithFever or the bot has
// begun.
class OptionalFeatures : public PlayTest {
protected:
    /// The race's own loss makes no offer, so this takes the path of its base.
    static void LoseWithAnOffer(Session& game) {
        Bot(game).Start();
        game.Wait(2);
        // The qualified name binds the call to IGameManager's own body. A plain OnGameOver call
        // would go to the override in the race's manager, if it has one.
        GameManager::instance->IGameManager::OnGameOver("");
    }

    static Ref<UIPanelFever> StartWithFever(Session& game) {
        // The flag goes in before the bot starts the race, and the panel is looked up after that,
        // because as shipped there is no fever panel to find.
        game.Content().values.useFever->value = true;
        Bot(game).Start();
        return Object::FindFirst<UIPanelFever>();
    }

    // Adds one point per call. Four points fill the gauge in the tests below, so AddFever(2)
    // leaves it at 0.5 and AddFever(1) at 0.25.
    static void AddFever(int points) {
        for (int i = 0; i < points; ++i) GameManager::instance->AddFeverAmount();
    }
};

TEST_F(OptionalFeatures, AsShippedNoneOfThemIsThere) {
    Play([](Session& game) {
        Bot(game).Home();
        EXPECT_FALSE(Object::FindFirst<UIPanelFever>(Search::All));
        EXPECT_FALSE(Object::FindFirst<BoosterButton>(Search::All));
        EXPECT_FALSE(Object::FindFirst<DynamicResolution>(Search::All));
        // Without Search::All a check claims only that the default search finds nothing. The test
        // of repeated offers has to fetch its ContinueScreen with Search::All.
        EXPECT_FALSE(Object::FindFirst<UIFeatureElement>());
        EXPECT_FALSE(Object::FindFirst<ContinueScreen>());
    });
}

TEST_F(OptionalFeatures, AnOfferToContinueThatIsLeftAloneLosesTheLevel) {
    Play([](Session& game) {
        LoseWithAnOffer(game);
        // Counted from the loss, the offer stands alone at 2 s, the way to refuse is there at 2.5
        // s, the race still counts as started at 3.5 s, and the loss must show by 4.3 s.
        game.Wait(2);
        EXPECT_TRUE(game.Sees("CONTINUE?"));
        EXPECT_FALSE(game.FindButton("No thanks"));
        game.Wait(0.5);
        EXPECT_TRUE(game.FindButton("No thanks"));
        game.Wait(1);
        EXPECT_TRUE(game.Content().values.gameHasStarted->value);
        game.Until(0.8, "YOU LOST!");
        EXPECT_FALSE(game.Sees("CONTINUE?"));
    });
}

TEST_F(OptionalFeatures, EachOfferToContinueIsAnsweredOnce) {
    Play([](Session& game) {
        LoseWithAnOffer(game);
        // An offer can be accepted well before the button to refuse it appears, so 0.7 s is enough
        // here, while the offers below wait 2.5 s to suit both answers.
        game.Wait(0.7);
        game.Tap("CONTINUE");
        EXPECT_FALSE(GameManager::instance->showingPopupContinue);
        EXPECT_TRUE(game.Content().values.gameHasStarted->value);

        const auto screen = Object::FindFirst<ContinueScreen>(Search::All);
        std::string answers;
        // Makes two requests in a row and answers once. The second must replace the first, whose
        // callback would add "(replaced)" to the answers and so spoil each comparison after it.
        const auto offer = [&](const char* way) {
            screen->ShowPopupContinue([&](bool) { answers += "(replaced)"; });
            screen->ShowPopupContinue([&](bool accepted) { answers += accepted ? 'y' : 'n'; });
            game.Wait(2.5);
            game.Tap(way);
        };
        offer("No thanks");

        // The video's result comes before the request returns.
        screen->showCountDown = true;
        // Each pass names the answers as they stood before its own offer. With the countdown on,
        // accepting adds nothing until 1.6 s after the tap to continue, and the "y" must be there
        // 0.8 s later, so the string grows from "n" to "ny" to "nyy".
        for (const char* before : {"n", "ny"}) {
            offer("CONTINUE");
            game.Wait(4);
            game.Tap("Tap to continue");
            game.Wait(1.6);
            EXPECT_EQ(answers, before);
            game.Wait(0.8);
        }
        EXPECT_EQ(answers, "nyy");
        EXPECT_FALSE(game.FindButton("Resume"));
    });
}

TEST_F(OptionalFeatures, TheWorldMapComesBetweenRacesAndShowsHowFarThePlayerIs) {
    // A level to view the map from, with the theme it belongs to, the level on that theme's first
    // marker, and the look of its markers: x for completed, O for current, a dot for the rest.
    // Level 16 in a theme that starts at 9 puts the O at index 16 - 9 = 7, after seven x.
    struct Stop {
        int level;
        const char* theme;
        int first;
        const char* markers;
    };
    Play([](Session& game) {
        game.Content().values.useWorldMap->value = true;
        ASSERT_TRUE(Bot(game).Race().won);
        game.Until(30, "COMPLETED!");

        for (const Stop& stop :
             {Stop{3, "Meadow", 1, "xxO....."}, {16, "Dunes", 9, "xxxxxxxO"}, {117, "Blossom", 113, "xxxxO..."}}) {
            // The level is set before the reload, so that the map that comes up is the one for the
            // new level.
            game.Content().values.currentLevel->set_value(stop.level);
            GameManager::instance->ReloadLevel();
            game.Wait(3);
            EXPECT_FALSE(game.Sees("COMPLETED!"));

            const auto theme = Object::FindFirst<IWorldMapTheme>();
            EXPECT_EQ(theme->Owner().name, stop.theme);
            std::string markers;
            for (const Ref<IWorldMapLevel>& marker : theme->levels) {
                // The string holds one character for each marker already visited, so its length is
                // the index of this one. In the theme that starts at 113, the fifth marker must be
                // level 113 + 4 = 117.
                EXPECT_EQ(marker->level, stop.first + std::ssize(markers));
                const Ref<Material> look = marker->cylinderRenderer->material;
                markers += look == theme->matCurrent ? 'O' : look == theme->matCompleted ? 'x' : '.';
                if (!marker->after) continue;
                // The point one unit along the link's own right axis must land on the next marker,
                // which ties the link's place, turn and length together. The last marker has no
                // successor and is passed over above.
                EXPECT_LT(glm::distance(marker->betweenLevel->ToWorld(Math::Right), marker->after->Owner().Position()),
                          0.01f);
            }
            EXPECT_EQ(markers, stop.markers);

            game.Tap("PLAY");
            AwaitHome(game, 2);
            Bot(game).Home();
            EXPECT_EQ(game.State().level, stop.level);
        }
    });
}

TEST_F(OptionalFeatures, TheFeverGaugeDrainsAwayUnlessItIsFilled) {
    Play([](Session& game) {
        const auto gauge = StartWithFever(game);
        EXPECT_FALSE(game.Sees("FEVER"));
        // Two points of four raise the gauge to a half, where it pauses. With nothing more added
        // it must fall back to idle within 5 s and take its label away.
        AddFever(2);
        ASSERT_TRUE(game.WaitFor(3, [&] { return gauge->STATE() == FEVER_STATE::PAUSE; }));
        EXPECT_TRUE(game.Sees("FEVER"));
        EXPECT_NEAR(gauge->imageFill->fillAmount, 0.5f, 0.01f);
        ASSERT_TRUE(game.WaitFor(5, [&] { return gauge->STATE() == FEVER_STATE::IDLE; }));
        EXPECT_FALSE(game.Sees("FEVER"));

        AddFever(4);
        game.Until(3, "FEVER START");
        // While a fever runs, a further point is ignored. The same call half a second after its
        // end counts again, as a quarter.
        AddFever(1);
        EXPECT_EQ(gauge->currentAmount, 0);
        game.Until(3.5, "FEVER END");
        game.Wait(0.5);
        AddFever(1);
        EXPECT_EQ(gauge->currentAmount, 0.25f);
    });
}

TEST_F(OptionalFeatures, AFeverCanWaitForItsButtonButNotPastTheLevel) {
    Play([](Session& game) {
        game.Content().Get<GameSettings>()._FeverSettings->triggerFeverWithButton = true;
        StartWithFever(game);
        // Fills the gauge and waits 4 s, after which the button must be on offer. With the setting
        // off, the same four points start the fever by themselves within 3 s.
        const auto fill = [&] {
            AddFever(4);
            game.Wait(4);
            EXPECT_TRUE(game.FindButton("FEVER!"));
        };
        fill();
        EXPECT_FALSE(game.Sees("FEVER START"));
        game.Tap("FEVER!");
        game.Until(1, "FEVER START");
        EXPECT_FALSE(game.Sees("FEVER!"));

        // Lets the first fever run out before the gauge is filled again, since points that come
        // during a fever are lost.
        game.Wait(4);
        fill();
        GameManager::instance->ForceGameSOver();
        EXPECT_FALSE(game.Sees("FEVER!"));
    });
}

TEST_F(OptionalFeatures, TheBoosterButtonPutsItsEffectOnThePlayer) {
    Play([](Session& game) {
        Bot(game).Start();
        // The shipped scene holds no such button, so the test adds one and has to show it by hand.
        const Ref<BoosterButton> booster = AddBoosterButton(game.Content());
        booster->ShowButton();
        game.Wait(2.1);
        game.Tap("BOOST");
        game.Wait(2);
        EXPECT_FALSE(game.Sees("BOOST"));
        const Object& effect = booster->boosterAtStartFX->Owner();
        EXPECT_TRUE(effect.IsActive() && effect.IsWithin(GameManager::instance->player->Owner()));

        booster->HideFX();
        EXPECT_FALSE(effect.IsActive());
        booster->HideButton(false, true);
        game.Wait(0.3);
        // The Ref served every call above, so a false one now means that the button is gone and
        // not merely hidden.
        EXPECT_FALSE(booster);
    });
}

TEST_F(OptionalFeatures, EveryKindOfPortionCanBePreviewedAsAStillModel) {
    Play([](Session& game) {
        Bot(game).Home();
        const auto panel = Object::FindFirst<UILevelFeaturePreviewPanel>();
        const PortionCatalogue& catalogue = game.Content().Get<PortionCatalogue>();
        const Ref<Object> stand = panel->nextFeature->objectToShowParent;

        for (const std::string& kind : catalogue.Kinds()) {
            SCOPED_TRACE(kind);
            // Errors are compared for each kind on its own, so a model that logs one fails under
            // its own name in the trace.
            const int errors = game.State().errors;
            panel->DOOPENLevelFeaturePreviewPanel(catalogue.Plain(kind)->Owner());
            // The model's bounds, not its origin, must sit on the stand, so a portion whose origin
            // lies at one end is still shown centred.
            EXPECT_LT(glm::distance(UIFeatureElement::GetBounds(stand).center, stand->Position()), 0.1f);
            game.Wait(0.1);
            EXPECT_FALSE(stand->GetInChildren<Rigidbody>());
            for (const auto& collider : stand->GetAllInChildren<Collider>()) EXPECT_FALSE(collider->IsEnabled());
            EXPECT_TRUE(game.Sees("PORTION\nUNLOCKED"));
            panel->DOCLOSELevelFeaturePreviewPanel();
            // The children are counted one frame after the closing. A model left behind would
            // still be on the stand when the next kind is measured.
            game.Step();
            EXPECT_EQ(stand->ChildCount(), 0);
            EXPECT_EQ(game.State().errors, errors);
        }

        panel->DOOPENLevelFeaturePreviewPanelLATER(catalogue.Plain("water")->Owner());
        game.Wait(0.6);
        EXPECT_TRUE(game.Sees("NEW\n\"WATER\" PORTION"));
        EXPECT_FALSE(game.Sees("UNLOCKED"));
    });
}

TEST_F(OptionalFeatures, AnOldDeviceThatIsTooSlowDrawsTheNextLevelWithFewerPixels) {
    Save({.others = {{OldDeviceDetection::PreferenceKey, 1}}});
    Play([](Session& game) {
        ASSERT_TRUE(game.WaitFor(10, [] { return static_cast<bool>(Object::FindFirst<DynamicResolution>()); }));
        const auto governor = Object::FindFirst<DynamicResolution>();
        // The race runs at about 60 frames a second, so a limit of 100 makes any rate look too
        // slow.
        governor->_InferiorFpsLimit->value = 100;
        // By now it has looked at the rate once, so its step is one of the later, smaller ones.
        game.Wait(5);
        Bot(game).Start();
        game.Wait(4);
        EXPECT_NEAR(governor->currentFps, 60, 2);
        // The width stays at 540 for as long as the level lasts, however slow it is judged, and
        // changes only with the reload below. The new width of 496 is just under 92 % of 540.
        EXPECT_EQ(Screen::RenderResolution().x, 540);

        GameManager::instance->ReloadLevel();
        game.Wait(2);
        EXPECT_EQ(Screen::RenderResolution(), glm::ivec2(496, 883));
    });
}

TEST_F(OptionalFeatures, ASnapshotOfTheScreenComesBackFromItsText) {
    options.render = true;
    Play([](Session& game) {
        game.Wait(0.1);
        const auto saved = Assets::Make<UILevelDataSO>(), loaded = Assets::Make<UILevelDataSO>();
        saved->SaveImage();
        // One object loads all three texts, the saved one first. The two that SaveImage did not
        // write must therefore still leave it with the same width and pixels.
        for (const std::string& text : {saved->byteString, std::string("no picture"), std::string("AAAA")}) {
            loaded->byteString = text;
            loaded->LoadImage();
            EXPECT_EQ(loaded->texture->Width(), 540);
            EXPECT_TRUE(loaded->texture->Pixels().pixels == saved->texture->Pixels().pixels);
        }
    });
}

}  // namespace
