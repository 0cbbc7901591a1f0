/*
 * Builds menus from the widget helpers and checks them from outside, as a user or the graphics
 * device would meet them: which controls can be reached at several window sizes, and what a
 * crowded screen costs to draw.
 */
#include "content/ui/Widgets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Inspect.h"
#include "support/EngineTest.h"

using namespace Widgets;
using testing::ElementsAre;
using testing::Field;
using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, APopupCopiedFromATemplateOffersOnlyItsOwnButtonsInAnyWindow) {
    const auto canvas = Canvas(Object::CreateTemplate("Menu"));
    Button(canvas, "PLAY").Dock(Anchor::Bottom, 0, Theme::Floor);
    const auto popup = Popup(canvas, "GIFT", {880, 900});
    VideoButton(popup.card, "OPEN").At(Anchor::Bottom, 0, 170);
    Instantiate(canvas.Root());

    // Tall, nearly square and wide windows share one canvas. ElementsAre wants exactly these
    // controls in this order, so PLAY under the popup must drop out.
    for (const auto& [width, height] : {std::pair(540, 1200), {720, 960}, {1280, 720}}) {
        Screen::SetSize(width, height);
        RunFrames();
        EXPECT_THAT(Ui::ReachableControls(),
                    ElementsAre(Field(&Ui::Reachable::name, "Close"), Field(&Ui::Reachable::label, "OPEN")));
    }
}

TEST_F(WidgetsTest, AScreenFullOfShapesIconsAndTextsIsAFewDrawCalls) {
    const auto graphics = Graphics::OffScreen();
    const auto grid = Grid(Canvas(Object::Create("Menu")), 3, Theme::SmallButton, Vec2(20));
    for (int i = 0; i < 30; ++i) Badge(Button(grid, std::to_string(i), Theme::Main, Theme::SmallButton, "coin"));
    RunFrames();
    graphics->DrawFrame();
    // Without the lower bound an empty frame would pass.
    EXPECT_THAT(graphics->DrawCalls(), testing::AllOf(testing::Gt(0), testing::Le(4)));
}
