/*
 * Checks the engine's small foundations one by one: angles and interpolation, curves, dates,
 * seeded random numbers, the allocator's set-up, events, time steps and calls posted from other
 * threads. The tests up to the heap ones call plain functions. Those for events and time run
 * inside an engine whose frames are advanced by hand, with two small components that record what
 * reaches them.
 */
#include <barrier>
#include <cstdio>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>

#include "engine/core/Calendar.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Heap.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

TEST(MathTest, EulerAnglesReadBackFrom0To360) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, -90}, {0, 0, 270}}, {{30, 200, 10}, {30, 200, 10}}, {{-45, -10, 370}, {315, 350, 10}}, {{}, {}}};
    for (const auto& [given, read] : cases) EXPECT_LT(glm::distance(Math::ToEuler(Math::Euler(given)), read), 1e-3f);
}

TEST(MathTest, AQuarterTurnAboutYTakesForwardToTheRight) {
    EXPECT_LT(glm::distance(Math::Euler(0, 90, 0) * Math::Forward, Math::Right), 1e-5f);
}

TEST(MathTest, LookRotationSurvivesZeroAndParallelInput) {
    // Looking straight up or down makes the usual cross product with up zero, so these directions
    // need another axis to turn about.
    for (const Vec3& forward : {Vec3(1, 2, 3), Math::Up, -Math::Up, -Math::Forward}) {
        EXPECT_LT(glm::distance(Math::LookRotation(forward) * Math::Forward, glm::normalize(forward)), 1e-5f);
    }
    EXPECT_EQ(Math::LookRotation(Vec3(0)), Quat());
}

TEST(MathTest, LerpClampsAndTinyVectorsNormaliseToZero) {
    // Unclamped, these two would give 8 and 0.
    EXPECT_EQ(Math::Lerp(2, 4, 3), 4);
    EXPECT_EQ(Math::Lerp(Vec3(2), Vec3(4), -1), Vec3(2));
    // The cut-off lies between lengths of 9e-6 and 2e-5.
    EXPECT_EQ(Math::Normalize(Vec3(9e-6f, 0, 0)), Vec3(0));
    EXPECT_EQ(Math::Normalize(Vec3(2e-5f, 0, 0)), Math::Right);
}

TEST(CurveTest, PassesThroughItsKeysAndHoldsItsEnds) {
    const AnimationCurve line = AnimationCurve::Linear({{0, 1}, {2, 5}, {3, 0}});
    // A quarter of the way from 1 to 5 is 2; halfway from 5 to 0 is 2.5.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 2.5f);
    EXPECT_EQ(line.Evaluate(-1), 1);
    EXPECT_EQ(line.Evaluate(9), 0);
}

TEST(CalendarTest, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime::FromFields({}).ticks, 0);
    const DateTime leapDay = DateTime::FromFields({2024, 2, 29, 23, 59, 58});
    EXPECT_EQ(leapDay.UnixSeconds(), 1709251198);
    // Two seconds before midnight plus three is 00:00:01 on 1 March, as 2024 has a 29 February.
    const DateTime::Fields next = leapDay.AddSeconds(3).ToFields();
    EXPECT_THAT((std::array{next.year, next.month, next.day, next.hour, next.second}), ElementsAre(2024, 3, 1, 0, 1));
    EXPECT_EQ(DateTime{DateTime::MaxTicks}.ToFields().year, 9999);
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
}

TEST(RandomTest, ASeedRepeatsAndWholeRangesLeaveOutTheirEnd) {
    RandomSource first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.Range(-1, 3);
        ASSERT_EQ(drawn, second.Range(-1, 3));
        seen.insert(drawn);
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

long PageFaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

TEST(HeapTest, PreparedMemoryIsLeftFreeAndTakesNoPageFaultsWhenAllocated) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitiser allocates from a heap of its own";
#endif
    constexpr int Blocks = 256, BlockBytes = 4000;
    Heap::KeepSmall();
    constexpr std::size_t Prepared = Blocks * BlockBytes + (64 << 10);
    Heap::Prepare(Prepared);
    EXPECT_GE(mallinfo2().fordblks, Prepared);

    std::vector<std::unique_ptr<char[]>> blocks;
    // Reserved before the first reading, so growing the vector adds no faults to the count.
    blocks.reserve(Blocks);
    const long faults = PageFaultsOfThisThread();
    // make_unique clears each block, so its pages are really touched.
    for (int i = 0; i < Blocks; ++i) blocks.push_back(std::make_unique<char[]>(BlockBytes));
    // Unprepared, each of these pages would take one.
    EXPECT_LT(PageFaultsOfThisThread() - faults, Blocks / 16);
}

