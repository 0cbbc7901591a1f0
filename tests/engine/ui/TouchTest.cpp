/*
 * Drives widgets with simulated touches and keys and checks which of them react. Each helper feeds
 * a step of input and runs frames, so that the widgets take it in before the next step. Callbacks
 * append to heard, which grows through the whole test unless a check empties it with
 * std::exchange; an expectation without that covers everything since the start. Touches are given
 * in screen points around Middle, widgets by their offset from the middle of their parent.
 */
#include "UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"

using namespace Ui;
using testing::ElementsAre;

namespace {

class TouchTest : public UiTest {
protected:
    Ref<Button> MakeButton(const std::string& name, Vec2 offset = Vec2(0), Ref<Component> parent = nullptr) {
        const auto button = Make<Button>(name, Vec2(200), offset, parent);
        // The name is captured by value because the callback outlives this call.
        button->onClick.Subscribe([this, name] { heard.push_back(name); });
        return button;
    }

    /// 400 units of view on to 1000 of content, showing its top.
    Ref<ScrollView> MakeList() {
        const auto list = Make<ScrollView>("List", Vec2(400));
        list->Owner().Add<Mask>();
        list->horizontal = false;
        // Placed at -300, the content spans -800 to 200, so its top meets the view's top edge at
        // 200. Scrolled to its bottom it stands at +300; the scrolling tests count on both
        // numbers.
        list->content = Make<Frame>("Content", {400, 1000}, {0, -300}, list);
        return list;
    }

    std::vector<std::string> heard;
};

}  // namespace

TEST_F(TouchTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    const auto button = MakeButton("A");
    MakeButton("B", {300, 0});
    button->face = Make<Frame>("Face", {}, {}, button)->Owner();
    button->pressDepth = 8;

    Press(Middle);
    // A ends at 100 and B spans 200 to 400, so the finger lifts over B, which never got the press.
    // The drag of 60 further down stays on A and does click.
    DragBy({300, 0});
    EXPECT_THAT(button->face->LocalPosition(), IsAt(0, -8)) << "it keeps the pointer while held";
    Release();
    EXPECT_THAT(button->face->LocalPosition(), IsAt(0, 0));
    EXPECT_THAT(heard, ElementsAre());

    Press(Middle);
    DragBy({60, 0});
    Release();
    EXPECT_THAT(heard, ElementsAre("A"));
}

TEST_F(TouchTest, WhatLiesAboveDecidesWhoIsClicked) {
    struct Case {
        const char* what;
        std::function<void(Object& panel, Button& top)> change;
        std::vector<std::string> clicked;
    };
    const std::vector<Case> cases{
        {"as made", [](Object&, Button&) {}, {"Top"}},
        {"invisible", [](Object& panel, Button&) { panel.Add<Group>()->alpha = 0; }, {"Top"}},
        {"locked", [](Object&, Button& top) { top.interactable = false; }, {}},
        {"locked group", [](Object& panel, Button&) { panel.Add<Group>()->interactable = false; }, {}},
        {"open group", [](Object& panel, Button&) { panel.Add<Group>()->blocksRaycasts = false; }, {"Under"}},
        {"canvas off", [](Object& panel, Button&) { panel.Add<Canvas>()->SetEnabled(false); }, {"Under"}},
        {"raycaster off", [](Object& panel, Button&) { panel.Add<Raycaster>()->SetEnabled(false); }, {"Under"}},
        {"no size", [](Object& panel, Button&) { panel.SetLocalScale(Vec3(0)); }, {"Under"}},
        {"clipped", [](Object& panel, Button&) { panel.Add<Mask>(); }, {"Under"}},
        {"sorted behind",
         [](Object& panel, Button&) {
             // Order -1 puts the panel's own canvas behind the one that holds Under, although the
             // panel was made later.
             const auto inner = panel.Add<Canvas>();
             inner->overrideSorting = true;
             inner->sortingOrder = -1;
         },
         {"Under"}},
    };

    MakeButton("Under");
    for (const Case& each : cases) {
        const auto panel = Make<Frame>("Panel", {20, 20});
        each.change(panel->Owner(), *MakeButton("Top", {}, panel));
        // The panel reaches only 10 from the middle, but its button 100. A tap at 50 therefore
        // hits Top outside the panel's own rectangle, which is why a mask on the panel cuts it
        // off.
        Tap(Middle + 50.f);
        EXPECT_EQ(std::exchange(heard, {}), each.clicked) << each.what;
        // A panel left active would still cover Under in the cases that follow.
        panel->Owner().SetActive(false);
    }
}

