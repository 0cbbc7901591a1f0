/*
 * Tests a keyed list, a picture crop and three tools that are added to a scene on request: dynamic
 * resolution, joystick and swipes. The list and crop tests need no engine and use plain TEST. The
 * others share the OptionalTools fixture, whose kit holds the values and channels through which a
 * test steers the tools: it sets a value or raises a channel, runs frames, and reads the screen or
 * the reported moves.
 */
#include "content/FrameworkObjects.h"
#include "content/Kit.h"
#include "content/screens/OptionalScreens.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/display/DynamicResolution.h"
#include "framework/input/TouchControls.h"
#include "framework/values/KeyValueList.h"
#include "interface/hud/UILevelDataSO.h"
#include "services/abtest/ABTestHandler.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(KeyedList, KeepsItsOrderAndIsUnchangedByAFailure) {
    KeyValueList<std::string, int> list;
    EXPECT_EQ(list.ToString(), "[]");
    list.Set("a", 1);
    list.Set("b", 2);
    // Setting a key that exists replaces its value in place, so a stays in front of b.
    list.Set("a", 3);
    list.Insert(1, "c", 4);

    EXPECT_THROW(list.Insert(0, "b", 5), std::invalid_argument);
    EXPECT_THROW(list.Insert(4, "d", 5), std::out_of_range);
    EXPECT_THROW(list.Remove("d"), std::out_of_range);
    EXPECT_THROW(list.SetAt(3, 5), std::out_of_range);
    EXPECT_EQ(list.TryGetValue("d"), std::nullopt);
    EXPECT_EQ(list.ToString(), "[a:3, c:4, b:2]");

    std::array<int, 4> values{};
    // Three values from index 2 would need five slots and there are four. From index 1 they just
    // fit and leave slot 0 alone.
    EXPECT_THROW(list.CopyTo(values, 2), std::out_of_range);
    list.CopyTo(values, 1);
    EXPECT_THAT(values, ElementsAre(0, 3, 4, 2));
}

TEST(KeyedList, SharesTheListsItIsGivenButNotWithItsCopy) {
    const auto keys = std::make_shared<std::vector<int>>(), values = std::make_shared<std::vector<int>>();
    const KeyValueList<int, int> list(keys, values);
    // Pushed after the list was built, to show that it reads these very vectors. Keys and values
    // are matched by position, so both have to grow together.
    keys->push_back(1);
    values->push_back(10);
    KeyValueList copy(list);
    copy.Remove(1);
    EXPECT_EQ(list[1], 10);
}

TEST(Snapshot, ACropIsKeptInsideThePicture) {
    Bitmap picture(200, 120, Color::White);
    picture.At(0, 19) = Pixel::From(Color::Red);
    // A crop of 101 around 10, 900 is moved inside the 200 by 120 picture: its left edge to 0 and
    // its first row to 120 - 101 = 19, where the red pixel is.
    EXPECT_EQ(UILevelDataSO::Crop(picture, 10, 900, 101).At(0, 0), Pixel::From(Color::Red));
    // 150 is more than the height of 120, so no such crop fits, and the result is black where the
    // picture is white.
    EXPECT_EQ(UILevelDataSO::Crop(picture, 100, 60, 150).At(75, 75), Pixel::From(Color::Black));
}

class OptionalTools : public EngineTest {
protected:
    // The flag is static and would carry over into the next test.
    ~OptionalTools() override { ABTestHandler::isInit = false; }

    // Runs frames after each step so that press, move and release are taken in one by one. The
    // single Move is what lets the joystick test expect exactly one report.
    void Swipe(Vec2 from, Vec2 to) {
        Input::Feed::Press(from);
        RunFrames();
        Input::Feed::Move(to);
        RunFrames();
        Input::Feed::Release();
        RunFrames();
    }

    Kit kit;
};

