/*
 * Plays whole sessions to check how coins from the end of a level, from coin flights and from an
 * older save reach the balance, and that an amount is paid in full and once. Many tests open the
 * win panel through Offer, which returns the balance before the claim, tap a control, let
 * AwaitNextLevel see the scene change, and compare the balance with that start. The amount on
 * offer lives in the shared RewardManager instance, so it is forced before the panel opens. Tests
 * of a game closed too early span two sessions and compare the balance across them.
 */
#include "content/Kit.h"
#include "content/scenes/GameScenes.h"
#include "content/shop/Economy.h"
#include "economy/items/Currency.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Frame.h"
#include "framework/flow/SceneNames.h"
#include "interface/results/LevelEndPanels.h"
#include "interface/rewards/CoinUI.h"
#include "interface/rewards/RewardManager.h"
#include "interface/rewards/UICollectRewardContainer.h"
#include "meta/TimedEvents/TemporaryEventsManager.h"
#include "services/studio/QvDremble.h"
#include "support/PlayTest.h"

namespace {

using testing::ElementsAre;

class Claim : public PlayTest {
protected:
    static constexpr const char* Decline = "No thanks";
    // The factor in the label is the one the tests count with: a win of 12 pays 60 through this
    // button.
    static constexpr const char* Video = "CLAIM x5";

    static auto Currency(Session& game) { return game.Content().Get<Economy>().coins; }
    static int Coins(Session& game) { return static_cast<int>(Currency(game)->currentAmount); }
    // Tells whether a flight of coins is under way (above 0) or cleared up (0).
    static int Sprites() { return static_cast<int>(Object::FindAll<CoinUI>().size()); }
    /// Opens the panel as a win worth `coins` would, waits until `control` can be tapped, and returns the balance.
    static int Offer(Session& game, int coins, const char* control = Decline) {
        Bot(game).Home();
        RewardManager::ForceCoinsEarned(coins);
        Object::FindFirst<UIPanelSuccess>()->ShowSuccessPanel();
        Await(game, control, 40);
        // Read after the wait, so that coins credited before the control came up belong to the
        // start and not to the gain.
        return Coins(game);
    }

    // Listens from the moment of the call, so a load that is over by then goes unnoticed: call it
    // right after the step that leads to the next level. The callback writes to a local variable,
    // hence the unsubscribing before the return. A timeout is recorded without ending the test,
    // and the balance checks still run.
    static void AwaitNextLevel(Session& game) {
        bool loaded = false;
        const Subscription watch = Scenes::sceneLoaded.Subscribe([&] { loaded = true; });
        EXPECT_TRUE(game.WaitFor(12, [&] { return loaded; }));
        Scenes::sceneLoaded.Unsubscribe(watch);
    }

    // Uses one frame for all three places of the flight. With `pays` the amount is first put into
    // the manager as earned; without it the coins fly and the balance must not change.
    static void Fly(int coins, bool pays, std::function<void()> landed = {}) {
        const Ref<Ui::Frame> target = RewardManager::instance->coinDestination;
        if (pays) RewardManager::ForceCoinsEarned(coins);
        RewardManager::SpawnUICoins(target, target, target, std::move(landed), true, pays, coins);
    }

