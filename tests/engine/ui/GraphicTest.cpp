/*
 * Checks text layout by its measurements, and drawn widgets by the pixels they leave in an
 * off-screen picture. A paint test sets up its scene, calls Shoot to run frames and copy the
 * picture into shot, then reads that copy through At or LitArea. Both see the latest shot alone,
 * so a change to the scene shows only after another Shoot. Positions count from the middle of the
 * screen with y upwards, as widget offsets do.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"

using namespace Ui;

namespace {

using TextTest = UiTest;

/// Draws the canvas over black.
class PaintTest : public UiTest {
protected:
    PaintTest() {
        camera->clear = Camera::Clear::Color;
        camera->background = Color::Black;
    }

    void Shoot() {
        RunFrames();
        graphics->DrawFrame();
        shot = graphics->ReadPixels();
    }
    /// From the middle of the screen.
    Color At(int x, int y) const { return shot.At(540 + x, 960 + y).ToColor(); }
    // Finds the box around the pixels whose red is above 128, so pure blue or green counts as
    // dark. The box starts inside out and stays so when nothing is lit, which fails the checks on
    // its centre and corners. Its maximum is the last lit pixel itself: an area from -100 to 100
    // reads as -100 to 99, which the tolerances allow for.
    Rect LitArea() const {
        Rect lit{Vec2(1e4f), Vec2(-1e4f)};
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.At(x, y).r > 128) lit = {glm::min(lit.min, Vec2(x, y)), glm::max(lit.max, Vec2(x, y))};
            }
        }
        return {lit.min - Middle, lit.max - Middle};
    }

    std::unique_ptr<Graphics> graphics = Graphics::OffScreen();
    Ref<Camera> camera = Spawn<Camera>();
    Bitmap shot;
};

}  // namespace

TEST_F(TextTest, KnownTagsVanishAndEverythingElseIsShown) {
    const auto text = Make<Text>("Text");
    // A tag whose value can't be used, such as a size of -1, stays as written. The last case stops
    // after two bytes of a three-byte UTF-8 character, which come out as one replacement
    // character.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"<b>a</b><br><size=50%>b</size><sprite index=0>", "a\nb"},
        {"1 < 2 > 0 <what> <color=nope> <size=-1>", "1 < 2 > 0 <what> <color=nope> <size=-1>"},
        {"</color></size>x<", "x<"},
        {"金币 é 😀", "金币 é 😀"},
        {"cut \xe9\x87", "cut \xef\xbf\xbd"},
    };
    for (const auto& [written, shown] : cases) {
        text->text = written;
        EXPECT_EQ(text->PlainText(), shown);
    }
}

TEST_F(TextTest, LinesBreakAtTheFrameAndShrinkingMakesThemFit) {
    const auto text = Make<Text>("Text", {300, 130});
    for (const char* words :
         {"the quick brown fox jumps over the lazy dog", "请仔细阅读我们的隐私政策和用户服务协议。"}) {
        text->text = words;
        // The round before left both switched on, and oneLine has to be measured without wrapping.
        text->wrap = text->shrinkToFit = false;
        const Vec2 oneLine = text->PreferredSize();
        EXPECT_GT(oneLine.x, 600);

        text->wrap = true;
        EXPECT_LE(text->PreferredSize().x, 300);
        // More than 600 units of words can't fit on two lines of 300, so there are at least three;
        // 2.9 leaves room for rounding.
        EXPECT_GE(text->PreferredSize().y, oneLine.y * 2.9f);

        text->shrinkToFit = true;
        EXPECT_LE(text->LetterBounds().Size().y, 130.1f);
        EXPECT_GT(text->FittedFontSize(), 25);
    }
}

TEST_F(PaintTest, TextIsDrawnInTheMiddleOfItsFrameInEveryScript) {
    const auto text = Make<Text>("Text");
    text->fontSize = 200;
    for (const char* words : {"HH", "国田", "ЖН"}) {
        text->text = words;
        Shoot();
        EXPECT_LT(glm::length(LitArea().Center()), 14) << words;
        EXPECT_THAT(LitArea().Size().y, testing::AllOf(testing::Gt(130), testing::Lt(200))) << words;
    }
}

TEST_F(PaintTest, FillsUncoverTheirShareFromTheirSide) {
    const auto image = Make<Image>("Image");
    image->fillAmount = 0.25f;
    // The image is 200 by 200, so a quarter is a strip of 50 for the straight fills and one
    // quadrant for the round ones, which start from the top.
    const std::vector<std::pair<Fill, Rect>> cases{
        {Fill::FromLeft, {{-100, -100}, {-50, 100}}},
        {Fill::FromTop, {{-100, 50}, {100, 100}}},
        {Fill::Clockwise, {{0, 0}, {100, 100}}},
        {Fill::Anticlockwise, {{-100, 0}, {0, 100}}},
    };
    for (const auto& [fill, area] : cases) {
        image->fill = fill;
        Shoot();
        EXPECT_LT(glm::distance(LitArea().min, area.min) + glm::distance(LitArea().max, area.max), 3);
    }
}

TEST_F(PaintTest, ASlicedSpriteStretchesOnlyItsMiddle) {
    // The red begins 10 inside the edge, within the border of 20 that keeps its size, so it ends
    // at 300 - 10 = 290 and 100 - 10 = 90. Stretching the whole sprite would widen the side
    // margins to 100.
    Make<Image>("Image", {600, 200})->sprite = Assets::Make<Sprite>(std::string(
        R"(<svg width="60" height="60" data-border="20"><rect width="60" height="60" fill="#00f"/>
           <rect x="10" y="10" width="40" height="40" fill="#f00"/></svg>)"));
    Shoot();
    EXPECT_LT(glm::distance(LitArea().min, Vec2(-290, -90)) + glm::distance(LitArea().max, Vec2(290, 90)), 3);
}

TEST_F(PaintTest, GroupsMasksCornersAndGradientsShapeAnImage) {
    const auto group = Make<Group>("Group", {400, 300});
    group->alpha = 0.5f;
    group->Owner().Add<Mask>();
    const auto image = Make<Image>("Image", {200, 400}, {}, group);
    image->cornerRadius = Image::Round;
    const auto gradient = image->Owner().Add<GradientEffect>();
    gradient->top = Color::Red;
    gradient->bottom = Color::Blue;
    Shoot();

    // At 100 up, the gradient over 400 units is three quarters red, and the group halves it over
    // black: 0.75 * 0.5 = 0.375, and 0.25 * 0.5 = 0.125 for blue.
    EXPECT_NEAR(At(0, 100).r, 0.375f, 0.02f);
    EXPECT_NEAR(At(0, 100).b, 0.125f, 0.02f);
    EXPECT_EQ(At(0, 160), Color::Black) << "beyond the mask";
    // 97 is within the half width of 100 and 145 within the mask's 150, so only the rounded corner
    // can leave this pixel black.
    EXPECT_EQ(At(97, 145), Color::Black) << "beyond the corner";
}

TEST_F(PaintTest, AWorldTextIsSeenByTheCameraAtItsSizeInTheWorld) {
    camera->orthographic = true;
    camera->orthographicSize = 9.6f;
    const auto text = Spawn<WorldText>();
    text->text = "H";
    // Copied while the original is still active, so hiding the original leaves just the copy in
    // the picture.
    const auto copy = Instantiate(text, Vec3(2, 0, 5), Quat());
    text->Owner().SetActive(false);
    copy->fontSize = 2;
    Shoot();
    // The camera sees 2 * 9.6 = 19.2 units over 1920 pixels, 100 pixels to a unit, so x = 2 lands
    // at 200.
    EXPECT_NEAR(LitArea().Center().x, 200, 6);
    EXPECT_NEAR(LitArea().Size().y, 145, 12);
}

TEST_F(PaintTest, TheOverlayMeasuresFromTheTopAndKeepsAScrollWithinItsText) {
    struct Console : OverlayDrawer {
        float scroll = std::numeric_limits<float>::infinity();
        void OnOverlay(Overlay& overlay) override {
            // With y running down from the top, this is the upper left quarter of the screen. The
            // two colour checks lie 5 pixels above and below its lower edge.
            overlay.Box({0, 0, 540, 960}, Color::Green);
            // Four lines are taller than the view of 100, so the infinite scroll comes back as a
            // finite limit, which the next call passes in again.
            scroll = overlay.ScrollingLabel({600, 0, 300, 100}, "1\n2\n3\n4", {.fontSize = 50}, scroll, 10);
        }
    };
    const auto console = Spawn<Console>();
    Shoot();
    EXPECT_EQ(At(-5, 5), Color::Green);
    EXPECT_EQ(At(-5, -5), Color::Black);
    EXPECT_NEAR(console->scroll, 130, 20);
}