TEST_F(OptionalTools, TheResolutionStepsBetweenItsLimitsOnceItIsSetUp) {
    Screen::SetSize(1000, 2000);
    kit.values.isOldDevice->value = true;
    AddDynamicResolution(kit);
    const auto governor = Object::FindFirst<DynamicResolution>();
    governor->_OnlyOnSceneChange->value = false;
    governor->_StartingRatioOverride->value = 0.5f;
    kit.channels.managerStarted->Raise();
    // The starting ratio of 0.5 would give 500 if it were applied before isInit is set.
    EXPECT_EQ(Screen::RenderResolution().x, 1000) << "it doesn't know the device yet";

    governor->_StartingRatioOverride->value = 1;
    ABTestHandler::isInit = true;
    RunFrames(8);
    // Sets the average just before each refresh, in place of a measured one. The resolution
    // carries over from call to call, so the expectations below hold only in this order.
    const auto after = [&](int rate, int times) {
        governor->currentAvgFps = rate;
        for (int i = 0; i < times; ++i) governor->refreshResolution();
        return std::pair(Screen::RenderResolution().x, Screen::RenderResolution().y);
    };
    EXPECT_THAT(after(28, 1), Pair(819, 1639));
    // Rates from 29 to 48 leave the size alone, and so does 0; 28 lowers it and 49 raises it.
    for (const int fine : {0, 29, 48}) EXPECT_THAT(after(fine, 1), Pair(819, 1639));
    EXPECT_THAT(after(28, 1), Pair(753, 1507));
    // Twenty refreshes are enough to reach the lower limit of 49 percent. The next step up adds a
    // tenth: 490 * 1.1 = 539.
    EXPECT_THAT(after(1, 20), Pair(490, 980));
    EXPECT_THAT(after(49, 1), Pair(539, 1078));
    EXPECT_THAT(after(60, 20), Pair(1000, 2000));
}

TEST_F(OptionalTools, TheJoystickAndTheSwipesReportAFingerWhileALevelIsPlayed) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->Owner().tag = "MainCamera";
    camera->orthographic = true;
    camera->orthographicSize = 4.8f;  // 100 pixels to a unit

    const TouchControls controls = AddTouchControls(kit);
    std::vector<Vec2> stick, swipes;
    controls.joystick->onMove.Subscribe([&](Vec2 move) { stick.push_back(move); });
    controls.swipes->onMove.Subscribe([&](Vec2 move) { swipes.push_back(move); });
    const Vec2 from{200, 400};
    Swipe(from, from + Vec2(50, 0));
    // No level has been started yet, so the same finger reports nothing.
    EXPECT_TRUE(stick.empty() && swipes.empty());

    struct Case {
        JOYSTICK_MODE mode;
        float reach, speed, baseShift;
    };
    using enum JOYSTICK_MODE;
    // The base starts where the finger lands. STATIC leaves it there, DRAG pulls it along so that
    // it trails by 296 (301 - 5), and SWIPE brings it all the way to the finger. A reach of 15 is
    // still too short to move the stick.
    for (const Case& each : {Case{STATIC, 15, 0, 0},
                             {STATIC, 36, 0.5f, 0},
                             {STATIC, 301, 1, 0},
                             {DRAG, 150, 1, 0},
                             {DRAG, 301, 1, 5},
                             {SWIPE, 132, 2.5f, 132}}) {
        SCOPED_TRACE(each.reach);
        kit.channels.gameHasStarted->Raise(true);
        controls.joystick->settings->joystickMode = each.mode;
        stick = swipes = {};
        Swipe(from, from + Vec2(0, each.reach));
        ASSERT_EQ(stick.size(), 1);
        ASSERT_EQ(swipes.size(), 1);
        EXPECT_NEAR(stick[0].y, each.speed, 0.001f);
        // The swipe is reported in world units, so 132 pixels become 1.32 whatever the joystick
        // mode.
        EXPECT_NEAR(swipes[0].y, each.reach / 100, 0.001f);
        EXPECT_NEAR(Ui::ScreenPosition(controls.joystick->rectTransform->Owner()).y, from.y + each.baseShift, 0.01f);
    }
}

}  // namespace
