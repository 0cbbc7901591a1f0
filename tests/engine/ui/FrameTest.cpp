/*
 * Checks where UI frames land as windows, parents, cameras and layouts change around them. Local
 * positions run from the parent's pivot and anchored ones from the anchor point, so expected
 * numbers often convert between the two. Layouts and canvas fitting are read after RunFrames,
 * while direct changes to a frame or its parent are read back at once.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"

using namespace Ui;
using FrameTest = UiTest;

TEST_F(FrameTest, TheAuthoredAreaFitsEveryWindowAndAnchorsFollowItsCorners) {
    const auto corner = Make<Frame>("Corner");
    corner->SetAnchor(Anchor::TopRight);
    corner->SetAnchoredPosition({-100, -100});

    // The third component is the expected scale, the smaller of width / 1080 and height / 1920.
    // For 540 x 1200 that is min(0.5, 0.625), so the canvas becomes 1080 x 2400 and the spare room
    // goes to its height.
    for (const Vec3& window : {Vec3(540, 1200, 0.5f), Vec3(720, 960, 0.5f), Vec3(1600, 480, 0.25f)}) {
        Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
        RunFrames();
        const float scale = window.z;
        EXPECT_THAT(canvas->Frame().Size(), IsAt(window.x / scale, window.y / scale));
        EXPECT_THAT(corner->Owner().Position(), IsAt(window.x - 100 * scale, window.y - 100 * scale));
    }
}

TEST_F(FrameTest, StretchedFramesFollowTheirParentWhateverItsPivot) {
    const auto parent = Make<Frame>("Parent", {400, 400});
    const auto child = Make<Frame>("Child", {}, {}, parent);
    child->Stretch({.left = 10, .right = 30, .top = 20});
    parent->SetPivot(Anchor::BottomLeft);
    parent->SetSize({600, 200});

    // Measured from the parent's bottom left corner: the width is 600 - 10 - 30 = 560, so the
    // centre lies at 10 + 280 = 290.
    EXPECT_THAT(child->Owner().LocalPosition(), IsAt(290, 90));
    EXPECT_THAT(child->Size(), IsAt(560, 180));
    EXPECT_THAT(child->OffsetMax(), IsAt(-30, -20));
}

TEST_F(FrameTest, PositionTweensAndAnchoredTweensAgree) {
    const auto frame = Make<Frame>("Mover");
    frame->SetAnchor(Anchor::Top);
    Tween::LocalMove(frame->Owner(), {50, 900, 0}, 0.1f);
    RunSeconds(0.2);
    // The canvas is 1920 high about its centre, so its top is at 960 and a local y of 900 reads as
    // -60.
    EXPECT_THAT(frame->AnchoredPosition(), IsAt(50, -60));

    MoveAnchored(frame, Axis::Y, -160, 0.1f);
    RunSeconds(0.2);
    EXPECT_THAT(frame->Owner().LocalPosition(), IsAt(50, 800));
}

TEST_F(FrameTest, ANewParentKeepsEitherTheAnchoredOrTheWorldPosition) {
    const auto original = Frame::Create("Tile", Object::CreateTemplate("Holder"));
    original->SetAnchor(Anchor::TopLeft);
    original->SetAnchoredPosition({10, -10});
    const auto small = Make<Frame>("Small", {200, 200}), large = Make<Frame>("Large", {600, 600});

    const auto copy = Instantiate(original, small->Owner());
    EXPECT_THAT(copy->Owner().LocalPosition(), IsAt(-90, 90));
    // Keep::Local holds the anchored offset (10, -10), so the tile follows the larger corner at
    // (-300, 300). Keep::World then leaves it in place, which is -290 + 100 = -190 from the small
    // frame's left edge.
    copy->Owner().SetParent(large->Owner(), Keep::Local);
    EXPECT_THAT(copy->Owner().LocalPosition(), IsAt(-290, 290));
    copy->Owner().SetParent(small->Owner(), Keep::World);
    EXPECT_THAT(copy->AnchoredPosition(), IsAt(-190, 190));
}

TEST_F(FrameTest, ACameraSpaceCanvasFillsTheViewAndTakesTouches) {
    const auto button = Make<Button>("Button", {100, 100}, {300, -500});
    const auto camera = Spawn<Camera>();
    camera->Owner().SetPosition({5, 2, -7});
    camera->Owner().SetEuler({20, 30, 0});
    canvas->mode = CanvasMode::Camera;
    canvas->worldCamera = camera;

    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        RunFrames();
        EXPECT_THAT(camera->WorldToScreen(button->Owner().Position()), IsAt(840, 460));
        // The button is 100 wide around x = 840, so its right edge at 890 falls between the two
        // touches.
        EXPECT_EQ(HitTest({880, 500}), Ref<Object>(button->Owner()));
        EXPECT_FALSE(HitTest({900, 500}));
    }
}

TEST_F(FrameTest, AGridFillsItsRowsAndPassesOverInactiveChildren) {
    const auto grid = Make<GridLayout>("Grid", {340, 10});
    grid->spacing = {20, 10};
    grid->padding.top = 30;
    grid->fitHeight = true;
    std::vector<Ref<Frame>> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Make<Frame>("Cell", {1, 1}, {}, grid));
    cells[1]->Owner().SetActive(false);
    RunFrames();

    // Three cells of 100 and two gaps of 20 fill the width of 340. The inactive cell takes no
    // slot, so four cells need two rows: 30 + 100 + 10 + 100 = 240.
    EXPECT_THAT(grid->Frame().Size(), IsAt(340, 240));
    EXPECT_THAT(cells[3]->Owner().LocalPosition(), IsAt(120, 40));
    EXPECT_THAT(cells[4]->Owner().LocalPosition(), IsAt(-120, -70));
    EXPECT_THAT(cells[4]->Size(), IsAt(100, 100));
}

TEST_F(FrameTest, NestedLayoutsSettleInTheFrameInWhichTheyAreShown) {
    const auto group = Make<Group>("Page");
    group->alpha = 0;
    const auto column = Make<ColumnLayout>("Column", {}, {}, group);
    const auto row = Make<RowLayout>("Row", {}, {}, column);
    column->fitWidth = column->fitHeight = row->fitWidth = row->fitHeight = true;
    row->spacing = 10;
    const auto first = Make<Frame>("First", {100, 40}, {}, row);
    Make<Frame>("Second", {50, 80}, {}, row);
    Make<Frame>("Below", {20, 20}, {}, column);
    RunFrames();
    EXPECT_THAT(column->Frame().Size(), IsAt(0, 0)) << "a hidden layout should cost nothing";

    group->alpha = 1;
    // The column's size depends on the row's, so the row must settle first: 100 + 10 + 50 = 160
    // wide and 80 high, then 80 + 20 = 100 for the column.
    RunFrames();
    EXPECT_THAT(column->Frame().Size(), IsAt(160, 100));
    EXPECT_THAT(first->Owner().Position() - Vec3(Middle, 0), IsAt(-30, 10));
}

TEST_F(FrameTest, ARowHugsItsTextUntilItRunsOutOfRoom) {
    const auto row = Make<RowLayout>("Row", {300, 100});
    Make<Frame>("Icon", {80, 80}, {}, row);
    const auto text = Make<Text>("Label", {900, 100}, {}, row);
    text->shrinkToFit = true;
    text->text = "GO";
    RunFrames();
    EXPECT_NEAR(text->Frame().Size().x, text->PreferredSize().x, 0.01f);
    EXPECT_EQ(text->FittedFontSize(), text->fontSize);

    text->text = "A MUCH LONGER LABEL";
    RunFrames();
    // The icon leaves 300 - 80 = 220, less than the text wants, so the font shrinks.
    EXPECT_NEAR(text->Frame().Size().x, 220, 0.01f);
    EXPECT_LT(text->FittedFontSize(), text->fontSize);
}
