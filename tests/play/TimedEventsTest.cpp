/*
 * Checks the temporary events that double coins, speed up arms or lend a skin for five minutes,
 * each followed by a ten minute pause. Tests jump the game clock instead of waiting, and return to
 * the home screen through Reload, since that is where a new event gets its chance to start.
 * AwaitEvent repeats this until the wanted type is on, after which a test compares the effect
 * during the event with the one after it. The last test reads saved events directly, with no
 * session.
 */
#include "economy/Shop/Shop.h"
#include "engine/physics/Joint.h"
#include "interface/rewards/RewardManager.h"
#include "meta/TimedEvents/TemporaryEventsManager.h"
#include "playtest/Strokes.h"
#include "race/arms/Arm.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"
#include "support/OneCourseTest.h"

using MorvekPackages::Tool::Shop::Shop;
using Quorvane::Tarnhollow::GameManager;
using enum TemporaryEventType;
namespace Strokes = Playtest::Strokes;

namespace {

constexpr double EventSeconds = 300, PauseSeconds = 600;

class TimedEvents : public OneCourseTest {
protected:
    TimedEvents() {
        options.flags["UI_TEMPORARY_EVENTS"] = true;
        StartAtLevel(6);
    }

    static bool IsOn(TemporaryEventType type) { return TemporaryEventsManager::Instance()->IsEventActif(type); }
    static bool IsAnyOn() { return IsOn(GOLD_BONUS) || IsOn(SPEED_BONUS) || IsOn(FREE_SKIN); }

    static Ref<MorvekPackages::Tech::Items::Skin> Worn() {
        return Shop::Instance()->UsedSkinOf(GameManager::instance->skinShopCategory);
    }

    // Starts a race and backs out of it, which makes the home screen load again. Moving the clock
    // alone starts no event.
    static void Reload(Session& game) {
        Bot(game).Start();
        Await(game, "Back", 3);
        game.Tap("Back");
        game.Wait(0.5);
        Bot(game).Home();
    }

    /// At level 6 every chance starts an event, so it waits out one after another.
    static void AwaitEvent(Session& game, TemporaryEventType type, std::string_view banner) {
        UseCourse(game, R"({"kind": "flat", "length": 20, "coins": 8}, "flat", "flat")");
        Bot(game).Home();
        EXPECT_FALSE(IsAnyOn()) << "the first chance goes by";
        // The type is not chosen by the test, so unwanted events are skipped, up to twenty of
        // them. Each jump of 901 seconds clears a whole event and the pause after it, so every
        // reload must find some event on.
        for (int chance = 0; chance < 20 && !IsOn(type); ++chance) {
            game.MoveClock(EventSeconds + PauseSeconds + 1);
            Reload(game);
            ASSERT_TRUE(IsAnyOn());
        }
        game.Until(1, banner);
        // The countdown from 5:00 has to be between 4:59 and 4:50, which shows that the event has
        // only just begun.
        game.Until(3, "4:5");
    }

    /// What the next coin that the climber touches is worth.
    static int NextPickup(Session& game) {
        // The total is read afresh on each call, so coins from earlier pickups do not count. The
        // climber must already be moving, because nothing here draws a stroke.
        const int before = RewardManager::instance->coinsEarned();
        EXPECT_TRUE(game.WaitFor(20, [&] { return RewardManager::instance->coinsEarned() > before; }));
        return RewardManager::instance->coinsEarned() - before;
    }

