/*
 * Feeds raw presses, moves, releases and keys into the input system and checks what the game sees
 * of them frame by frame. Events fed between two frames are queued, and the tests rely on them
 * being spread over the following frames so that no press or release is lost. Gestures are checked
 * the same way, through subscribers that write down what they hear.
 */
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using Feed = Input::Feed;

class InputTest : public EngineTest {
protected:
    /// The pointer over the next frames: v for going down, - for held, ^ for going up, . for nothing.
    std::string WatchPointer(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            // The order matters: the pointer already counts as held in the frame it goes down, so
            // asking for held first would hide the press.
            seen += Input::PointerWentDown() ? 'v' : Input::PointerWentUp() ? '^' : Input::PointerHeld() ? '-' : '.';
        }
        return seen;
    }
};

TEST_F(InputTest, TapsQuickerThanAFrameAreEachSeen) {
    // Both taps are fed before any frame runs. Each needs one frame for going down and one for
    // going up, which makes four frames and then an idle one.
    for (const float x : {10.f, 20.f}) {
        Feed::Press({x, 5});
        Feed::Release();
    }
    EXPECT_EQ(WatchPointer(5), "v^v^.");
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 5));
}

TEST_F(InputTest, AFlickShowsWhereItBeganAndWhereItEnded) {
    // A move before the press must not show in the press frame, which reports (10, 10) and not
    // (99, 99).
    Feed::Move({99, 99});
    Feed::Press({10, 10});
    Feed::Move({20, 10});
    Feed::Move({30, 15});
    Feed::Release();

    EXPECT_EQ(WatchPointer(1), "v");
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    EXPECT_EQ(WatchPointer(1), "-");
    // The two moves share one frame, so the delta is their sum: (30, 15) - (10, 10) = (20, 5).
    EXPECT_EQ(Input::PointerDelta(), Vec2(20, 5));
    EXPECT_EQ(WatchPointer(1), "^");
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 15));
}

TEST_F(InputTest, OnlyTheFirstFingerDrivesThePointer) {
    Feed::Press({1, 1}, 70);
    Feed::Press({2, 2}, 30);
    EXPECT_EQ(WatchPointer(2), "v-");
    Feed::Release(70);
    Feed::Move({3, 3}, 30);
    EXPECT_EQ(WatchPointer(2), "^.");
    // Finger 30 has moved to (3, 3) but was second to land, so the pointer stays where finger 70
    // left it, even after that one is lifted.
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Fingers are numbered from 0 in the order they landed, so the second one is 1, whatever id it
    // was fed with.
    EXPECT_EQ(Input::Touches()[0].finger, 1);

    Feed::CancelAll();
    RunFrames(2);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, KeysLastOneFrame) {
    Feed::Back();
    Feed::Type("a");
    // A backspace arrives as a character in the typed text, after the letter it would delete, and
    // is left for the reader of the text to apply.
    Feed::Type("\b");
    RunFrames();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(Input::TypedText(), "a\b");
    RunFrames();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, GesturesFollowAFingerFromStartToLift) {
    const Ref<Gestures> gestures = Spawn<Gestures>();
    std::vector<std::string> heard;
    const auto noteAs = [&heard](const char* what) {
        // The text is captured by value and the list by reference, so the list has to outlive the
        // frames in which gestures are reported.
        return [&heard, what](const Gesture& gesture) {
            heard.push_back(fmt::format("{} {} by {}", what, gesture.position.x, gesture.delta.x));
        };
    };
    Gestures::touchStart.Subscribe(gestures, noteAs("start"));
    Gestures::swipe.Subscribe(gestures, noteAs("swipe"));
    Gestures::touchUp.Subscribe(gestures, noteAs("up"));

    Feed::Press({10, 0});
    RunFrames(3);
    Feed::Move({14, 0});
    RunFrames(2);
    Feed::Release();
    RunFrames(2);
    // The still frames after the press add no swipe, but once the finger has moved, a frame
    // without motion is heard as a swipe by 0.
    EXPECT_THAT(heard, ElementsAre("start 10 by 0", "swipe 14 by 4", "swipe 14 by 0", "up 14 by 0"));
}
