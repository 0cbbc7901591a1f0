
/*
 * Checks session counting, countdown text, saved dates, the task queue and the timers against time
 * that the tests move by hand. The calendar tests read a clock that returns the fixture's own
 * date, so a delay passes when a test advances that date and then runs frames. The timer tests
 * instead call the manager's fixed update directly, a quarter of a second a step, and log the
 * events as characters so that their order can be compared as one string.
 */
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/time/GlobalTaskQueue.h"
#include "framework/time/TimeManager.h"
#include "framework/time/Timer.h"
#include "support/EngineTest.h"

using namespace MorvekPackages::Tech;
using namespace MorvekPackages::Tech::Times;

namespace {

class CalendarTest : public EngineTest {
protected:
    CalendarTest() {
        Calendar::SetClock([this] { return now; });
    }
    // The clock's lambda holds this fixture's address, so it must be replaced before the fixture
    // goes.
    ~CalendarTest() override { Calendar::SetClock({}); }

    DateTime now = DateTime::FromFields({2024, 3, 5, 18});
};

TEST_F(CalendarTest, SessionsAreCountedByTheCalendarDay) {
    // The counts are days, sessions today and sessions in all. One second past 23:59:59 starts a
    // new day, while the month without play before April adds just one.
    const std::pair<DateTime::Fields, std::array<int, 3>> sessions[] = {{{2024, 3, 5, 18}, {1, 1, 1}},
                                                                        {{2024, 3, 5, 23, 59, 59}, {1, 2, 2}},
                                                                        {{2024, 3, 6}, {2, 1, 3}},
                                                                        {{2024, 4, 6, 12}, {3, 1, 4}}};
    for (const auto& [date, counts] : sessions) {
        now = DateTime::FromFields(date);
        Spawn<TimeManager>();
        BinaryPrefs::ForceSave();
        EXPECT_EQ((std::array{TimeManager::DayCount(), TimeManager::DailySessionCount(), TimeManager::SessionCount()}),
                  counts);
    }
    // The day is kept as a fractional number, with noon as .5.
    EXPECT_EQ(BinaryPrefs::GetDouble("TimeManager_LastDay"), 45388.5);

    // NaN compares false with everything, yet an unreadable last day must still count as a new
    // one: 3 becomes 4.
    BinaryPrefs::SetDouble("TimeManager_LastDay", NAN);
    Spawn<TimeManager>();
    EXPECT_EQ(TimeManager::DayCount(), 4);
}

TEST_F(CalendarTest, ACountdownRoundsUpInItsLargestUnit) {
    // Each unit holds up to and including its limit: 60 is still seconds and 3600 still minutes.
    // Fractions of a second are dropped first, so 60.5 counts as 60 and gives 1m, while 61 rounds
    // up to 2m.
    const std::pair<double, const char*> cases[] = {{-5, ""},       {1, ""},          {1.9, "1s"},      {60, "60s"},
                                                    {60.5, "1m"},   {61, "2m"},       {3600, "60m"},    {3601, "2h"},
                                                    {86400, "24h"}, {86401, "2days"}, {172800, "2days"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeManager().GetCountdownDisplayValue(now, now.AddSeconds(seconds)), text) << seconds;
    }
}

TEST_F(CalendarTest, TheSavedDateComesBackAndJunkIsTheStartOfTheCalendar) {
    DateTimeExtension::SaveDate();
    // Adding INT64_MIN sets the top bit of the tick count, so the stored text is a negative
    // number.
    EXPECT_EQ(Preferences::GetString("LAST_OPEN_TIME"), std::to_string(now.ticks + INT64_MIN));
    EXPECT_EQ(DateTimeExtension::GetSavedDate(), now);
    // In turn: nothing, trailing text, a number too big for 64 bits, and a number that parses but
    // is no date.
    for (const char* junk : {"", "12x", "99999999999999999999", "-1"}) {
        Preferences::SetString("LAST_OPEN_TIME", junk);
        EXPECT_EQ(DateTimeExtension::GetSavedDate(), DateTime()) << junk;
    }
    // A sum that would overflow stops at the limit in either direction.
    EXPECT_EQ(DateTimeExtension::AddTimeSpan(TimeSpan::max(), TimeSpan(1)), TimeSpan::max());
    EXPECT_EQ(DateTimeExtension::AddTimeSpan(TimeSpan(-1), TimeSpan::min()), TimeSpan::min());
}

TEST_F(CalendarTest, QueuedTasksRunInDueOrderFourAFrameAtMost) {
    Spawn<GlobalTaskQueue>();
    std::string ran;
    // Added first but due last, so it shows that the due time decides before the order of adding
    // does.
    GlobalTaskQueue::AddTask([&ran] { ran += '!'; }, 1.5f);
    for (const char digit : std::string("0123456789")) GlobalTaskQueue::AddTask([&ran, digit] { ran += digit; }, 0);
    for (int frame = 0; frame < 10; ++frame) {
        const std::size_t before = ran.size();
        now = now.AddSeconds(FrameSeconds);
        RunFrames();
        EXPECT_LE(ran.size() - before, 4u);
    }
    EXPECT_EQ(ran, "0123456789");
    now = now.AddSeconds(1.5);
    RunFrames(2);
    EXPECT_EQ(ran, "0123456789!");
}

TEST_F(CalendarTest, ATaskThatIsRemovedOrphanedOrFailsStopsNoOther) {
    Spawn<GlobalTaskQueue>();
    const Ref<Object> owner = Object::Create("Toast");
    std::string ran;
    // Every task here is due after one second, so removal, tag removal and the owner's destruction
    // all come before any of them may run.
    GlobalTaskQueue::RemoveTask(GlobalTaskQueue::AddTask([&ran] { ran += "removed"; }, 1));
    GlobalTaskQueue::AddTask([&ran] { ran += "tagged"; }, 1, "tag");
    GlobalTaskQueue::AddTask(
        owner, [&ran] { ran += "orphan"; }, 1);
    GlobalTaskQueue::AddTask([] { throw std::runtime_error("broken"); }, 1);
    GlobalTaskQueue::AddTask([&ran] { ran += "last"; }, 1, "other");
    GlobalTaskQueue::RemoveTagTask("tag");
    Destroy(owner);
    RunFrames();

    now = now.AddSeconds(2);
    RunFrames(3);
    EXPECT_EQ(ran, "last");
    EXPECT_EQ(TakeErrors(), 3);
}

TEST_F(CalendarTest, ATaskKeepsItsDelayWhenTheClockIsPutBack) {
    Spawn<GlobalTaskQueue>();
    bool ran = false;
    GlobalTaskQueue::AddTask([&ran] { ran = true; }, 1);
    // If the due time stayed fixed, the task would now wait an hour and a second. The frames run
    // here let the queue meet the earlier clock before the last second passes.
    now = now.AddSeconds(-3600);
    RunFrames(2);
    EXPECT_FALSE(ran);
    now = now.AddSeconds(1);
    RunFrames(2);
    EXPECT_TRUE(ran);
}

TEST_F(CalendarTest, TheDebounceWaitsItsIntervalButNotForAClockPutBack) {
    // The steps add up from the last accepted click: 0.4 is too soon, and 0.2 more makes 0.6, past
    // the 500 ms. A refused click therefore doesn't restart the wait.
    const std::pair<double, bool> clicks[] = {{0, true}, {0.4, false}, {0.2, true}, {0.4, false}, {-3600, true}};
    for (const auto& [secondsLater, accepted] : clicks) {
        now = now.AddSeconds(secondsLater);
        EXPECT_EQ(GlobalTaskQueue::canClick(500), accepted) << secondsLater;
    }
}

class TimerTest : public EngineTest {
protected:
    TimerTest() { Time::SetFixedStep(0.25f); }

