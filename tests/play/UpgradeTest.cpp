/*
 * Checks what upgrades cost, when they are offered and what they change, and then what a player
 * earns while away. The first fixture buys on the home screen, either from the row of buttons or,
 * under a flag, from the tabbed panel, and often starts a second session to see what was saved.
 * The second fixture moves the start time between sessions and measures the coins gained on each
 * return. Prices start at 50 and rise by 20 with each level, which explains most of the coin
 * amounts used.
 */
#include "content/race/Arms.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "meta/Upgrades/IncrementalPanelView.h"
#include "playtest/Strokes.h"
#include "race/arms/UpgradePacks.h"
#include "support/HomeTest.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Upgrading : public HomeTest {
protected:
    static constexpr const char* Speed = "SPEED Upgrade Button";
    static constexpr const char* Arms = "ARMS Upgrade Button";
    static constexpr const char* Buy = "Buy upgrade";

    /// Most of these play on the home screen of the third level, after the second level's upgrade lesson.
    static constexpr int Level = 3;

    // The coins are given only once the home screen is reached, so they come on top of whatever
    // the save already holds.
    static void HomeWith(Session& game, int coins) {
        Bot(game).Home();
        Give(game, coins);
    }

    static int SpeedLevel(Session& game) { return game.Content().values.speedLevel->value(); }
    // The hand counts as pointing as long as an object of this name is found.
    static bool HandPoints() { return static_cast<bool>(Object::FindByName("Glove")); }

    // Call it straight after a purchase. Half a second later the camera move must have hidden both
    // the upgrade button and the start button, and both have to come back afterwards.
    static void AwaitZoom(Session& game, const char* button) {
        game.Wait(0.5);
        EXPECT_FALSE(game.FindButton(button));
        EXPECT_FALSE(game.FindButton("Start"));
        Await(game, button);
        Await(game, "Start");
    }
};

TEST_F(Upgrading, TheFirstHomeScreenIsBareAndTheSecondHasItsFeaturesUntilTheRace) {
    Play([](Session& game) {
        const auto expectFeatures = [&](bool shown) {
            for (const char* button : {"Shop", "Quests", Speed}) {
                EXPECT_EQ(game.FindButton(button).has_value(), shown) << button;
            }
        };
        Bot bot(game);
        bot.Home();
        expectFeatures(false);
        // Winning the first race is what brings the features, so the same check is made before it,
        // after it and once more when the next race starts.
        ASSERT_TRUE(bot.Race().won);
        bot.Home();
        expectFeatures(true);
        bot.Start();
        expectFeatures(false);
    });
}

TEST_F(Upgrading, SpeedCosts50Then70Then90AndThePanelReturnsAfterEachZoom) {
    StartAtLevel(Level);
    Play([](Session& game) {
        // 210 is exactly 50 + 70 + 90, so nothing is left after the third purchase and the fourth
        // level can only be offered free.
        HomeWith(game, 210);
        EXPECT_FALSE(game.FindButton(Arms)) << "it waits for the first speed upgrade";
        for (const int price : {50, 70, 90}) {
            // The balance is read before the tap and compared after the zoom, so each price is
            // checked against the coins really taken and not only against the label.
            const int before = Coins(game);
            EXPECT_THAT(Await(game, Speed), EndsWith(std::to_string(price)));
            game.Tap(Speed);
            AwaitZoom(game, Speed);
            EXPECT_EQ(before - Coins(game), price);
        }
        EXPECT_THAT(Await(game, Speed), HasSubstr("LVL 4 FREE"));
        EXPECT_TRUE(game.FindButton(Arms));
    });
    Play([](Session& game) {
        // A second session shows that the three levels were saved and that their effect is applied
        // again at the start.
        Arrive(game);
        EXPECT_EQ(SpeedLevel(game), 3);
        EXPECT_GT(game.Content().values.speedValue->value, 0);
    });
}

TEST_F(Upgrading, AnUpgradeIsOnTheDiskWithItsPriceASecondAfterItIsBought) {
    const Playtest::TemporaryFolder outbox;
    const Files::Path left = outbox.Path() / "coins";
    for (const bool tabbed : {false, true}) {
        SCOPED_TRACE(tabbed ? "the tabbed panel" : "the row of buttons");
        options.flags["NEW_UI_UPGRADE"] = tabbed;
        // Each panel needs a new save. Otherwise the second pass would start from the level bought
        // in the first and end at 2 instead of 1.
        StartAfresh({.level = Level});
        Play([&](Session& game) {
            HomeWith(game, 210);
            const char* const button = tabbed ? Buy : Speed;
            Await(game, button);
            game.Tap(button);
            // The session is about to be killed and cannot report its result, so the balance after
            // the purchase leaves through a file.
            Files::Write(left, std::to_string(Coins(game)));
            KillAfter(game, 1);
        });
        Play([&](Session& game) {
            AwaitHome(game);
            EXPECT_EQ(SpeedLevel(game), 1);
            // Level and balance must both have survived. A level without its price, or a price
            // without its level, fails here.
            EXPECT_EQ(std::to_string(Coins(game)), Files::Read(left));
        });
    }
}