TEST_F(TouchTest, ATouchThatLandsAsAButtonFadesInPressesItOnlyOnceItIsHalfShown) {
    // A panel that opens just as a finger comes down to draw, and fades in under it.
    const auto panel = Make<Frame>("Panel", {20, 20});
    const auto group = panel->Owner().Add<Group>();
    MakeButton("Retry", {}, panel);
    for (const auto& [alpha, pressed] : {std::pair{0.f, false}, {0.4f, false}, {0.6f, true}}) {
        group->alpha = alpha;
        Fade(group, 1, 0.5f);
        Press(Middle + 50.f);
        // The fade goes on during these 40 steps, so the finger lifts from a plainer button than
        // it landed on. The expected results depend on the alpha at landing alone, and the 20
        // units keep the finger on the button.
        DragBy({20, 0}, 40);
        Release();
        EXPECT_EQ(std::exchange(heard, {}).size(), pressed ? 1u : 0u) << "landing at " << alpha;
    }
}

TEST_F(TouchTest, ATouchThatTheSystemCancelsLetsGoOfItsButtonAndClicksNothing) {
    // As when the window loses focus while the finger is down on the button.
    const auto button = MakeButton("Retry");
    button->face = Make<Frame>("Face", {}, {}, button)->Owner();
    button->pressDepth = 8;
    Press(Middle);
    // No Release follows, so the button has to let go and raise its face on the cancellation
    // alone.
    Input::Feed::CancelAll();
    RunFrames();
    EXPECT_FALSE(button->IsHeld());
    EXPECT_THAT(button->face->LocalPosition(), IsAt(0, 0));
    EXPECT_THAT(heard, ElementsAre());

    Tap(Middle);
    EXPECT_THAT(heard, ElementsAre("Retry")) << "the next touch is a touch like any other";
}

TEST_F(TouchTest, OnlyATargetImageStopsTouches) {
    MakeButton("Button");
    const auto cover = Make<Image>("Cover", {900, 900});
    // The cover reaches 450 from the middle and the button 100, so a tap at 300 can meet nothing
    // but the cover.
    Tap(Middle + 300.f);
    EXPECT_FALSE(IsPointerOverUi());
    Tap(Middle);

    cover->raycastTarget = true;
    Tap(Middle + 300.f);
    EXPECT_TRUE(IsPointerOverUi());
    Tap(Middle);
    // One entry for two taps on the middle: the first went through the cover, the second was
    // stopped by it.
    EXPECT_THAT(heard, ElementsAre("Button"));
}

