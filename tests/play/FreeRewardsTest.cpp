/*
 * Plays the free chest and the wheel from the home screen and compares the coins before and after
 * with what the screen shows. The fixture switches the feature on and starts at level 2, and a
 * forced pack makes each draw known in advance. A test goes home, wins, waits for the buttons of
 * the prize and comes home again. Both modules have a cooldown, so a test that opens one twice
 * moves the clock on in between.
 */
#include "content/Kit.h"
#include "content/meta/Prizes.h"
#include "engine/ui/Text.h"
#include "meta/FreeChest/FreeChestButton.h"
#include "meta/WheelOfFortune/ButtonWOF.h"
#include "meta/WheelOfFortune/WheelOfFortune.h"
#include "support/PlayTest.h"

namespace {

constexpr int Hour = 3600;
constexpr int FiftyCoins = 1007, ChestSkin = 1100, TenCoins = 1001, NoSuchPack = 1999;

/// The free chest and the wheel.
class FreeRewards : public PlayTest {
protected:
    FreeRewards() {
        options.flags["testingMeta"] = true;
        StartAtLevel(2);
    }

    static void GoHome(Session& game) {
        Bot(game).Home();
        game.Wait(3);
    }

    /// Opens a module from the home screen, and plays it with that pack forced on it.
    static void Win(Session& game, bool wheel, int pack) {
        game.Tap(wheel ? "Wheel" : "Free chest");
        game.Wait(0.7);
        PickingException rule;
        rule.showCount = rule.pickCount = -1;
        rule.rewardId = pack;
        rule.isInclusive = true;
        // The rule has to be in place before the tap below sets off the draw. It replaces the
        // whole list, so a pack forced earlier in the same run no longer counts.
        const Prizes& prizes = game.Content().Get<Prizes>();
        (wheel ? prizes.wheel : prizes.freeChest).overrides->list = {rule};
        game.Tap(wheel ? "SPIN" : "OPEN");
    }

    // Looks for a button with exactly this name on the screen as it is now, without waiting.
    static bool Offers(Session& game, std::string_view button) {
        return std::ranges::count(game.State().buttons, button, &Playtest::ButtonState::name) > 0;
    }

