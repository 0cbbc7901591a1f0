/*
 * Checks that a swiped view settles on whole pages. The fixture builds a canvas, a view one page
 * wide and content holding four pages, and the tests either ask for a page or drag with simulated
 * touch input. Both end in the content's position, which is read back as a page number.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/toolkit/ScrollRectSwipe.h"
#include "support/EngineTest.h"

namespace {

using MorvekPackages::Tech::ScrollRectSwipe;

class ScrollRectSwipeTest : public EngineTest {
protected:
    static constexpr float PageWidth = 1000;

    ScrollRectSwipeTest() {
        canvas = Ui::Frame::Create("Canvas", nullptr)->Owner().Add<Ui::Canvas>();
        view = Ui::Frame::Create("Pages", canvas->Owner(), Vec2(PageWidth))->Owner().Add<ScrollRectSwipe>();
        view->vertical = false;
        view->content = Ui::Frame::Create("Content", view->Owner(), {4 * PageWidth, PageWidth});
        // With anchor and pivot both on the left, page n rests at x = -n * PageWidth, which
        // PageShown relies on.
        view->content->SetAnchor(Ui::Anchor::Left);
        view->content->SetPivot(Ui::Anchor::Left);
        for (int page = 0; page < 4; ++page) Ui::Frame::Create("Page", view->content->Owner());
        RunFrames();
    }

    /// Drags by that many pages' widths, and lets the content come to rest.
    void Drag(float pages, int frames) {
        Vec2 finger = Ui::ScreenPosition(view->Owner());
        Input::Feed::Press(finger);
        // The press gets a frame of its own, so that the drag is measured from the unmoved finger.
        RunFrames();
        for (int frame = 0; frame < frames; ++frame) {
            // Pages are measured in canvas units and the finger in screen pixels, so the canvas
            // scale converts between them.
            finger.x += pages * PageWidth * canvas->ScaleFactor() / static_cast<float>(frames);
            Input::Feed::Move(finger);
            RunFrames();
        }
        Input::Feed::Release();
        RunSeconds(2);
    }

    float PageShown() const { return -view->content->AnchoredPosition().x / PageWidth; }

    Ref<Ui::Canvas> canvas;
    Ref<ScrollRectSwipe> view;
};

TEST_F(ScrollRectSwipeTest, APageIsAnnouncedAtOnceAndClampedToThoseThereAre) {
    std::vector<int> announced;
    view->OnPageChanged.Bind([&](int page) { announced.push_back(page); });

    view->ChangePage(9, true);
    EXPECT_EQ(PageShown(), 3);
    view->ChangePage(1);
    // The page announced is the clamped 3, not the 9 asked for, and 1 is announced while the
    // content is still past page 2.
    EXPECT_THAT(announced, testing::ElementsAre(3, 1));
    EXPECT_GT(PageShown(), 2);
    RunSeconds(2);
    EXPECT_EQ(PageShown(), 1);
}

TEST_F(ScrollRectSwipeTest, AFlickTurnsOnePageAndASlowNudgeNone) {
    struct Case {
        int from;
        float pages;
        int frames;
        float to;
    };
    // Dragging left is negative and goes forward. A quick drag turns one page however far it goes,
    // so -2.4 still ends on 1. A slow one settles on the nearest page: 1.1 returns to 1 and 1.6
    // goes on to 2. The last two push against the ends.
    for (const Case& drag : {Case{0, -0.2f, 6, 1},
                             {2, 0.2f, 6, 1},
                             {1, -0.1f, 120, 1},
                             {1, -0.6f, 400, 2},
                             {0, -2.4f, 8, 1},
                             {3, -0.3f, 6, 3},
                             {0, 0.3f, 6, 0}}) {
        view->ChangePage(drag.from, true);
        Drag(drag.pages, drag.frames);
        EXPECT_NEAR(PageShown(), drag.to, 1e-4f) << "from " << drag.from << " by " << drag.pages;
    }
}

TEST_F(ScrollRectSwipeTest, StoppedTimeAndAnEmptyViewDivideByNothing) {
    // At scale 0 scaled time doesn't advance, yet the swipe must still be judged and the content
    // must still come to rest.
    Time::SetScale(0);
    Drag(-0.9f, 9);
    EXPECT_EQ(PageShown(), 1);

    for (const Ref<Object>& page : view->content->Owner().Children()) Destroy(page);
    RunFrames();
    // With no pages left there is no page width or last index to work from, and page 0 has to
    // stand in.
    Drag(-0.9f, 9);
    EXPECT_EQ(view->CurrentPage(), 0);
    EXPECT_EQ(PageShown(), 0);
}

}  // namespace