TEST_F(Upgrading, AFewSpeedUpgradesShortenTheRaceWithShortArmsAndWithLongOnes) {
    // Runs one race on a fixed course and returns its duration. The save is written anew on each
    // call, so the four measurements do not affect each other.
    const auto seconds = [this](const Playtest::Shape& stroke, int upgrades) {
        Save({.level = 1, .speedLevel = upgrades});
        return std::stod(PlayAndReport([&](Session& game) {
            UseCourse(game, R"({"kind": "flat", "length": 30}, "hills", {"kind": "flat", "length": 30})");
            return std::to_string(Bot(game).Race(&stroke).seconds);
        }));
    };
    using namespace Playtest::Strokes;
    // The race has to be at least 8 percent shorter: if it takes 50 seconds without upgrades, it
    // must take less than 46 with them.
    EXPECT_LT(seconds(Curl, 3), 0.92 * seconds(Curl, 0));
    EXPECT_LT(seconds(Sabre, 10), 0.92 * seconds(Sabre, 0));
}

TEST_F(Upgrading, ADoubleTapPaysEachLevelsOwnPriceAndTheLastLevelIsNotSold) {
    // Two levels remain before the last one, 100. The negative arms level must be treated as none
    // at all, so it is offered as level 1 for 50.
    Save({.level = Level, .speedLevel = 98, .armsLevel = -4});
    Play([](Session& game) {
        HomeWith(game, 9000);
        // The point is kept because the button disappears after a purchase and could not be found
        // by name for the next tap.
        const Vec2 point = game.FindButton(Speed).value().point;
        for (int tap = 0; tap < 3; ++tap) game.Tap(point);
        EXPECT_THAT(Await(game, Arms), HasSubstr("LVL 1 50"));
        game.Wait(3);
        game.Tap(point);
        EXPECT_EQ(SpeedLevel(game), 100);
        // Going from 98 to 99 costs 50 + 20 * 98 = 2010 and from 99 to 100 costs 2030. The
        // remaining taps must take nothing.
        EXPECT_EQ(Coins(game), 9000 - 2010 - 2030);
        EXPECT_TRUE(game.Sees("MAX"));
    });
}

TEST_F(Upgrading, OnlyAVideoWatchedToItsEndBuysALevel) {
    StartAtLevel(Level);
    Play([](Session& game) {
        // 10 coins do not cover the first price of 50, so the button offers a video instead.
        HomeWith(game, 10);
        game.Wait(1);
        game.Tap(Speed);
        Await(game, "Close ad");
        // Closing the video early must leave the level at 0.
        game.Tap("Close ad");
        game.Wait(2);
        EXPECT_EQ(SpeedLevel(game), 0);

        game.Tap(Speed);
        // The supply stops only after the tap, so this video still plays to its end and the next
        // one is the first that cannot load.
        game.SetAds(LocalPhone::AdSupply::NoFill);
        game.Wait(4);
        if (game.FindButton("Close ad")) game.Tap("Close ad");
        game.Wait(3);
        EXPECT_EQ(SpeedLevel(game), 1);

        game.Tap(Speed);
        game.Until(1, "The video is loading!");
        // Without a video the offer stays as it was: no level is given and no coins are taken.
        EXPECT_THAT(Await(game, Speed), HasSubstr("LVL 2 FREE"));
        EXPECT_EQ(Coins(game), 10);
    });
}

TEST_F(Upgrading, UnderItsFlagEveryThirdUpgradeAsksForAVideo) {
    options.flags["FS_UPGRADE"] = true;
    StartAtLevel(Level);
    Play([](Session& game) {
        HomeWith(game, 1000);
        // The two tracks count together, so one purchase on each makes the next one the third.
        for (const char* button : {Speed, Arms}) {
            game.Tap(button);
            AwaitZoom(game, button);
        }
        // About 900 coins are left and the price would be 70, so the free offer comes from the
        // count and not from a lack of money.
        EXPECT_THAT(Await(game, Speed), HasSubstr("FREE"));
    });
}

TEST_F(Upgrading, TheHandHoldsTheStartBackForAMomentAndLeavesOnceItIsObeyed) {
    StartAtLevel(2);
    // 60 coins are enough for the first speed upgrade, which is what the hand asks for.
    Play([](Session& game) { HomeWith(game, 60); });
    // This session leaves without buying, and the hand must still be there in the next one.
    Play([](Session& game) { Bot(game).Home(); });
    Play([](Session& game) {
        Arrive(game);
        EXPECT_TRUE(HandPoints());
        EXPECT_FALSE(game.FindButton("Start"));
        Await(game, "Start");
        game.Tap(Speed);
        AwaitZoom(game, Speed);
        EXPECT_FALSE(HandPoints());
    });
}

