/*
 * Drives the whole game through its hidden developer panel with simulated taps, typing and slider
 * touches, then checks the effect on live scene objects and on progress that lasts into later
 * runs. A Play block is one run of the game, and a test with two blocks relies on the second
 * finding what the first left behind. The fixture's helpers reach the panel from the home screen
 * and turn positions into screen fractions, while the tests read results through GameManager and
 * the other singletons. The last two tests need no running game: they spawn single debug
 * components on a bare engine and step time by hand.
 */
#include <set>

#include "content/Kit.h"
#include "content/shop/Catalogue.h"
#include "devtools/CreativeTestCanvas.h"
#include "devtools/DebugDisplays.h"
#include "devtools/RoadPath.h"
#include "economy/items/SkinManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "framework/components/CanvasBackground.h"
#include "meta/Quests/QuestsManager.h"
#include "race/camera/MainCameraParent.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/flow/GameManager.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "race/racer/Player.h"
#include "services/abtest/ABTestHandler.h"
#include "support/EngineTest.h"
#include "support/HomeTest.h"

namespace {

using MorvekPackages::Tech::ChestRoom::ChestRoomKeysManager;
using MorvekPackages::Tech::Items::Skin;
using MorvekPackages::Tech::Items::SkinManager;
using Quorvane::Tarnhollow::GameManager;

class HiddenToolsTest : public HomeTest {
protected:
    static std::string Worn() { return GameManager::instance->player->playerBody->name; }
    static std::vector<Ref<Skin>> SkinsOwned(bool owned = true) {
        return SkinManager::Instance()->GetSkins([=](Ref<Skin> skin) { return skin->isCollected == owned; });
    }

    // Taps back to back with no wait added between them, which matters for the buttons that count
    // an unbroken run of taps.
    static void TapMany(Session& game, std::string_view button, int taps) {
        for (int i = 0; i < taps; ++i) game.Tap(button);
    }

    // Goes home first, because the hidden button is tapped there, and leaves the panel open. A
    // test that wants to play on has to tap EXIT itself.
    static void OpenPanel(Session& game) {
        Bot(game).Home();
        TapMany(game, "Hidden test panel", 11);
        game.Tap("TEST APP");
        game.Wait(0.2);
    }

    static void Enter(Session& game, std::string_view field, const std::string& text) {
        // The division turns a position on a 540 by 960 screen into the fraction that Tap takes,
        // so (270, 480) becomes (0.5, 0.5).
        game.Tap(Vec2(Object::FindByName(field)->Position()) / Vec2(540, 960));
        // Six backspaces remove at most six old characters before the new text goes in, and the
        // newline ends the entry. A field holding longer text would keep the remainder.
        Input::Feed::Type(std::string(6, '\b') + text + '\n');
        game.Step();
    }

    /// Restarts the game in the cohort that so many taps on the picker give.
    static void Validate(Session& game, int picks) {
        TapMany(game, "Hidden switcher", 11);
        // VALIDATE has to be absent right after the eleventh tap, so that a player still tapping
        // cannot hit it. The 1.1 second wait further down gives it time to appear.
        EXPECT_FALSE(game.FindButton("VALIDATE")) << "it must not take a twelfth tap at once";
        TapMany(game, "Cohort", picks);
        game.Wait(1.1);
        game.Tap("VALIDATE");
        game.Wait(0.2);
        // Exactly one copy of the text is wanted: none would mean the restart did not reach the
        // opening screen, two that an old screen is still there beside the new one.
        EXPECT_EQ(std::ranges::count(game.State().texts, "Draw your arms. Win the race."), 1);
        Bot(game).Home();
        game.Wait(3);
    }