    void Record(Timer& timer) {
        timer.Started.Subscribe([this] { events += '['; });
        timer.Ticked.Subscribe([this] { events += 't'; });
        timer.Looped.Subscribe([this] { events += 'L'; });
        timer.Stopped.Subscribe([this] { events += ']'; });
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            events += '.';
            manager->ONFixedUpdate(false);
        }
    }

    const Ref<TimeManager> manager = Spawn<TimeManager>();
    std::string events;
};

TEST_F(TimerTest, ItTicksPausesAndStopsOrLoops) {
    Timer timer(1, 0, 0.5f, false);
    Record(timer);
    timer.Start();
    Steps(1);
    timer.SetIsRunning(false);
    Steps(2);
    timer.SetIsRunning(true);
    Steps(5);
    // The second and third steps fall in the pause and add no time. The fourth reaches 0.5 and
    // ticks, and the sixth reaches 1, where the last tick comes before the stop.
    EXPECT_EQ(std::exchange(events, ""), "[....t..t]..");

    timer.loop = true;
    timer.tickRate = 100;
    timer.Start();
    // One update loops at most once and carries the rest over: 2.25 leaves 1.25, the next step
    // makes 1.5 and loops again, and the 0.5 left needs two more steps.
    timer.Update(2.25f);
    Steps(3);
    EXPECT_EQ(events, "[L.L..L");
}

TEST_F(TimerTest, HoweverItIsStartedAndStoppedTheLastRequestWinsAndItAdvancesOnceAStep) {
    // S starts, F forces a stop, R resets and a dot is one step. A timer registered twice would
    // advance twice a step and show 1 instead of 0.5.
    for (const std::string requests : {"SS", "S.SS", "S.FS", "SFS", "S.FFS", "S.RS", "S.SFS", "SF", "S.SF"}) {
        Timer timer(10, 0, 0, false);
        for (const char request : requests) {
            if (request == 'S') timer.Start();
            if (request == 'F') timer.ForceStop();
            if (request == 'R') timer.Reset();
            if (request == '.') Steps(1);
        }
        // This must not revive a timer whose last request was to stop.
        timer.SetIsRunning(true);
        Steps(2);
        EXPECT_EQ(timer.Past(), requests.back() == 'S' ? 0.5f : 0) << requests;
    }
}

TEST_F(TimerTest, ATimerMayRestartOrBeDestroyedFromItsOwnEvents) {
    Timer repeating;
    Record(repeating);
    // Subscribed after the recorder, so the closing bracket is logged before the restart's opening
    // one.
    repeating.Stopped.Subscribe([](Timer& self) { self.Start(); });
    repeating.Start(0.25f);
    auto doomed = std::make_unique<Timer>();
    // This destroys the timer inside its own update, which must then touch nothing more of it.
    doomed->Ticked.Subscribe([&doomed] { doomed.reset(); });
    doomed->Stopped.Subscribe([] { ADD_FAILURE() << "it went on after it was destroyed"; });
    doomed->Start();

    Steps(2);
    EXPECT_EQ(events, "[.t][.t][");
}

}  // namespace
