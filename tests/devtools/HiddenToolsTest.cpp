#include "content/Kit.h"
#include "devtools/CreativeTestCanvas.h"
#include "devtools/DebugDisplays.h"
#include "devtools/RoadPath.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "race/camera/MainCameraParent.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/flow/GameManager.h"
#include "services/abtest/ABTestHandler.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace {

using Quorvane::Tarnhollow::GameManager;

class HiddenToolsTest : public PlayTest {
protected:
    static void TapMany(Session& game, std::string_view button, int taps) {
        for (int i = 0; i < taps; ++i) game.Tap(button);
    }

    static void OpenPanel(Session& game) {
        Bot(game).Home();
        TapMany(game, "Hidden test panel", 11);
        game.Tap("TEST APP");
        game.Wait(0.2);
    }

    /// Touches a slider at a share of its length.
    static void Slide(Session& game, std::string_view name, float share) {
        const Ref<Object> slider = Object::FindByName(name)->Find(name);
        const Rect track = slider->Get<Ui::Frame>()->LocalRect();
        const Vec3 pixel = slider->ToWorld({Math::Lerp(track.min.x, track.max.x, share), 0, 0});
        game.Tap(Vec2(pixel) / Vec2(540, 960));
    }
};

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
        const auto plane = [] { return GameManager::instance->lineDrawingExtrusion->drawingPlaneScale; };
        const auto zoom = [] {
            return Object::FindFirst<Quorvane::Tarnhollow::MainCameraParent>()->Owner().LocalScale().x;
        };
        const auto sky = [] { return GameManager::instance->_creativeTest->GetTopGradientColor(); };
        OpenPanel(game);
        const Color shippedSky = sky();
        Slide(game, "Panel width", 0.25f);
        Slide(game, "Camera zoom", 0.75f);
        CreativeTestCanvas::Instance->topColorField->onEndEdit.Raise("#ff0000");
        TapMany(game, "-", 2);
        TapMany(game, "+", 3);
        game.Tap("APPLY LEVEL");
        game.Tap("EXIT");

        Bot(game).Home();
        game.Wait(0.5);
        EXPECT_EQ(game.State().level, 4);
        EXPECT_NEAR(plane().x, 0.3f, 0.02f);
        EXPECT_NEAR(zoom(), 0.675f, 0.04f);
        EXPECT_EQ(sky(), Color::Red);

        game.Tap("Reopen test panel");
        game.Tap("RESET");
        EXPECT_EQ(plane(), Vec3(0.6f, 1, 0.35f));
        EXPECT_FLOAT_EQ(zoom(), 0.3f);
        EXPECT_EQ(sky(), shippedSky);

        game.Tap("HIDE UI");
        game.Tap("EXIT");
        EXPECT_FALSE(game.Sees("START"));
        game.Tap("Reopen test panel");
        game.Tap("SHOW UI");
        game.Tap("EXIT");
        EXPECT_EQ(Bot(game).Race().won, true);
    });
}

TEST_F(HiddenToolsTest, TheGamePlaysOnWithEveryExperimentSwitchedOn) {
    Play([](Session& game) {
        OpenPanel(game);
        game.Tap("ALL A/B");
        game.Wait(1);
        EXPECT_TRUE(ABTestHandler::instance->CAM_FARTHER());
        for (int level = 0; level < 3; ++level) {
            Bot(game).Home();
            Bot(game).Race();
        }
        EXPECT_GT(game.State().level, 2);
    });
}

TEST_F(HiddenToolsTest, ValidatingACohortTwiceLeavesAWholeGame) {
    Play([](Session& game) {
        Bot(game).Home();
        Bot(game).Race();
        Bot(game).Home();
        game.Wait(3);
        const Playtest::GameState before = game.State();

        for (const int picks : {1, 2}) {
            TapMany(game, "Hidden switcher", 11);
            EXPECT_FALSE(game.FindButton("VALIDATE")) << "it must not take a twelfth tap at once";
            TapMany(game, "Cohort", picks);
            game.Wait(1.1);
            game.Tap("VALIDATE");
            game.Wait(0.2);
            EXPECT_EQ(std::ranges::count(game.State().texts, "Draw your arms. Win the race."), 1);

            Bot(game).Home();
            game.Wait(3);
            EXPECT_EQ(ABTestHandler::instance->currentCohort, picks == 1 ? "KEY_CHESTTOOM_FREQ" : "FOV_BIGGER");
            EXPECT_EQ(game.State().coins, before.coins);
            EXPECT_EQ(game.State().level, before.level);
        }
        game.TakeJournal();
        Bot(game).Race();
        EXPECT_THAT(Journal::Take(Journal::Kind::Sound), testing::Contains("SOUND BEEP START"));
    });
}

using DebugToolsTest = EngineTest;

TEST_F(DebugToolsTest, TheFrameRateAppearsAfterItsFirstWindowAndTheConsoleStampsEachEntry) {
    const Ref<ShowFPS> counter = Spawn<ShowFPS>();
    RunSeconds(1.9);
    EXPECT_EQ(counter->FramesPerSecond(), 0);
    RunSeconds(0.2);
    EXPECT_NEAR(counter->FramesPerSecond(), 60, 0.01f);

    const Ref<ScrollingTextArea> console = Spawn<ScrollingTextArea>();
    console->Append("a", true);
    console->Append("b", true);
    console->Append("c", false);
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
    straight->UpdateLine(0, 4, 0);
    EXPECT_TRUE(straight->line->positions.empty());

    const auto road = build({{0, 0, 0}, {4, 0, 0}});
    road->UpdateLine(0.5f, 3, 1);
    EXPECT_THAT(road->line->positions, testing::ElementsAre(Vec3(0.5f, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)));

    const auto dot = build({{1, 0, 0}});
    dot->UpdateLine(0, 1, 0.1f);
    EXPECT_FALSE(dot->line->Owner().IsActiveSelf());
}

}  // namespace