    /// What a run that ends with `script` has gained by the next start. The script returns the balance to count from.
    int GainAfterClosing(const std::function<int(Session&)>& script) {
        // A session hands out a string, so the balance travels as text. The session ends when the
        // script returns, whatever is still in the air. If the script returns 40 and the next
        // start holds 45, the gain is 5.
        const int before = std::stoi(PlayAndReport([&](Session& game) { return std::to_string(script(game)); }));
        return std::stoi(PlayAndReport([](Session& game) {
                   EXPECT_TRUE(game.WaitFor(5, [] { return Scenes::ActiveName() == SceneNames::Race; }));
                   return std::to_string(Coins(game));
               })) -
               before;
    }
};

TEST_F(Claim, AWinOffersWhatWasEarnedAndPaysItOnlyWhenClaimed) {
    Play([](Session& game) {
        Bot(game).Home();
        const int before = Coins(game);
        ASSERT_TRUE(Bot(game).Race().won);
        // Taken before the panel is up. The amount may still grow until then, so the later reading
        // is checked to be at least this.
        const int pickups = RewardManager::instance->coinsEarned();
        EXPECT_GE(pickups, 6);

        Await(game, Video, 40);
        const int earned = RewardManager::instance->coinsEarned();
        EXPECT_GE(earned, pickups);
        EXPECT_THAT(game.State().texts, testing::Contains(std::to_string(earned)));
        // The link must stay away for 2.4 s after the video button is there and then show within
        // one more second. Text and button are checked apart, since one could be there without the
        // other.
        game.Wait(2.4);
        EXPECT_FALSE(game.Sees(Decline));
        EXPECT_FALSE(game.FindButton(Decline));
        game.Until(1, Decline);
        EXPECT_EQ(Coins(game), before);

        game.Tap(Decline);
        AwaitNextLevel(game);
        EXPECT_EQ(Coins(game), before + earned);
        EXPECT_EQ(game.State().level, 2);
    });
}

TEST_F(Claim, ALossPaysNothing) {
    StartAtLevel(2);
    Play([](Session& game) {
        Bot(game).Start();
        const int before = Coins(game);
        game.Stroke({{0.5f, 0.5f}, {0.515f, 0.5f}, {0.53f, 0.5f}});
        // Gives the loss something that could be paid by mistake; with nothing earned, the
        // unchanged balance would prove little. The way home must also clear these 9.
        RewardManager::ForceCoinsEarned(9);
        game.Until(90, "RETRY");
        EXPECT_FALSE(game.FindButton(Video));
        Bot(game).Home();
        EXPECT_EQ(Coins(game), before);
        EXPECT_EQ(RewardManager::instance->coinsEarned(), 0);
    });
}

TEST_F(Claim, EachAmountIsPaidExactlyAndOnce) {
    Play([](Session& game) {
        // Pairs of an amount and the sprites expected right after the tap: 1 coin flies none, 12
        // fly 6 and 230 fly 25. The rounds share a session, so the balance is read anew in each.
        for (const auto& [coins, sprites] : {std::pair{1, 0}, {12, 6}, {230, 25}}) {
            const int before = Offer(game, coins);
            game.Tap(Decline);
            EXPECT_EQ(Sprites(), sprites);
            EXPECT_FALSE(game.FindButton(Decline) || game.FindButton(Video));

            const auto panel = Object::FindFirst<UICollectRewardContainer>();
            // The buttons are gone by now, so the handlers are called directly, as a late second
            // press and a late video would. With 12 on offer the gain must stay 12, not 24 or 72.
            panel->OnClickedClaim();
            panel->OnRvSuccess(true);
            AwaitNextLevel(game);
            EXPECT_EQ(Coins(game), before + coins);
            EXPECT_EQ(Sprites(), 0);
        }
    });
}

struct Closing {
    int coins;
    bool video;
    double after;  ///< seconds from the press, or from the end of the video
};
class ClaimCutShort : public Claim, public testing::WithParamInterface<Closing> {};

TEST_P(ClaimCutShort, StillPaysInFull) {
    const Closing closing = GetParam();
    const int gain = GainAfterClosing([&](Session& game) {
        const int before = Offer(game, closing.coins);
        game.Tap(closing.video ? Video : Decline);
        // With a video, the time to the closing counts from this flag and not from the tap,
        // because the reward is not due before it.
        if (closing.video) {
            EXPECT_TRUE(game.WaitFor(5, [] { return QvDremble::isPlayClaimX5Ad; }));
        }
        game.Wait(closing.after);
        return before;
    });
    // For example, 12 coins with the video must gain 60 and 230 without it 230, however early the
    // session ended.
    EXPECT_EQ(gain, closing.coins * (closing.video ? 5 : 1));
}

// The delays run from the very press to 4 s later, so the closing falls at different points of the
// payment. The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, ClaimCutShort,
                         testing::Values(Closing{1, false, 0}, Closing{1, false, 0.3}, Closing{12, false, 0},
                                         Closing{12, false, 1.6}, Closing{230, false, 0.5}, Closing{230, false, 2},
                                         Closing{230, false, 2.7}, Closing{230, false, 4}, Closing{12, true, 0},
                                         Closing{12, true, 0.5}, Closing{12, true, 2.8}, Closing{230, true, 1}));

TEST_F(Claim, TheVideoPaysFiveTimesOnlyWhenItIsWatchedToTheEnd) {
    Play([](Session& game) {
        const int before = Offer(game, 12);
        game.Tap(Video);
        game.Wait(1);
        game.Tap("Close ad");
        game.Wait(4);
        EXPECT_EQ(Coins(game), before);
        // The amount must still be on offer after the video is left, or the second try below would
        // have nothing to multiply.
        EXPECT_EQ(RewardManager::instance->coinsEarned(), 12);
        EXPECT_TRUE(game.FindButton(Decline));

        game.Tap(Video);
        ASSERT_TRUE(game.WaitFor(6, [] { return Sprites() > 0; }));
        EXPECT_THAT(game.State().texts, testing::Contains("60"));
        AwaitNextLevel(game);
        EXPECT_EQ(Coins(game), before + 60);
    });
}