TEST_F(Upgrading, WithoutTheHandTheSecondLevelHoldsTheStartBackForThreeAndAHalfSeconds) {
    Play([](Session& game) {
        Bot bot(game);
        bot.Home();
        ASSERT_TRUE(bot.Race().won);

        // A value of -1 means that the moment has not come yet, so only the first load and the
        // first frame with a start button after it are recorded.
        double loaded = -1, reachable = -1;
        // Both watchers are set after the race and before going home, so that the load of the home
        // screen is the one they catch.
        const Subscription watch = Scenes::sceneLoaded.Subscribe([&] {
            if (loaded < 0) loaded = game.Seconds();
        });
        game.afterFrame = [&] {
            if (loaded >= 0 && reachable < 0 && game.FindButton("Start")) reachable = game.Seconds();
        };
        bot.Home();
        EXPECT_TRUE(game.WaitFor(10, [&] { return reachable >= 0; }));
        // The callback writes to a local variable, so it must not outlive this scope.
        Scenes::sceneLoaded.Unsubscribe(watch);
        EXPECT_FALSE(HandPoints());
        EXPECT_NEAR(reachable - loaded, 3.55, 0.1);
    });
}

TEST_F(Upgrading, TheTabbedPanelSellsTheSameTracksAndAppliesThemAllFromTheStart) {
    options.flags["NEW_UI_UPGRADE"] = true;
    Save({.level = Level, .offlineLevel = 4});
    Play([](Session& game) {
        // 130 coins pay the first 50 and leave 80, which still covers the 70 asked next, so the
        // panel shows a price and not a free offer.
        HomeWith(game, 130);
        // The saved offline level has to take effect before anything is bought or its tab is
        // opened.
        EXPECT_EQ(game.Content().values.offlineValue->value, 8);
        EXPECT_FALSE(game.FindButton(Speed));
        EXPECT_FALSE(game.FindButton("INK tab"));
        EXPECT_TRUE(HandPoints());

        game.Tap(Buy);
        AwaitZoom(game, Buy);
        EXPECT_EQ(Await(game, Buy), "70");
        EXPECT_EQ(Coins(game), 80);
        EXPECT_FALSE(HandPoints());

        game.Tap("OFFLINE tab");
        game.Tap("Free upgrade");
        AwaitZoom(game, "Free upgrade");
        // The offline track goes from 4 to 5 while the coins stay at 80, so the free upgrade
        // really costs nothing.
        EXPECT_EQ(game.Content().values.offlineLevel->value(), 5);
        EXPECT_EQ(Coins(game), 80);
    });
}

TEST_F(Upgrading, TheTabbedPanelNeitherSellsNorPointsAtAFullTrackOrOneThatComesSoon) {
    options.flags["NEW_UI_UPGRADE"] = true;
    // 250 lies beyond the last speed level, so the panel must cope with stored levels above the
    // limit as well as at it.
    Save({.level = Level, .speedLevel = 250, .armsLevel = 250, .offlineLevel = 250});
    Play([](Session& game) {
        // With no coins a free offer would be the one to appear, and with 9000 a paid one, so both
        // have to be ruled out in turn.
        HomeWith(game, 0);
        EXPECT_FALSE(game.FindButton("Free upgrade"));

        Give(game, 9000);
        // Asks for the tutorial check directly, now that there is money to spend, since the hand
        // might otherwise be absent only because nothing had triggered it.
        Object::FindFirst<Quorvane::Tarnhollow::IncrementalPanelView>()->CheckTutorial(true);
        EXPECT_FALSE(HandPoints());
        EXPECT_TRUE(game.Sees("MAX"));
        EXPECT_FALSE(game.FindButton(Buy));
    });
}

TEST_F(Upgrading, AnArmsUpgradeBringsTheNextLook) {
    // The arms button waits for the first speed upgrade, hence the saved speed level of 1.
    Save({.level = Level, .speedLevel = 1});
    Play([](Session& game) {
        HomeWith(game, 50);
        // The leading colons are needed because the fixture's own Arms, a button name, hides the
        // type.
        const auto looks = game.Content().Get<::Arms>().looks;
        ASSERT_GE(looks->list.size(), 5U);
        game.Tap(Arms);
        // Compares addresses, so the current look must be the second entry itself and not an equal
        // copy.
        EXPECT_EQ(looks->GetCurrent(), &looks->list[1]);
    });
}

// Offline earnings