    static float MotorOfNewArms(Session& game) {
        // Arms keep the speed they were drawn with, so a new stroke is needed to see the current
        // one. The sign of the velocity is only its direction.
        game.Stroke(Strokes::Trace(Strokes::Curl));
        game.Wait(5);
        return std::abs(GameManager::instance->player->arm->hingeJoint->motor.targetVelocity);
    }
};

TEST_F(TimedEvents, GoldDoublesTheCoinsUntilItsTimeIsUp) {
    Play([](Session& game) {
        AwaitEvent(game, GOLD_BONUS, "GOLD X2!");
        Bot(game).Start();
        game.Stroke(Strokes::Trace(Strokes::Bow));
        EXPECT_EQ(NextPickup(game), 2);
        // Some of the event has already passed, so a jump of its full length lands beyond its end.
        // The step gives the game a frame to notice.
        game.MoveClock(EventSeconds);
        game.Step();
        EXPECT_EQ(NextPickup(game), 1);
    });
}

TEST_F(TimedEvents, SpeedQuickensNewArmsUntilItsTimeIsUp) {
    Play([](Session& game) {
        AwaitEvent(game, SPEED_BONUS, "SPEED X2!");
        Bot(game).Start();
        game.Until(5, "DRAW!");
        const float during = MotorOfNewArms(game);
        game.MoveClock(EventSeconds);
        // The banner promises double speed, but the motor turns 1.25 times as fast.
        EXPECT_NEAR(during / MotorOfNewArms(game), 1.25f, 0.01f);
    });
}

TEST_F(TimedEvents, ASkinIsLentUntilItsTimeIsUp) {
    Play([](Session& game) {
        AwaitEvent(game, FREE_SKIN, "TRY NEW SKIN!");
        const auto lent = Shop::Instance()->FreeSkin();
        ASSERT_TRUE(lent);
        game.Tap("Shop");
        game.Wait(1);
        EXPECT_EQ(Worn(), lent);
        game.Tap("Close shop");

        game.MoveClock(EventSeconds);
        game.Wait(1);
        EXPECT_FALSE(Shop::Instance()->FreeSkin());
        EXPECT_FALSE(lent->isCollected);
        // The loan ends at once, but the worn skin is checked only after the home screen has
        // loaded again.
        Reload(game);
        EXPECT_TRUE(Worn()->isCollected);
    });
}

TEST_F(TimedEvents, ALentSkinIsNotKeptByClosingTheGame) {
    options.now = std::stoll(PlayAndReport([](Session& game) {
        AwaitEvent(game, FREE_SKIN, "TRY NEW SKIN!");
        game.Tap("Shop");
        // Reports a moment 300 seconds from now, which is past the end of the running event, and
        // the second session starts there.
        return std::to_string(Calendar::UtcNow().AddSeconds(EventSeconds).UnixSeconds());
    }));
    Play([](Session& game) {
        Bot(game).Home();
        EXPECT_TRUE(Worn()->isCollected);
    });
}

TEST_F(TimedEvents, AnEventOutlivesARestartEndsOnTheSecondAndIsFollowedByAPause) {
    options.now = std::stoll(PlayAndReport([](Session& game) {
        AwaitEvent(game, GOLD_BONUS, "GOLD X2!");
        // Only 100 of the 300 seconds go by between the sessions, so the event is still on after
        // the restart.
        return std::to_string(Calendar::UtcNow().UnixSeconds() + 100);
    }));
    Play([](Session& game) {
        Bot(game).Home();
        EXPECT_FALSE(game.Sees("GOLD X2!"));
        const DateTime launch = TemporaryEventsManager::Instance()->LastEvent().Date;
        const auto moveTo = [&](double seconds) {
            // Turns a time since the launch into a jump from now. With 100 seconds gone, moving to
            // 298.5 jumps 198.5, so the time spent in waits and reloads adds no error.
            game.MoveClock(seconds - Calendar::LocalNow().SecondsSince(launch));
        };

        moveTo(EventSeconds - 1.5);
        game.Until(0.3, "0:01");
        EXPECT_TRUE(IsOn(GOLD_BONUS));
        game.Wait(1.6);
        EXPECT_FALSE(IsAnyOn());
        EXPECT_FALSE(game.Sees("0:0"));

        // The pause ends 900 seconds after the launch. Stopping at 880 leaves room for the reload
        // to finish before that.
        moveTo(EventSeconds + PauseSeconds - 20);
        Reload(game);
        EXPECT_FALSE(IsAnyOn());
        moveTo(EventSeconds + PauseSeconds + 1);
        Reload(game);
        EXPECT_TRUE(IsAnyOn());
    });
}

TEST_F(TimedEvents, NoneComesBeforeLevelSixOrAsShipped) {
    for (const bool flag : {true, false}) {
        options.flags["UI_TEMPORARY_EVENTS"] = flag;
        StartAtLevel(flag ? 5 : 6);
        Play([](Session& game) {
            Bot(game).Home();
            Reload(game);
            // An unset date proves that no event has ever started, not merely that none is on now.
            EXPECT_EQ(TemporaryEventsManager::Instance()->LastEvent().Date, DateTime());
        });
    }
}

TEST(TemporaryEventsSaves, AnUnknownTypeOrAnImpossibleDateIsUnreadable) {
    const auto isReadable = [](std::string_view type, std::string_view date) {
        const auto save = TemporaryEventsSave::FromJson(
            fmt::format(R"({{"LastEventEventTypeIndex":{},"LastEventLaunchDate":{}}})", type, date));
        return save && save->ToState();
    };
    EXPECT_TRUE(isReadable("2", "638460144000000000"));
    EXPECT_FALSE(isReadable("3", "638460144000000000"));
    // This is 2^32 + 1, which would become the valid type 1 if it were cut to 32 bits before the
    // check.
    EXPECT_FALSE(isReadable("4294967297", "638460144000000000"));
    // The number fits in 64 bits, so it is the date's own range that has to refuse it.
    EXPECT_FALSE(isReadable("0", "4000000000000000000"));
    EXPECT_FALSE(isReadable("0", "\"noon\""));
    EXPECT_FALSE(isReadable("0", "}"));
}

}  // namespace
