/*
 * Runs the screen fade over simulated frames and checks both its opacity and whether it swallows
 * touches. The fixture builds a scene with the overlay, takes the manager from its static instance
 * and lets frames pass, so a test begins on a settled scene. The callbacks share one counter,
 * which tells a fade that ended from one that was cancelled.
 */
#include "content/FrameworkObjects.h"
#include "content/Kit.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "framework/flow/FadeManager.h"
#include "support/EngineTest.h"

namespace {

class FadeManagerTest : public EngineTest {
protected:
    FadeManagerTest() {
        World::BuildScene([this] { AddFadeOverlay(kit, Object::Create("Keeper")); });
        fade = FadeManager::instance;
        RunFrames();
    }

    // The scene holds just the overlay and its keeper, so a hit at this point means that the
    // overlay is in the way.
    static bool BlocksTouches() { return static_cast<bool>(Ui::HitTest({10, 10})); }
    float Alpha() const { return fade->canvasHidder->alpha; }
    FadeManager::Callback Count() {
        return [this] { ++calls; };
    }

    Kit kit;
    Ref<FadeManager> fade;
    int calls = 0;
};

TEST_F(FadeManagerTest, CoversTheScreenUntilAFadeOutHasEndedEvenWithTimeStopped) {
    // At scale zero game time stands still, so the fade can progress only if it counts unscaled
    // time.
    Time::SetScale(0);
    EXPECT_EQ(Alpha(), 1);
    fade->DOFadeOut(Count());
    RunSeconds(0.25);
    EXPECT_THAT(Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_TRUE(BlocksTouches());

    RunSeconds(1);
    EXPECT_FALSE(BlocksTouches());
    EXPECT_EQ(calls, 1);

    fade->DOFadeIn(Count());
    RunSeconds(1);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(BlocksTouches());
    EXPECT_EQ(calls, 2);
}

TEST_F(FadeManagerTest, AFlashCancelsAFadeAndLetsTouchesThrough) {
    fade->DOFadeIn(Count());
    fade->DOFlash();
    EXPECT_EQ(Alpha(), 0.5f);
    EXPECT_FALSE(BlocksTouches());
    RunSeconds(1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(FadeManagerTest, AFadeOfNoDurationCallsBackAtOnceAndCoversNothing) {
    fade->durationIn->value = 0;
    fade->DOFadeIn(Count());
    // No frame has run since the call, so the callback must have come from inside DOFadeIn.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(BlocksTouches());
}

}  // namespace