TEST_F(Claim, FromTheTapOnTheVideoUntilItPaysNothingElseCanBeTapped) {
    Play([](Session& game) {
        // Covers a tap on the video with the link already up, and one made a second after the
        // video button came, when the link is still to come.
        for (const bool linkShown : {true, false}) {
            const int before = Offer(game, 12, linkShown ? Decline : Video);
            game.Wait(1);

            game.Tap(Video);
            int framesWithAControl = 0;
            // Counts the frames after the tap in which a control could be reached. The hook refers
            // to a variable of this round, so it is emptied before the round ends.
            game.afterFrame = [&] {
                if (game.FindButton(Decline) || game.FindButton(Video)) ++framesWithAControl;
            };
            EXPECT_TRUE(game.WaitFor(10, [&] { return game.FindButton(Decline) || Sprites() > 0; }));
            // If the link does come back, tapping it leads on to the next level, so the test ends
            // in clear mismatches of the counts instead of a timeout.
            if (game.FindButton(Decline)) game.Tap(Decline);
            AwaitNextLevel(game);
            game.afterFrame = {};
            EXPECT_EQ(framesWithAControl, 0) << linkShown;
            EXPECT_EQ(Coins(game), before + 60) << linkShown;
        }
    });
}

TEST_F(Claim, AVideoThatPaysNothingGivesThePanelBackAsItWas) {
    const std::pair<const char*, std::function<void(Session&)>> unpaid[] = {
        {"fails to show",
         [](Session& game) {
             game.SetAds(LocalPhone::AdSupply::FailToShow);
             game.Tap(Video);
         }},
        {"is left", [](Session& game) {
             game.Tap(Video);
             // Together with the 1.5 s waited before the link is up, this makes 4 s, past the
             // moment at which the link would have appeared.
             game.Wait(2.5);
             game.Tap("Close ad");
         }}};
    for (const bool linkShown : {true, false}) {
        for (const auto& ending : unpaid) {
            SCOPED_TRACE(std::string(ending.first) + (linkShown ? ", the link shown" : ", before the link"));
            const std::function<void(Session&)>& leave = ending.second;
            Play([&](Session& game) {
                const int before = Offer(game, 12, linkShown ? Decline : Video);
                if (!linkShown) {
                    // The link's wait runs out while the video is out.
                    game.Wait(1.5);
                    EXPECT_FALSE(game.Sees(Decline));
                }
                leave(game);
                Await(game, Video, 2);
                // Seen, and not only reachable.
                game.Until(4, Decline);
                game.Tap(Decline);
                AwaitNextLevel(game);
                EXPECT_EQ(Coins(game), before + 12);
            });
        }
    }
}

TEST_F(Claim, TheBackKeyRestsOnlyWhileAVideoPlays) {
    Play([](Session& game) {
        const int before = Offer(game, 12);
        game.Tap(Video);
        game.Wait(1);
        game.Back();
        AwaitNextLevel(game);
        EXPECT_EQ(Coins(game), before + 60);
        EXPECT_FALSE(game.Sees("QUIT?"));

        // The second half is the counterpart: the video fails to show, so none is playing and the
        // back key must bring up its question again.
        Offer(game, 12);
        game.SetAds(LocalPhone::AdSupply::FailToShow);
        game.Tap(Video);
        game.Wait(1);
        game.Back();
        game.Until(1, "QUIT?");
    });
}

TEST_F(Claim, AClaimTakesTheReplayButtonAway) {
    Play([](Session& game) {
        game.Content().values.useResetButton->value = true;
        Offer(game, 12);
        EXPECT_TRUE(game.FindButton("Replay"));
        game.Tap(Decline);
        EXPECT_FALSE(game.FindButton("Replay"));
    });
}

TEST_F(Claim, AClaimBeforeTheLinkIsDueKeepsItAway) {
    Play([](Session& game) {
        Bot(game).Home();
        RewardManager::ForceCoinsEarned(230);
        Object::FindFirst<UIPanelSuccess>()->ShowSuccessPanel();
        // Reports the video as watched in the same moment as the panel opens, well before the link
        // is due. Offer can't serve here, since it would first wait for a control. The link is
        // then watched for during 4 s.
        Object::FindFirst<UICollectRewardContainer>()->OnRvSuccess(true);
        EXPECT_FALSE(game.WaitFor(4, [&] { return game.Sees(Decline); }));
    });
}