class Away : public HomeTest {
protected:
    static constexpr const char* Claim = "Claim offline coins";

    Away() { options.now -= 10 * Hour; }

    /// A first run, which leaves a player who earns 8 coins an hour.
    void SetUp() override {
        Save({.level = 3, .offlineLevel = 4});
        // Reaching the home screen once leaves a time of last opening in the save, from which the
        // first return is counted.
        Play([](Session& game) { Bot(game).Home(); });
    }

    /// Comes back `seconds` after the last start, takes the daily reward, and returns what `script` gains after that.
    int Return(int seconds, const std::function<void(Session&)>& script) {
        // The clock moves on from the previous return, not from a fixed start. A negative value
        // sets it back.
        options.now += seconds;
        return std::stoi(PlayAndReport([&](Session& game) {
            Arrive(game);
            // The daily reward is taken, and given time to arrive, before the balance is read, so
            // that it does not count as offline earnings.
            if (game.FindButton("Claim daily reward")) {
                game.Tap("Claim daily reward");
                game.Wait(4);
            }
            const int before = Coins(game);
            script(game);
            // An empty script leaves the claim to the bot on its way home. A script that quits is
            // measured as it stands.
            if (!game.HasQuit()) Bot(game).Home();
            if (!game.HasQuit()) game.Wait(3);
            return std::to_string(Coins(game) - before);
        }));
    }
    int Return(int seconds) {
        return Return(seconds, [](Session&) {});
    }
};

TEST_F(Away, EarningsFollowTheRateBetweenOneHourAndTwoDays) {
    EXPECT_EQ(Return(Hour - 60), 0);
    // The hour starts again with each opening. If the 59 minutes before had been kept, two hours
    // would have passed and this would be 16.
    EXPECT_EQ(Return(Hour + 60), 8);
    EXPECT_EQ(Return(60), 0);
    EXPECT_EQ(Return(Hour * 5 / 2 + 60), 20);
    // Three days are cut to 48 hours, which makes 384 coins. A clock set back afterwards earns
    // nothing.
    EXPECT_EQ(Return(3 * Day), 8 * 48);
    EXPECT_EQ(Return(-5 * Hour), 0);
}

TEST_F(Away, AClaimPaysOnceWhateverFollowsIt) {
    const auto closeAtOnce = [](Session& game) {
        game.Tap(Claim);
        // Quitting right after the tap must neither lose the 16 coins nor let the next start pay
        // them again.
        game.Quit();
    };
    EXPECT_EQ(Return(2 * Hour + 60, closeAtOnce), 16);
    EXPECT_EQ(Return(60), 0);

    const auto watchVideo = [](Session& game) {
        game.Tap("Offline video");
        game.Wait(4);
        if (game.FindButton("Close ad")) game.Tap("Close ad");
        game.Wait(1);
    };
    // Two hours at 8 coins make 16, and the video multiplies them by five.
    EXPECT_EQ(Return(2 * Hour, watchVideo), 80);
}

TEST_F(Away, AWatchedVideoPaysFiveTimesThoughTheClaimIsTappedBeforeItsAnswer) {
    const auto watchThenClaim = [](Session& game) {
        game.Tap("Offline video");
        // Counts the frames after the tap in which either button could still be pressed. One such
        // frame would let a player take the plain claim and lose the larger one.
        int framesWithAClaim = 0;
        game.afterFrame = [&] {
            if (game.FindButton(Claim) || game.FindButton("Offline video")) ++framesWithAClaim;
        };
        EXPECT_TRUE(game.WaitFor(1, [&] { return game.FindButton("Close ad").has_value(); }));
        EXPECT_TRUE(game.WaitFor(5, [&] { return !game.FindButton("Close ad"); }));
        // As soon as the video has gone, as an impatient player would.
        if (game.FindButton(Claim)) game.Tap(Claim);
        game.Wait(2);
        // The callback refers to the local counter, and Return keeps running frames after this
        // script ends, so it has to be removed here.
        game.afterFrame = {};
        EXPECT_EQ(framesWithAClaim, 0);
    };
    EXPECT_EQ(Return(2 * Hour, watchThenClaim), 80);
}

TEST_F(Away, AnUnreadableTimePaysNothing) {
    // The first text is no number at all. The second is 2^62 - 1, which fits in 64 bits, so
    // reading it as a number is not enough to accept it.
    for (const char* stored : {"soon", "4611686018427387903"}) {
        // Three hours are well past the one hour minimum, so a short absence cannot be the reason
        // why nothing is offered.
        options.now += 3 * Hour;
        Save({.others = {{"LAST_OPEN_TIME", stored}}});
        Play([&](Session& game) {
            Arrive(game);
            EXPECT_FALSE(game.Sees("WELCOME BACK!")) << stored;
        });
    }
}

}  // namespace