    /// Touches a slider at a share of its length.
    static void Slide(Session& game, std::string_view name, float share) {
        // The slider sits inside an object of the same name, hence the second lookup within the
        // first. The share is then placed along the local track: on a track from -100 to 100, 0.25
        // gives -50.
        const Ref<Object> slider = Object::FindByName(name)->Find(name);
        const Rect track = slider->Get<Ui::Frame>()->LocalRect();
        const Vec3 pixel = slider->ToWorld({Math::Lerp(track.min.x, track.max.x, share), 0, 0});
        game.Tap(Vec2(pixel) / Vec2(540, 960));
    }
};

// Losing focus starts the count again. The twenty taps around the focus change reveal nothing
// because only ten of them follow it, and the next tap is the eleventh in a row.
TEST_F(HiddenToolsTest, OnlyElevenUninterruptedTapsRevealTheLauncher) {
    Play([](Session& game) {
        Bot(game).Home();
        TapMany(game, "Hidden test panel", 10);
        game.SetFocus(false);
        game.SetFocus(true);
        TapMany(game, "Hidden test panel", 10);
        EXPECT_FALSE(game.Sees("TEST APP"));
        game.Tap("Hidden test panel");
        EXPECT_TRUE(game.Sees("TEST APP"));
    });
}

TEST_F(HiddenToolsTest, TheStagedLookOutlastsALevelChangeUntilReset) {
    Play([](Session& game) {
        // These lambdas look their objects up afresh on each call, so after the level change they
        // read the new scene's objects and not ones kept from before.
        const auto plane = [] { return GameManager::instance->lineDrawingExtrusion->drawingPlaneScale; };
        const auto zoom = [] {
            return Object::FindFirst<Quorvane::Tarnhollow::MainCameraParent>()->Owner().LocalScale().x;
        };
        const auto sky = [] { return GameManager::instance->_creativeTest->GetTopGradientColor(); };
        OpenPanel(game);
        // Read before the first edit, as this is the value that RESET is compared with later.
        const Color shippedSky = sky();
        Slide(game, "Panel width", 0.25f);
        Slide(game, "Camera zoom", 0.75f);
        Enter(game, "Top colour", "#ff0000");
        TapMany(game, "-", 2);
        TapMany(game, "+", 3);
        game.Tap("APPLY LEVEL");
        game.Tap("EXIT");

        Bot(game).Home();
        game.Wait(0.5);
        EXPECT_EQ(game.State().level, 4);
        // A touch lands on a pixel, so slider results are compared with a tolerance. A quarter of
        // the width track gives 0.3, half of the 0.6 that RESET restores exactly.
        EXPECT_NEAR(plane().x, 0.3f, 0.02f);
        EXPECT_NEAR(zoom(), 0.675f, 0.04f);
        EXPECT_EQ(sky(), Color::Red);

        game.Tap("Reopen test panel");
        game.Tap("RESET");
        EXPECT_EQ(plane(), Vec3(0.6f, 1, 0.35f));
        EXPECT_FLOAT_EQ(zoom(), 0.3f);
        EXPECT_EQ(sky(), shippedSky);

        // With the interface hidden START is gone, yet the reopen button must still answer, or
        // there would be no way back to SHOW UI. The race at the end shows the controls work
        // again.
        game.Tap("HIDE UI");
        game.Tap("EXIT");
        EXPECT_FALSE(game.Sees("START"));
        game.Tap("Reopen test panel");
        game.Tap("SHOW UI");
        game.Tap("EXIT");
        EXPECT_EQ(Bot(game).Race().won, true);
    });
}

TEST_F(HiddenToolsTest, TheCardMovesAndShrinksAndTheThumbIsMarkedOnIt) {
    Play([](Session& game) {
        OpenPanel(game);
        const auto drawing = GameManager::instance->lineDrawingExtrusion;
        // The position is copied before the sliders move the card, since the check below measures
        // the shift from it: 0.6 across and 2 up, within a distance of 0.3.
        const Vec3 shipped = drawing->drawingPlane->LocalPosition();
        Slide(game, "Panel height", 0.3f);
        Slide(game, "Panel across", 0.53f);
        Slide(game, "Panel up", 0.6f);
        game.Tap("Thumb");
        game.Tap("EXIT");

        Bot(game).Start();
        EXPECT_NEAR(drawing->drawingPlane->LocalScale().z, 0.21f, 0.02f);
        EXPECT_LT(glm::distance(drawing->drawingPlane->LocalPosition(), shipped + Vec3(0.6f, 2, 0)), 0.3f);

        const Vec2 middle = drawing->camera->WorldToScreen(drawing->drawingPlane->Position());
        Input::Feed::Press(middle);
        // The finger moves in three strokes of 20 pixels with a frame between them, so the game
        // sees a line being drawn instead of one jump. The thumb mark must show while the finger
        // is down and vanish after release, and the stroke must still produce an arm on the moved
        // card.
        for (const float x : {20.f, 40.f, 60.f}) {
            game.Step();
            Input::Feed::Move(middle + Vec2(x, 0));
        }
        game.Step();
        EXPECT_TRUE(drawing->trackingPoint->IsActive());
        Input::Feed::Release();
        game.Wait(0.1);
        EXPECT_FALSE(drawing->trackingPoint->IsActive());
        EXPECT_TRUE(GameManager::instance->player->isArmCreated);
    });
}

TEST_F(HiddenToolsTest, HidingTheFogLeavesTheSkyAndOutlastsAChangeOfColour) {
    StartAtLevel(2);
    Play([](Session& game) {
        OpenPanel(game);
        const auto haze = GameManager::instance->canvasBackgroundHideOpponent->gradientEffect;
        const auto sky = GameManager::instance->canvasBackgrounds.front()->gradientEffect;
        game.Tap("No fog");
        // The colour is changed after the fog is hidden, so the checks catch a recolouring that
        // switches the haze back on. This value has no leading # and uses capitals, while the
        // other colour test types "#ff0000"; both forms are accepted.
        Enter(game, "Bottom colour", "0000FF");
        EXPECT_FALSE(haze->Owner().IsActive());
        EXPECT_TRUE(sky->Owner().IsActive());
        EXPECT_EQ(sky->bottom, Color::Blue);

        game.Tap("RESET");
        EXPECT_TRUE(haze->Owner().IsActive());
    });
}

TEST_F(HiddenToolsTest, TheSkinButtonsGiveEverySkinAndTakeThemOffAgain) {
    Play([](Session& game) {
        OpenPanel(game);
        game.Tap("ALL SKINS");
        EXPECT_TRUE(SkinsOwned(false).empty());
        SkinsOwned().back()->SetIsUsed(true);
        game.Step();
        // Without this guard the last check could pass on a body that had never changed from
        // "Climber".
        ASSERT_NE(Worn(), "Climber");

        game.Tap("NO SKINS");
        // One skin stays owned after NO SKINS, so the player still has a body to wear.
        EXPECT_EQ(SkinsOwned().size(), 1);
        EXPECT_EQ(Worn(), "Climber");
    });
}

// The hours are added in the first run and paid in the second. With an hourly value of 50, the two
// taps would need the text "100" on the welcome screen.
TEST_F(HiddenToolsTest, EachAddedHourIsPaidAtTheNextLaunch) {
    Save({.level = 3, .offlineLevel = 4});
    Play([](Session& game) {
        OpenPanel(game);
        TapMany(game, "+1 HOUR", 2);
    });
    Play([](Session& game) {
        Arrive(game);
        // The first daily reward is due in the second run, and has its turn first.
        game.Tap("Claim daily reward");
        game.Until(5, "WELCOME BACK!");
        const int hourly = static_cast<int>(game.Content().values.offlineValue->value);
        EXPECT_THAT(game.State().texts, testing::Contains(std::to_string(2 * hourly)));
    });
}

TEST_F(HiddenToolsTest, TheGamePlaysOnWithEveryExperimentSwitchedOn) {
    Play([](Session& game) {
        OpenPanel(game);
        game.Tap("ALL A/B");
        game.Wait(1);
        EXPECT_TRUE(ABTestHandler::instance->CAM_FARTHER());
        // The result of each single race is not checked; the level reached after three rounds
        // shows that progress is still made.
        for (int level = 0; level < 3; ++level) {
            Bot(game).Home();
            Bot(game).Race();
        }
        EXPECT_GT(game.State().level, 2);
    });
}

TEST_F(HiddenToolsTest, ValidatingACohortTwiceLeavesAWholeGame) {
    // A restart counts as a launch, and the second launch brings the day's gift. Here that is already taken.
    StartAtLevel(3);
    Play([](Session& game) { Bot(game).Home(); });
    Play([](Session& game) {
        ASSERT_TRUE(Bot(game).Race().won);
        Bot(game).Home();
        Give(game, 100);
        Await(game, "SPEED Upgrade");
        game.Tap("SPEED Upgrade");
        game.Wait(4);
        const Ref<Skin> skin = game.Content().Get<Catalogue>().coinPages.back()->skins.back();
        SkinManager::Instance()->CollectSkin(skin);
        skin->SetIsUsed(true);

        // A snapshot of what the player owns and has reached, taken before and after each restart
        // and compared as a whole. The upgrade, coins and worn skin set up above make it differ
        // from a fresh game, so a restart that wiped the save would show.
        const auto belongings = [&] {
            std::vector<float> quests;
            for (const QuestState& quest : QuestsManager::Instance->CurrentSave().CurrentQuests) {
                quests.push_back(quest.Progress);
            }
            return std::tuple(Coins(game), game.State().level, Worn(), SkinsOwned().size(), quests,
                              game.Content().values.speedLevel->value(),
                              ChestRoomKeysManager::Instance()->CurrentKeys());
        };
        for (const int picks : {1, 2}) {
            game.Wait(1);
            const auto before = belongings();
            Validate(game, picks);
            EXPECT_EQ(ABTestHandler::instance->currentCohort, picks == 1 ? "KEY_CHESTTOOM_FREQ" : "FOV_BIGGER");
            EXPECT_EQ(belongings(), before);
            std::set<std::string> kept;
            // insert reports false for a name already in the set, so a restart that builds a
            // second copy of an object kept across scenes fails here.
            for (const Ref<Object>& root : Scenes::KeptRoots()) {
                EXPECT_TRUE(kept.insert(root->name).second) << "two of " << root->name;
            }

            const int coins = Coins(game);
            for (const char* button : {"Shop", "PALS", "Coin video"}) {
                game.Tap(button);
                game.Wait(1);
            }
            game.Wait(8);
            EXPECT_EQ(Coins(game), coins + 60);
            game.Tap("Close shop");
            game.Wait(1);

            // Empties the journal, so the start sound found below must come from this race and not
            // from an earlier one.
            game.TakeJournal();
            ASSERT_TRUE(Bot(game).Race().won);
            EXPECT_THAT(Journal::Take(Journal::Kind::Sound), testing::Contains("SOUND BEEP START"));
            Bot(game).Home();
            game.Wait(3);
            EXPECT_GT(Coins(game), coins + 60);
            EXPECT_EQ(Worn(), skin->name);
        }
    });
}

using DebugToolsTest = EngineTest;

TEST_F(DebugToolsTest, TheFrameRateAppearsAfterItsFirstWindowAndTheConsoleStampsEachEntry) {
    const Ref<ShowFPS> counter = Spawn<ShowFPS>();
    // The reading stays 0 until the first measuring window closes, which happens between 1.9 and
    // 2.1 seconds.
    RunSeconds(1.9);
    EXPECT_EQ(counter->FramesPerSecond(), 0);
    RunSeconds(0.2);
    EXPECT_NEAR(counter->FramesPerSecond(), 60, 0.01f);

    const Ref<ScrollingTextArea> console = Spawn<ScrollingTextArea>();
    console->Append("a", true);
    console->Append("b", true);
    console->Append("c", false);
    // The flag puts a line break before an entry, except when the console is still empty. So "b"
    // starts a new line, while "c", added with false, follows it on the same one.
    EXPECT_THAT(console->text, testing::MatchesRegex("\\[..:..:..\\] a\n\\[..:..:..\\] b\\[..:..:..\\] c"));
}

TEST_F(DebugToolsTest, ARoadNeedsTwoPointsAndAStep) {
    const auto build = [](const std::vector<Vec3>& points) {
        return Spawn<Sastrel::RoadPath>([&](Sastrel::RoadPath& road) {
            for (const Vec3& point : points) road.Owner().AddChild("Point", point)->Add<Sastrel::RoadPathPoint>();
            road.line = road.Owner().AddChild("Line")->Add<LineRenderer>();
        });
    };
    const auto straight = build({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}});
    // A step of 0 could never advance along the road, so it must yield no positions. The repeated
    // last point also adds a stretch of zero length.
    straight->UpdateLine(0, 4, 0);
    EXPECT_TRUE(straight->line->positions.empty());

    const auto road = build({{0, 0, 0}, {4, 0, 0}});
    road->UpdateLine(0.5f, 3, 1);
    // From 0.5 to 3 with a step of 1, the line takes the start, then the whole steps 1 and 2, and
    // leaves out the end at 3.
    EXPECT_THAT(road->line->positions, testing::ElementsAre(Vec3(0.5f, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)));

    const auto dot = build({{1, 0, 0}});
    dot->UpdateLine(0, 1, 0.1f);
    // A single point makes no road, so the line's object is switched off.
    EXPECT_FALSE(dot->line->Owner().IsActiveSelf());
}

}  // namespace