TEST_F(Claim, WithNoAdItSaysSoAtOnceAndTriesEachUnitAgain) {
    Play([](Session& game) {
        const int before = Offer(game, 12);
        game.SetAds(LocalPhone::AdSupply::NoFill);
        // Throws away what was logged so far, so that the later reading starts at the tap.
        game.TakeJournal();
        game.Tap(Video);
        game.Until(0.2, "The video is loading!");
        game.Wait(5);

        std::vector<std::string> units;
        for (const Journal::Entry& entry : game.TakeJournal()) {
            const auto at = entry.text.find("rewarded-");
            if (entry.kind != Journal::Kind::Ad || at == std::string::npos) continue;
            // Folds repeated entries of one unit that follow each other, so two tries of the high
            // unit count as one. A return to an earlier unit would add a fourth entry and fail the
            // comparison.
            if (units.empty() || units.back() != entry.text.substr(at)) units.push_back(entry.text.substr(at));
        }
        EXPECT_THAT(units, ElementsAre("rewarded-high)", "rewarded-mid)", "rewarded-low)"));
        EXPECT_EQ(Coins(game), before);

        game.Tap(Decline);
        AwaitNextLevel(game);
        EXPECT_EQ(Coins(game), before + 12);
    });
}

TEST_F(Claim, FlightsThatOverlapKeepEachOthersCoinsAndWhatWasSpentMeanwhile) {
    Play([](Session& game) {
        Bot(game).Home();
        Currency(game)->SetValue(100);
        int landings = 0;
        Fly(230, true, [&] { ++landings; });
        game.Wait(1.8);
        // Spends while the first flight is still out. A flight that wrote back a total worked out
        // at its start would set 330 and undo this; the right end is 290, with nothing from the
        // 120 that don't pay.
        Currency(game)->Remove(70, true);
        Fly(30, true, [&] { ++landings; });
        Fly(120, false, [&] { ++landings; });
        game.Wait(4);
        EXPECT_EQ(Coins(game), 100 + 230 - 70 + 30);
        EXPECT_EQ(landings, 3);
    });
}

TEST_F(Claim, AFlightThatIsCancelledOrLosesItsSceneStillPaysOnce) {
    Play([](Session& game) {
        Bot(game).Home();
        const int before = Coins(game);
        int landings = 0;
        Fly(30, true, [&] { ++landings; });
        game.Wait(0.1);
        // Cancelling takes the 30 off the earned amount at once, yet they must reach the balance
        // and the callback must still run.
        RewardManager::instance->CancelCurrentAnim();
        EXPECT_EQ(RewardManager::instance->coinsEarned(), 0);
        game.Wait(3);
        EXPECT_EQ(Coins(game), before + 30);
        EXPECT_EQ(landings, 1);

        Fly(230, true, [&] { ++landings; });
        game.Wait(1.5);
        // When the scene goes, the 230 are still paid, making 260 with the first 30, but the
        // callback must not run again: landings stay at 1.
        RewardManager::instance->OnMainSceneWillBeReloaded();
        game.Wait(3);
        EXPECT_EQ(Coins(game), before + 260);
        EXPECT_EQ(landings, 1);
        EXPECT_EQ(Sprites(), 0);
    });
}

// That version kept the balance among the preferences.
TEST_F(Claim, CoinsOfAnOlderVersionAreTakenOverOnce) {
    const auto coinsAtHome = [this] {
        return std::stoi(PlayAndReport([](Session& game) {
            Bot(game).Home();
            return std::to_string(Coins(game));
        }));
    };
    // The balance at a first and a second start.
    const auto twoStarts = [&](const nlohmann::json& preferences) {
        // Done before the first of the two starts only, so the second runs on what the first has
        // saved.
        StartAfresh({.others = preferences});
        const int first = coinsAtHome();
        return std::pair{first, coinsAtHome()};
    };
    // The start without old preferences is the measure: whatever a new player is given cancels
    // out, and the difference is the 120 taken over. A second takeover would make it 240.
    const auto [fresh, freshLater] = twoStarts(nlohmann::json::object());
    const auto [kept, keptLater] = twoStarts({{"COIN_COUNT", 120}});
    EXPECT_EQ(kept - fresh, 120);
    EXPECT_EQ(keptLater - freshLater, 120) << "taken over again";
}

TEST_F(Claim, ACoinCountsOnceAndTwiceInTheGoldEvent) {
    Play([](Session& game) {
        Bot(game).Start();
        const auto touchTwice = [] {
            const Ref<Coin3D> coin = RewardManager::SpawnCoin({0, 50, 0}, {}, nullptr);
            coin->OnPicked();
            coin->OnPicked();
            return RewardManager::instance->coinsEarned();
        };
        // The total is kept between the two calls: one coin touched twice makes 1, and the next,
        // worth 2 in the event, makes 3.
        EXPECT_EQ(touchTwice(), 1);
        RewardManager::instance->OnTemporaryEventsRefreshed(TemporaryEventType::GOLD_BONUS, false);
        EXPECT_EQ(touchTwice(), 3);
    });
}

}  // namespace
