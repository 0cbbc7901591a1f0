/*
 * Plays clips on a small tree, a box with a lid that carries a lamp, and checks poses, calls and
 * states after known stretches of time. The animator sits on the box and drives the lid and the
 * lamp through handles. Most tests use the same slide of 10 units in one second, so the lid's x is
 * ten times the clip's time, which makes speed, pauses and early exits readable as a number.
 */
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "support/EngineTest.h"

namespace {

struct Lamp : Component {
    float glow = 0;
    int clicks = 0;
    void Click() { ++clicks; }
};

class AnimatorTest : public EngineTest {
protected:
    /// Slides the lid from x = 0 to x = 10 in one second.
    AnimationClip& AddSlide(std::string name) {
        // The clip is returned so that a test can chain more tracks and calls onto the slide.
        return animator->AddState(std::move(name)).Position(lid, {{0, Vec3(0)}, {1, Vec3(10, 0, 0), Ease::Linear}});
    }
    float LidX() const { return lid->LocalPosition().x; }

    Ref<Object> box = Object::Create("Box");
    Ref<Object> lid = box->AddChild("Lid");
    Ref<Lamp> lamp = lid->Add<Lamp>();
    Ref<Animator> animator = box->Add<Animator>();
};

TEST_F(AnimatorTest, AClipPlaysItsTracksAndCallsOnceAndThenLetsGo) {
    const Ref<Object> spark = box->AddChild("Spark");
    AddSlide("Open")
        .Number(lamp, &Lamp::glow, {{0.75f, 2}, {1, 4}})
        .Active(spark, {{0, false}, {0.75f, true}})
        .Call(1, lamp, &Lamp::Click)
        .Call(0, lamp, &Lamp::Click);

    RunSeconds(0.5);
    EXPECT_NEAR(LidX(), 5, 0.01);
    // The track's first key lies at 0.75, and before it the value of that key already holds.
    EXPECT_EQ(lamp->glow, 2);
    EXPECT_FALSE(spark->IsActive());
    EXPECT_EQ(lamp->clicks, 1);

    // The frames run to 1.5 seconds, past the clip's end, so the last keys hold exactly and the
    // call at 1 has been made once.
    RunSeconds(1);
    EXPECT_EQ(LidX(), 10);
    EXPECT_EQ(lamp->glow, 4);
    EXPECT_TRUE(spark->IsActive());
    EXPECT_EQ(lamp->clicks, 2);

    // Once the clip is over the animator writes no more poses, so a lid moved by other code stays
    // where it was put.
    lid->SetLocalPosition(Vec3(0));
    RunFrames();
    EXPECT_EQ(LidX(), 0);
}

TEST_F(AnimatorTest, ALoopFollowsItsSpeedAndItsClock) {
    AddSlide("Spin").Loop().Call(1, lamp, &Lamp::Click);
    animator->speed = 2;
    RunSeconds(1.25);
    // 1.25 seconds at speed 2 are 2.5 seconds of the clip: two finished passes, each with a click,
    // and half of a third.
    EXPECT_NEAR(LidX(), 5, 0.01);
    EXPECT_EQ(lamp->clicks, 2);

    Time::SetScale(0);
    RunSeconds(0.1);
    EXPECT_NEAR(LidX(), 5, 0.01);
    animator->unscaledTime = true;
    RunSeconds(0.1);
    // The unscaled clock ignores the scale of 0 but not the speed: 0.1 * 2 moves the lid on from 5
    // to 7.
    EXPECT_NEAR(LidX(), 7, 0.01);
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatTakesItAndIsThenSpent) {
    AddSlide("Appear");
    animator->AddState("Idle");
    animator->AddState("Giggle").Lasting(0.5f);
    // With neither trigger nor flag, a transition is taken when its state's time is up, here after
    // one second.
    animator->AddTransition({.from = "Appear", .to = "Idle"});
    animator->AddTransition({.from = "Idle", .to = "Giggle", .trigger = "Tickle"});
    animator->AddTransition({.from = "Giggle", .to = "Idle"});

    animator->SetTrigger("Tickle");
    RunSeconds(0.9);
    EXPECT_EQ(animator->CurrentState(), "Appear");
    // At 1.2 seconds "Appear" has ended and "Idle" has used the waiting trigger. "Giggle" then
    // lasts half a second, and "Idle" stays because the trigger is spent.
    RunSeconds(0.3);
    EXPECT_EQ(animator->CurrentState(), "Giggle");
    RunSeconds(0.5);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    // No transition uses this trigger; it is the name of a state, which is entered at once,
    // without a frame.
    animator->SetTrigger("Appear");
    EXPECT_EQ(animator->CurrentState(), "Appear");
    animator->SetTrigger("Misspelt");
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(AnimatorTest, AFlagHoldsAStateAndAClipLeftEarlyEndsInItsLastPose) {
    animator->AddState("Rest");
    AddSlide("Pulse").Loop().Call(0.9f, lamp, &Lamp::Click);
    // Without a `from` the transition applies to the state "Rest", where the animator starts,
    // though it does not name it.
    animator->AddTransition({.to = "Pulse", .flag = "Loop"});
    animator->AddTransition({.from = "Pulse", .to = "Rest", .flag = "Loop", .flagValue = false});

    animator->SetBool("Loop", true);
    RunSeconds(0.5);
    EXPECT_NEAR(LidX(), 5, 0.01);
    animator->SetBool("Loop", false);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "Rest");
    // The loop was left halfway, at x = 5, yet the lid is put at the clip's end. The call at 0.9
    // is not made up for.
    EXPECT_EQ(LidX(), 10);
    EXPECT_EQ(lamp->clicks, 0);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingRewinds) {
    animator->AddState("Shut");
    // Both calls fall due together. The first deactivates the box, and the click after it must
    // then not happen.
    AddSlide("Open").Call(0.6f, box, &Object::SetActive, false).Call(0.6f, lamp, &Lamp::Click);
    animator->Play("Open");
    RunSeconds(0.2);
    animator->SetEnabled(false);
    RunSeconds(1);
    animator->SetEnabled(true);
    RunSeconds(0.2);
    // Only the two stretches of 0.2 seconds count; the second spent disabled adds nothing.
    EXPECT_NEAR(LidX(), 4, 0.01);

    RunSeconds(1);
    EXPECT_FALSE(box->IsActive());
    EXPECT_EQ(animator->CurrentState(), "Shut");
    EXPECT_EQ(lamp->clicks, 0);
}

TEST_F(AnimatorTest, ACopyAnimatesAndCallsItsOwnTree) {
    AddSlide("Open").Call(1, lamp, &Lamp::Click);
    // Copied before a frame has run; the original is then disabled, so movement of its lid could
    // only come from the copy.
    const Ref<Object> copiedLid = Instantiate(box)->Find("Lid");
    animator->SetEnabled(false);
    RunSeconds(1.1);

    EXPECT_EQ(copiedLid->LocalPosition().x, 10);
    EXPECT_EQ(copiedLid->Get<Lamp>()->clicks, 1);
    EXPECT_EQ(LidX(), 0);
    EXPECT_EQ(lamp->clicks, 0);
}

TEST_F(AnimatorTest, AClipOfPathsPosesAnyTree) {
    AnimationClip clip;
    // An empty path means the root handed to Sample, and a path that finds nothing is passed over.
    // Halfway through two seconds the scale is midway between 1 and 3, while a single key holds
    // throughout.
    clip.UniformScale("", {{0, 1}, {2, 3}}).Position("Lid", {{0, Vec3(7)}}).Position("Missing", {{0, Vec3(1)}});
    clip.Sample(*box, clip.Length() / 2);
    EXPECT_NEAR(box->LocalScale().y, 2, 1e-5);
    EXPECT_EQ(LidX(), 7);
}

}  // namespace
