/*
 * Checks that an eased animation moves its object relative to where it stood, loops, stops and
 * restarts. The fixture fills the animation's data with a looping move of 4 in y from a height of
 * 10; the tests adjust that data, let time run and sample the object's height or angle.
 */
#include "framework/toolkit/EasedAnimation.h"
#include "support/EngineTest.h"

namespace {

using namespace MorvekPackages::Tech;

class EasedAnimationTest : public EngineTest {
protected:
    EasedAnimationTest() {
        animation->animationData = data;
        animation->Owner().SetLocalPosition({0, 10, 0});
        data->position.toggle = true;
        data->position.yData = {.toggle = true, .methodChoice = 1, .endValue = 4};
        data->loop = true;
    }

    float Height() const { return animation->Owner().LocalPosition().y; }

    Ref<AnimationData> data = Assets::Make<AnimationData>();
    Ref<EasedAnimation> animation = Spawn<EasedAnimation>();
};

TEST_F(EasedAnimationTest, GoesThereAndBackAboutItsOriginAfterEachDelay) {
    data->beforeDelay = 0.5f;
    // A cycle is half a second of delay, half up to 10 + 4 and half back. The delay comes before
    // each round trip and not before the return, hence the two tens in a row.
    for (const float height : {10.f, 14.f, 10.f, 10.f, 14.f}) {
        RunSeconds(0.5);
        EXPECT_NEAR(Height(), height, 0.6f);
    }

    animation->StopAnimation();
    const float stopped = Height();
    RunSeconds(0.3);
    EXPECT_EQ(Height(), stopped);
}

TEST_F(EasedAnimationTest, ALoopWithNothingToPlayWaitsUntilItHas) {
    animation->animated = false;
    RunFrames(3);
    animation->animated = true;
    RunSeconds(0.5);
    EXPECT_NEAR(Height(), 14, 0.6f);
}

TEST_F(EasedAnimationTest, StartingAgainDoesNotDoubleASpin) {
    data->rotate = {.toggle = true, .rotate = {0, 0, 90}};
    RunFrames();
    // The first run is already turning. At 90 degrees a second, half a second gives 45; two spins
    // at once would give 90.
    animation->StartAnimation();
    RunSeconds(0.5);
    EXPECT_NEAR(animation->Owner().LocalEuler().z, 45, 8);
}

}  // namespace
