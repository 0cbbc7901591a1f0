/*
 * Runs coroutines on the engine's frames and checks in which frame each of them resumes. Runner
 * notes the frame number before and after a wait, so a wait is measured as the difference of two
 * marks. The other tests cover when a routine ends: with its owner, by its own hand, with a scene
 * or through an exception.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct Runner : Component {
    std::vector<int> frames;
    RoutineHandle handle;

    void Mark() { frames.push_back(Time::FrameCount()); }

    Routine MarkAround(Wait wait) {
        // The body runs at once up to its first wait, so this mark falls in the frame that starts
        // the routine.
        Mark();
        co_await wait;
        Mark();
    }
    Routine Nested() {
        // Marks frames 0 and 2. The wait of no frames then marks 2 twice, the third pair marks 2
        // and 5, and the last mark is again 5, since awaiting a handle costs no extra frame.
        co_await MarkAround(WaitFrames(2));
        co_await MarkAround(WaitFrames(0));
        handle = StartRoutine(MarkAround(WaitFrames(3)));
        co_await handle;
        Mark();
    }
    Routine StopItself() {
        co_await NextFrame();
        // Stopping does not cut off the running code: the first mark below is still made, in frame
        // 1, but the wait after it never returns.
        handle.Stop();
        co_await MarkAround(NextFrame());
    }
};

// The counter is held by value, so its use count tells how many of these routines still exist.
Routine CountForever(std::shared_ptr<int> count) {
    for (;; ++*count) co_await NextFrame();
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    // At half speed, half a scaled second lasts a whole real one, 60 frames at the tests' rate,
    // against 30 for half a real second. A wait of zero seconds still takes one frame.
    Time::SetScale(0.5f);
    const std::pair<Wait, int> cases[] = {{NextFrame(), 1},        {WaitFrames(4), 4},          {EndOfFrame(), 1},
                                          {WaitSeconds(0.5f), 60}, {WaitRealSeconds(0.5f), 30}, {WaitSeconds(0), 1}};
    for (const auto& [wait, frames] : cases) {
        const int start = Time::FrameCount();
        const Ref<Runner> runner = Spawn<Runner>();
        runner->StartRoutine(runner->MarkAround(wait));
        // Longer than the longest wait of 60 frames, so a mark that came late would be seen.
        RunFrames(70);
        EXPECT_THAT(runner->frames, ElementsAre(start, start + frames));
    }
}

TEST_F(RoutineTest, WaitsForAnotherRoutineWithoutLosingAFrame) {
    const Ref<Runner> runner = Spawn<Runner>();
    runner->StartRoutine(runner->Nested());
    RunFrames(10);
    EXPECT_THAT(runner->frames, ElementsAre(0, 2, 2, 2, 2, 5, 5));
}

TEST_F(RoutineTest, AOneFrameWaitResumesAfterNewComponentsHaveHadTheirFrame) {
    struct Bender : Component {
        bool bent = false;
        void OnFrame() override { bent = true; }
    };
    struct Tiler : Component {
        bool started = false, sawItBent = false;
        void OnFrame() override {
            if (!std::exchange(started, true)) StartRoutine(Build());
        }
        Routine Build() {
            // Added in the middle of a frame, the Bender gets its first OnFrame in the next one,
            // and the routine must resume after that.
            const Ref<Bender> bender = Owner().Add<Bender>();
            co_await NextFrame();
            sawItBent = bender->bent;
        }
    };
    const Ref<Tiler> tiler = Spawn<Tiler>();
    RunFrames(2);
    EXPECT_TRUE(tiler->sawItBent);
}

TEST_F(RoutineTest, EndsWithItsOwnerOrOnDeactivationButNotWhenDisabled) {
    Scenes::Add("Next", [] {});
    const auto count = std::make_shared<int>();
    const Ref<Runner> destroyed = Spawn<Runner>(), hidden = Spawn<Runner>(), disabled = Spawn<Runner>();
    for (const auto& runner : {destroyed, hidden, disabled}) runner->StartRoutine(CountForever(count));
    StartGlobalRoutine(CountForever(count));

    Destroy(destroyed);
    hidden->Owner().SetActive(false);
    // Activating the object again does not bring its routine back.
    hidden->Owner().SetActive(true);
    disabled->SetEnabled(false);
    RunFrames();
    // The test's own pointer, the disabled runner's routine and the global one.
    EXPECT_EQ(count.use_count(), 3) << "a stopped routine lets go of its locals";

    // The disabled runner leaves with its scene before it can count again, so five frames add
    // exactly five.
    Scenes::Load(0);
    *count = 0;
    RunFrames(5);
    EXPECT_EQ(*count, 5) << "only the application's routine outlives the scene";
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWait) {
    const Ref<Runner> runner = Spawn<Runner>();
    runner->handle = runner->StartRoutine(runner->StopItself());
    RunFrames(5);
    EXPECT_THAT(runner->frames, ElementsAre(1));
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("oops");
}

Routine AwaitThrow(std::shared_ptr<int> reached) {
    // The exception arises in the inner routine and passes through here, so the line below is not
    // reached and one error is logged for both.
    co_await Throw();
    ++*reached;
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsCountedOnce) {
    const auto reached = std::make_shared<int>();
    const RoutineHandle handle = StartGlobalRoutine(AwaitThrow(reached));
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*reached, 0);
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
