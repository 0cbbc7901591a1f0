/*
 * Runs tweens on one shared object through simulated time, then checks where the object stands and
 * which callbacks fired. MoveX is linear, so expected positions follow directly from the time
 * passed. Callbacks built by Note append to one list, which shows their order as well as their
 * number. Killing a tween leaves the object where it stands, and later steps start from there.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Tween MoveX(float to, float seconds) const {
        return Tween::LocalMove(object, Axis::X, to, seconds).Ease(Ease::Linear);
    }
    float X() const { return object->LocalPosition().x; }
    Tween::Callback Note(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }

    Ref<Object> object = Object::Create("Tweened");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EveryEaseRunsFrom0To1WithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(static_cast<Ease>(index), static_cast<float>(step) / 1000);
            // std::exchange returns the last sample while storing the new one, so neighbours are
            // compared, starting with 0.
            ASSERT_NEAR(value, std::exchange(previous, value), 0.05f) << "ease " << index;
        }
        EXPECT_EQ(previous, 1);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    Tween::LocalMove(object, Axis::X, 4, 1).Relative().Delay(0.5f).OnComplete(Note("done"));
    RunSeconds(0.25);
    // Set during the delay, so the tween runs from 10 to 14. Halfway, the default ease has covered
    // 1 - 0.5 * 0.5 = 0.75 of the 4 units, giving 13.
    object->SetLocalPosition({10, 0, 0});
    object->SetActive(false);
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 13, 1e-3f);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 14);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, PlaysAtThePaceItsSettingsGive) {
    // At half speed, 2.5 real seconds give 1.25 scaled ones: a restarting loop is at 1, a yoyo is
    // coming back at 3 and an incremental loop is at 4 + 1. SpeedBased takes the 2 as units per
    // second.
    const std::pair<std::function<Tween()>, float> cases[] = {
        {[&] { return MoveX(4, 1).Loops(3); }, 1},
        {[&] { return MoveX(4, 1).Loops(Tween::Forever, Loop::Yoyo); }, 3},
        {[&] { return MoveX(4, 1).Loops(3, Loop::Incremental); }, 5},
        {[&] { return MoveX(100, 2).SpeedBased(); }, 2.5f},
        {[&] { return MoveX(10, 10).Unscaled(); }, 2.5f},
        {[&] { return MoveX(10, 10).TimeScale(4); }, 5},
        {[&] { return MoveX(10, 10).OnPhysicsStep(); }, 1.25f},
        {[&] { return MoveX(10, 10).From(); }, 8.75f},
        {[&] { return MoveX(7, 0); }, 7},
    };
    Time::SetScale(0.5f);
    for (const auto& [start, expected] : cases) {
        object->SetLocalPosition(Vec3(0));
        start();
        RunSeconds(2.5);
        EXPECT_NEAR(X(), expected, 0.021f);
        Tween::Kill(object);
    }
    // The last case left x at 7, and a global scale of 0 holds even an unscaled tween there.
    Tween::SetGlobalTimeScale(0);
    MoveX(0, 1).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(X(), 7);
}

TEST_F(TweenTest, KillingSkipsCompletionAndCompletingJumpsToTheEnd) {
    MoveX(4, 1).OnComplete(Note("killed one completed"));
    Tween::After(object, 1, Note("call"));
    RunSeconds(0.5);
    // Stops the move at 2 without its completion note, yet the delayed call on the same object
    // still runs.
    Tween::Kill(object);
    MoveX(8, 1).OnComplete(Note("completed"));
    EXPECT_NEAR(X(), 2, 1e-3f);
    Tween::Complete(object);
    EXPECT_EQ(X(), 8);
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("completed", "call"));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetButTheApplicationsCallsOutliveScenes) {
    Scenes::Add("Next", [] {});
    const Tween tween = MoveX(4, 1).OnComplete(Note("moved")).OnKill(Note("killed"));
    Tween::After(object, 1, Note("owned"));
    // Having no target, this call outlasts the scene. The others were due by then too, yet even
    // the OnKill note stays out.
    Tween::After(nullptr, 1, Note("global"));
    RunSeconds(0.5);
    Scenes::Load(0);
    RunSeconds(1);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_THAT(notes, ElementsAre("global"));
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnOnEveryLoop) {
    Tween::Sequence(object)
        .Append(MoveX(2, 1))
        .AppendCallback(Note("between"))
        .AppendInterval(1)
        .Append(MoveX(10, 1))
        .Insert(0.5f, Tween::Scale(object, Vec3(3), 1).Ease(Ease::Linear))
        .Loops(2)
        .OnComplete(Note("done"));
    // A pass lasts 3 seconds, because the inserted scale overlaps instead of adding length. At
    // 0.75 it is a quarter of the way from 1 to 3; at 2.5, x is halfway from 2 to 10.
    for (int loop = 0; loop < 2; ++loop) {
        RunSeconds(0.75);
        EXPECT_NEAR(X(), 1.5f, 1e-3f);
        EXPECT_NEAR(object->LocalScale().y, 1.5f, 1e-3f);
        RunSeconds(1.75);
        EXPECT_NEAR(X(), 6, 1e-3f);
        RunSeconds(0.5);
    }
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("between", "between", "done"));
}

TEST_F(TweenTest, RotationsTakeTheWayTheyAreTold) {
    // From 20 to 320 the shortest way is -60, so halfway is -10, read as 350. Beyond360 turns
    // +300, and LocalAdd adds the full 320.
    const std::pair<Turn, float> halfway[] = {{Turn::Shortest, 350}, {Turn::Beyond360, 170}, {Turn::LocalAdd, 180}};
    for (const auto& [turn, angle] : halfway) {
        object->SetLocalEuler({0, 0, 20});
        Tween::LocalRotate(object, {0, 0, 320}, 1, turn).Ease(Ease::Linear);
        RunSeconds(0.5);
        EXPECT_NEAR(object->LocalEuler().z, angle, 0.01f);
        Tween::Kill(object);
    }
}

TEST_F(TweenTest, APunchReturnsAJumpPeaksAndAPathKeepsAnEvenPace) {
    Tween::PunchScale(object, Vec3(1), 1, 4);
    Tween::Jump(object, {4, 0, 0}, 3, 1, 1);
    RunFrames(10);
    EXPECT_NEAR(object->LocalScale().x, 2, 0.01f);
    RunFrames(20);
    EXPECT_LT(glm::distance(object->Position(), Vec3(2, 3, 0)), 1e-3f);
    RunFrames(30);
    EXPECT_EQ(object->LocalScale(), Vec3(1));

    // The route from (4, 0, 0) is 1 + 3 units long, so half the time covers 2 units, one along
    // each leg.
    Tween::Path(object, {{5, 0, 0}, {5, 3, 0}}, 1).Ease(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(object->Position(), Vec3(5, 1, 0)), 1e-3f);
    Tween::Kill(object);

    Tween::Path(object, {{7, 3, 0}, {9, 1, 0}}, 1, PathKind::CatmullRom).Ease(Ease::Linear);
    RunSeconds(0.25);
    EXPECT_GT(object->Position().y - 1, object->Position().x - 5) << "a smooth path bulges past the straight line";
    RunSeconds(0.75);
    EXPECT_EQ(object->Position(), Vec3(9, 1, 0));
}

}  // namespace