TEST_F(TouchTest, AButtonMayGoAwayWhileItIsHeld) {
    const auto hidden = MakeButton("Hidden");
    Press(Middle);
    hidden->Owner().SetActive(false);
    Release();
    EXPECT_FALSE(hidden->IsHeld());

    const auto doomed = MakeButton("Doomed");
    Press(Middle);
    Destroy(doomed->Owner());
    // Gives the destruction time to happen while the finger is still down, so that Release finds
    // its button gone.
    RunFrames();
    Release();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(TouchTest, InAGroupTheOldToggleGoesOffBeforeTheNewOneComesOn) {
    const auto group = Spawn<ToggleGroup>();
    const auto left = Make<Toggle>("Left", Vec2(200), {-200, 0});
    left->SetGroup(group);
    // The copy takes over the size and the group of the left toggle, so it needs only a new place.
    const auto right = Instantiate(left, canvas->Owner());
    right->Frame().SetAnchoredPosition({200, 0});
    left->SetOn(true);
    // Subscribed after SetOn, or the setup itself would be heard as "left on".
    left->onValueChanged.Subscribe([&](bool on) { heard.push_back(on ? "left on" : "left off"); });
    right->onValueChanged.Subscribe([&](bool on) { heard.push_back(on ? "right on" : "right off"); });

    Tap(Middle + Vec2(200, 0));
    EXPECT_THAT(heard, ElementsAre("left off", "right on"));
    // Tapping the toggle that is on changes nothing here, because the group keeps one on until
    // allowSwitchOff is set.
    Tap(Middle + Vec2(200, 0));
    EXPECT_EQ(group->Current(), right);

    group->allowSwitchOff = true;
    Tap(Middle + Vec2(200, 0));
    EXPECT_FALSE(group->Current());
}

TEST_F(TouchTest, ASliderFollowsTheFingerBeyondItsEnds) {
    const auto slider = Make<Slider>("Slider", {400, 60});
    slider->maxValue = 8;
    slider->handle = Make<Frame>("Handle", {60, 60}, {}, slider);
    float reported = 0;
    slider->onValueChanged.Subscribe([&](float value) { reported = value; });

    Press(Middle - Vec2(100, 0));
    // The slider runs from -200 to 200, so -100 is a quarter of the way: 0.25 * 8 = 2.
    EXPECT_FLOAT_EQ(reported, 2);
    DragBy({600, 300});
    EXPECT_FLOAT_EQ(reported, 8);
    // The finger is at 500, 300, far outside the slider, but the handle stops at the right end and
    // ignores the height.
    EXPECT_THAT(slider->handle->Owner().LocalPosition(), IsAt(200, 0));
}

TEST_F(TouchTest, ATextInputTakesKeysFromAClickUntilReturn) {
    const auto input = Make<TextInput>("Input");
    input->characterLimit = 3;
    input->onEndEdit.Subscribe([&](const std::string& text) { heard.push_back(text); });
    const auto type = [&](const char* keys) {
        Input::Feed::Type(keys);
        RunFrames();
    };

    // Nothing is being edited yet, so these keys are lost.
    type("early");
    Tap(Middle);
    // The backspace removes the whole Chinese character, not one of its bytes, which leaves "aé".
    type("a金\bé");
    // The c fills the limit of three, counted in characters since "aéc" takes four bytes. The d is
    // dropped, the return ends the edit, and "late" comes too late.
    type("cd\nlate");
    EXPECT_THAT(heard, ElementsAre("aéc"));

    Tap(Middle);
    // A tap in the corner of the screen, off the input, ends the edit as well.
    Tap(Vec2(5));
    EXPECT_FALSE(input->IsEditing());
}

TEST_F(TouchTest, DraggingAListTakesThePressFromItsButtonAndFlingsIt) {
    const auto list = MakeList();
    // 300 up in content that stands at -300 puts the row in the middle of the screen, where the
    // taps go.
    const auto button = MakeButton("Row", {0, 300}, list->content);
    Tap(Middle);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Row"));

    Press(Middle);
    DragBy({0, 90});
    EXPECT_FALSE(button->IsHeld());
    Release();
    const float released = list->content->AnchoredPosition().y;
    RunSeconds(1);
    // Starting near the top, the list has room to coast on by itself after the finger has gone.
    EXPECT_GT(list->content->AnchoredPosition().y, released + 50);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(TouchTest, AListPulledPastItsEndSpringsBackUnlessItIsClamped) {
    const auto list = MakeList();
    Press(Middle);
    DragBy({100, -300});
    // Following the finger fully would give -300 - 300 = -600. Past its end the list gives way
    // less, so it stops short of -500.
    EXPECT_THAT(list->content->AnchoredPosition().y, testing::AllOf(testing::Lt(-350), testing::Gt(-500)));
    Release();
    RunSeconds(1.5);
    EXPECT_THAT(list->content->AnchoredPosition(), IsAt(0, -300));

    list->movement = Movement::Clamped;
    // Normalized 0 is the bottom end, where the content stands at 300. Pulling up by another 300
    // must not move it, even while the finger is down.
    list->SetVerticalNormalizedPosition(0);
    Press(Middle);
    DragBy({0, 300});
    EXPECT_THAT(list->content->AnchoredPosition(), IsAt(0, 300));
}

TEST_F(TouchTest, AListHoldsStillWhileItsPanelHasNoSize) {
    const auto list = MakeList();
    list->SetVerticalNormalizedPosition(0.25f);
    // A scale of zero leaves the view without any extent on screen, and half a second of frames
    // must not disturb the scroll.
    list->Owner().SetLocalScale(Vec3(0));
    RunSeconds(0.5);
    EXPECT_NEAR(list->NormalizedPosition().y, 0.25f, 1e-4f);
}

TEST_F(TouchTest, InspectionReportsWhatAPlayerSeesAndReaches) {
    const auto write = [&](const char* words, Ref<Component> parent, Vec2 offset = Vec2(0)) {
        Make<Text>("Text", Vec2(200), offset, parent)->text = words;
    };
    write("<color=#ff0000>PLAY</color><sprite=0>", MakeButton("Start", {0, 600}));
    MakeButton("Locked", {300, 600})->interactable = false;
    write("covered", MakeButton("Covered", {0, -600}));
    // The cover stops touches but doesn't count as hiding: the text below it is still listed as
    // visible, while its button is not listed as reachable.
    Make<Image>("Cover", Vec2(300), {0, -600})->raycastTarget = true;
    write("off screen", canvas, {2000, 0});
    // 300 below the middle of content that stands at -300 is 600 below the list's middle, well
    // under the view's lower edge at -200.
    write("clipped", MakeButton("Clipped", {0, -300}, MakeList()->content));
    const auto faded = Make<Group>("Faded");
    faded->alpha = 0;
    write("faded", faded);

    EXPECT_THAT(VisibleTexts(), ElementsAre("PLAY", "covered"));
    const std::vector<Reachable> controls = ReachableControls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].label, "PLAY");
    // Tapping the reported point proves that it really reaches the button.
    Tap(controls[0].point);
    EXPECT_THAT(heard, ElementsAre("Start"));
}