TEST(HeapTest, ThreadsThatAllocateAtOnceShareTwoHeaps) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitiser allocates from a heap of its own";
#endif
    std::barrier allAtOnce(8);
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&allAtOnce] {
            allAtOnce.arrive_and_wait();
            const auto block = std::make_unique<char[]>(1000);
            // The second wait keeps all eight threads alive, blocks in hand, until each has
            // allocated; otherwise one could finish and leave its heap to another.
            allAtOnce.arrive_and_wait();
        });
    }
    threads.clear();

    char* report = nullptr;
    std::size_t size = 0;
    FILE* const out = open_memstream(&report, &size);
    malloc_info(0, out);
    // The report and its size are settled once the stream is closed, and the buffer is then the
    // caller's to free.
    std::fclose(out);
    const std::string xml(report, size);
    std::free(report);
    int heaps = 0;
    for (std::size_t at = xml.find("<heap nr="); at != std::string::npos; at = xml.find("<heap nr=", at + 1)) ++heaps;
    EXPECT_LE(heaps, 2);
}

struct Ear : Component {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};

using EventTest = EngineTest;

TEST_F(EventTest, DuplicatesAreCalledTwiceAndLeaveOneAtATime) {
    const Ref<Ear> ear = Spawn<Ear>();
    Event<int> event;
    event.Subscribe(ear, &Ear::Hear);
    event.Subscribe(ear, &Ear::Hear);
    // Bound last but called first, with its own 99 in place of the raised value: the two raises
    // read 99, 1, 1 and then 99, 2.
    event.Bind(ear, &Ear::Hear, 99);
    event.Raise(1);
    event.Unsubscribe(ear, &Ear::Hear);
    event.Raise(2);
    EXPECT_THAT(ear->heard, ElementsAre(99, 1, 1, 99, 2));
}

TEST_F(EventTest, ARaiseSkipsThoseWhoLeftDiedOrJoinedAndOutlivesAnException) {
    const Ref<Ear> leaver = Spawn<Ear>(), joiner = Spawn<Ear>(), stayer = Spawn<Ear>(), dead = Spawn<Ear>();
    Event<int> event;
    // Changes the list while it is being called, then throws. The leaver must miss the raise
    // already under way, the joiner is not called by it either, and the stayer is still reached.
    event.Subscribe([&] {
        event.Unsubscribe(leaver, &Ear::Hear);
        event.Subscribe(joiner, &Ear::Hear);
        throw std::runtime_error("oops");
    });
    event.Subscribe(leaver, &Ear::Hear);
    event.Subscribe(dead, [] { FAIL(); });
    event.Subscribe(stayer, &Ear::Hear);
    Destroy(dead);
    RunFrames();

    event.Raise(5);
    EXPECT_TRUE(leaver->heard.empty());
    EXPECT_TRUE(joiner->heard.empty());
    EXPECT_THAT(stayer->heard, ElementsAre(5));
    EXPECT_EQ(TakeErrors(), 1);
}

struct StepCounter : Component {
    int steps = 0;
    float delta = 0;
    void OnStep() override {
        ++steps;
        delta = Time::Delta();
    }
};

using TimeTest = EngineTest;

TEST_F(TimeTest, StepsFollowScaledTimeAndALongFrameIsCapped) {
    Time::SetFixedStep(0.005f);
    Time::SetMaxDelta(0.02f);
    const Ref<StepCounter> counter = Spawn<StepCounter>();
    RunSeconds(1);
    EXPECT_NEAR(counter->steps, 200, 1);
    EXPECT_EQ(counter->delta, 0.005f);

    counter->steps = 0;
    engine.Frame(3);
    // The 3 s frame is cut to 0.02 s, which is 4 steps of 0.005, though UnscaledDelta still
    // reports 3.
    EXPECT_NEAR(counter->steps, 4, 1);
    EXPECT_EQ(Time::UnscaledDelta(), 3);

    counter->steps = 0;
    Time::SetScale(0.0001f);
    RunSeconds(500);
    // 500 s at 0.0001 is 0.05 s, or 10 steps. Real time ignores both scale and cap: 1 + 3 + 500 =
    // 504.
    EXPECT_NEAR(counter->steps, 10, 1);
    EXPECT_NEAR(Time::Real(), 504, 1e-3);
}

TEST_F(TimeTest, CallsFromOtherThreadsRunInTheNextFrameUnlessTheirOwnerIsGone) {
    const Ref<Ear> ear = Spawn<Ear>(), dead = Spawn<Ear>();
    Destroy(dead);
    RunFrames();
    std::thread([&] {
        MainThread::Post(ear, [ear] { ear->Hear(1); });
        // Adds to the living ear, so a 2 would show up if this call ran despite its dead owner.
        MainThread::Post(dead, [ear] { ear->Hear(2); });
    }).join();
    EXPECT_TRUE(ear->heard.empty());
    RunFrames();
    EXPECT_THAT(ear->heard, ElementsAre(1));
}

}  // namespace