    static bool ComesHome(Session& game) {
        return game.WaitFor(10, [&] { return Offers(game, "Start"); });
    }
};

TEST_F(FreeRewards, NeitherShowsAsShippedNorOnTheFirstLevel) {
    for (const bool on : {true, false}) {
        options.flags["testingMeta"] = on;
        // Each run breaks just one condition: first the flag is on at level 1, then it is off at
        // level 2.
        Save({.level = on ? 1 : 2});
        Play([](Session& game) {
            GoHome(game);
            EXPECT_FALSE(Offers(game, "Wheel"));
            EXPECT_FALSE(Offers(game, "Free chest"));
        });
    }
}

TEST_F(FreeRewards, TheWheelStopsOnThePrizeThatItPays) {
    Play([](Session& game) {
        GoHome(game);
        for (const Candidate& prize : game.Content().Get<Prizes>().wheel.data->rewardCandidates) {
            const double before = game.State().coins;
            Win(game, true, prize.id);
            game.Until(10, "No thanks");
            game.Wait(0.5);

            // The number that the needle points at, by where both are in the world.
            const Ref<Object> cursor = Object::FindFirst<WheelOfFortuneVisual>()->Cursor();
            // How far a slice's label lies from the direction in which the cursor points. The
            // slice with the smallest angle is the one pointed at, and it has to be within 1.
            const auto offCursor = [&](Ref<WheelOfFortuneSlice> slice) {
                return Math::Angle(cursor->Right(), slice->label->Owner().Position() - cursor->Position());
            };
            const auto pointed = std::ranges::min(Object::FindAll<WheelOfFortuneSlice>(), {}, offCursor);
            EXPECT_LT(offCursor(pointed), 1);
            // The label must name the very sum that was paid: 100 coins before and 150 after call
            // for "50".
            EXPECT_EQ(pointed->label->text, fmt::format("{}", game.State().coins - before));

            // Eight hours bring the wheel out of its cooldown, so the next prize can be tried in
            // the same run.
            game.MoveClock(8 * Hour);
            game.Tap("No thanks");
            ASSERT_TRUE(ComesHome(game));
        }
    });
}

TEST_F(FreeRewards, TheVideoTriplesCoinsOnceAndASkinComesWithNoOffer) {
    Play([](Session& game) {
        GoHome(game);
        for (const bool wheel : {false, true}) {
            const double before = game.State().coins;
            Win(game, wheel, FiftyCoins);
            game.Until(10, "GET x3");
            game.Wait(0.5);
            // The place is kept because the button may be gone after the first tap. The second tap
            // on the same spot must not pay again: 50 coins make 150 once.
            const Vec2 video = game.FindButton("GET x3")->point;
            game.Tap(video);
            game.Tap(video);
            EXPECT_TRUE(game.Sees("+150"));
            game.MoveClock(8 * Hour);
            ASSERT_TRUE(ComesHome(game));
            EXPECT_EQ(game.State().coins, before + 150);

            Win(game, wheel, ChestSkin);
            game.Until(10, "NEW ITEM!");
            game.Wait(1);
            game.Tap("Claim item");
            ASSERT_TRUE(ComesHome(game));
            EXPECT_EQ(game.State().coins, before + 150);
        }
    });
}

TEST_F(FreeRewards, APrizeThatCannotBeShownPaysNothingAndCloses) {
    Play([](Session& game) {
        GoHome(game);
        const double before = game.State().coins;
        // Two ways to fail: a pack forced on the wheel that it cannot show, and an id that stands
        // for no pack on the chest. The coins are compared only after quitting, so a late payment
        // would be noticed too.
        Win(game, true, TenCoins);
        EXPECT_TRUE(ComesHome(game));
        Win(game, false, NoSuchPack);
        EXPECT_TRUE(ComesHome(game));
        game.Quit();
        EXPECT_EQ(game.State().coins, before);
    });
}

TEST_F(FreeRewards, ClosingTheGameInMidSpinPaysAndBothCooldownsOutlastRestarts) {
    Play([](Session& game) {
        GoHome(game);
        const double before = game.State().coins;
        Win(game, false, FiftyCoins);
        game.Until(10, "No thanks");
        game.Wait(0.5);
        game.Tap("No thanks");
        EXPECT_FALSE(game.FindButton("GET x3"));
        ASSERT_TRUE(ComesHome(game));

        Win(game, true, FiftyCoins);
        // One second into the spin the game is closed. The wheel's 50 coins must be there all the
        // same, which with the chest's 50 makes 100.
        game.Wait(1);
        game.Quit();
        EXPECT_EQ(game.State().coins, before + 100);
    });

    struct Later {
        double hours;
        bool chest, wheel;
    };
    const std::int64_t taken = options.now;
    // Hours since the start of the first run. The chest is back after 4 and the wheel after 8, and
    // 0.02 of an hour leaves 72 seconds on either side for the time that the run itself took.
    for (const Later later : {Later{3.98, false, false}, Later{4.02, true, false}, Later{8.02, true, true}}) {
        options.now = taken + static_cast<std::int64_t>(later.hours * Hour);
        Play([later](Session& game) {
            GoHome(game);
            EXPECT_GE(game.State().coins, 100);
            EXPECT_EQ(Offers(game, "Free chest"), later.chest) << later.hours;
            EXPECT_EQ(Offers(game, "Wheel"), later.wheel) << later.hours;
        });
    }
}

TEST_F(FreeRewards, AnUnreadableOpeningTimeCountsAsLongAgo) {
    // One saved time is a number far beyond any real clock, the other no number at all. Neither
    // may keep its button away.
    Save({.level = 2,
          .others = {{FreeChestButton::LAST_OPEN_TIME, "4611686018427387903"}, {ButtonWOF::SaveTimeWOF, "yesterday"}}});
    Play([](Session& game) {
        GoHome(game);
        EXPECT_TRUE(Offers(game, "Free chest"));
        EXPECT_TRUE(Offers(game, "Wheel"));
    });
}

}  // namespace
