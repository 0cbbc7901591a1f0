/*
 * Plays the game over a row of simulated days to check when the daily reward appears, what it pays
 * and how it shares the screen with other popups. The set-up uses up the very first run, which has
 * no reward; after that a test moves options.now between runs, or the clock inside one, and
 * SavedBalance opens one more run on the same day to see what was kept. Relaunch watches the order
 * of three popups. Week keeps books over eight days, adding up the amounts shown on the screen and
 * comparing them with the purse.
 */
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "content/meta/DailyRewards.h"
#include "content/shop/Catalogue.h"
#include "economy/Shop/ShopData.h"
#include "engine/ui/Text.h"
#include "meta/ChestRoom/Chest.h"
#include "meta/DailyReward/CycleData.h"
#include "meta/Quests/QuestsView.h"
#include "platform/Settings.h"
#include "support/HomeTest.h"
#include "support/LocalServer.h"

namespace {

using namespace MorvekPackages::Tool::DailyReward;

class Daily : public HomeTest {
protected:
    static constexpr const char* Title = "DAILY REWARD";
    static constexpr const char* Claim = "Claim daily reward";

    // The clock is not moved here, and the next run is expected to bring the first reward without
    // a change of day.
    void SetUp() override {
        Play([](Session& game) {
            Bot(game).Home();
            EXPECT_EQ(Coins(game), 0) << "the very first run has no reward";
        });
    }

    /// The balance that the next run of the same day starts with.
    int SavedBalance() {
        // Costs a whole run, and checks on the way that the day's reward doesn't come a second
        // time. Call it only after a run that has used up the reward of the day.
        return std::stoi(PlayAndReport([](Session& game) {
            Arrive(game);
            EXPECT_FALSE(game.Sees(Title));
            return std::to_string(Coins(game));
        }));
    }

    /// The number that stands first after the text `heading`.
    static int NumberAfter(Session& game, const std::vector<std::string>& heading) {
        const std::vector<std::string> texts = game.State().texts;
        // Not std::ranges::search, whose result clang 14 cannot compile.
        auto text = std::search(texts.begin(), texts.end(), heading.begin(), heading.end());
        // Steps over the heading, because its own digits would match: for "Day", "3", "+90" the
        // answer is 90 and not 3. If the heading isn't found, the loop has nothing to go through
        // and the failure below is thrown.
        if (text != texts.end()) text += static_cast<std::ptrdiff_t>(heading.size());
        for (; text != texts.end(); ++text) {
            const auto digit = text->find_first_of("0123456789");
            if (digit != std::string::npos) return std::stoi(text->substr(digit));
        }
        throw Playtest::Failure("no number after " + heading.back());
    }
};

TEST(RewardAlgorithm, EachDayAndEachCycleAddOneStep) {
    // The amount is 30 times the day within the cycle plus the cycles completed. Day 7 gives 7 x
    // 30 = 210, day 8 starts the second cycle with (1 + 1) x 30 = 60, day 14 gives (7 + 1) x 30 =
    // 240, and day 15 gives (1 + 2) x 30 = 90.
    for (const auto& [day, amount] : {std::pair{1, 30}, {2, 60}, {7, 210}, {8, 60}, {14, 240}, {15, 90}}) {
        EXPECT_EQ(RewardAlgorithm::BasicCalcul(30, 30, 7, day), amount) << day;
        EXPECT_EQ(RewardAlgorithm::BasicCalcul(30, 7, day), amount) << day;
    }
}

TEST_F(Daily, ItComesOnceForEachDayPlayedAndNeverAfterALevel) {
    Play([](Session& game) {
        Arrive(game);
        game.Tap(Claim);
        game.Wait(4);
        EXPECT_FALSE(game.Sees(Title));
        EXPECT_EQ(Coins(game), 30);

        // The new day begins while the game is running, so the reward is due when the level ends
        // and must still not show.
        game.MoveClock(Day);
        ASSERT_TRUE(Bot(game).Race().won);
        Await(game, "No thanks");
        game.Tap("No thanks");
        Arrive(game);
        EXPECT_FALSE(game.Sees(Title));
    });
    const int balance = SavedBalance();

    options.now += 3 * Day;
    Play([](Session& game) {
        Arrive(game);
        game.Tap("Daily video");
        game.Wait(5);
    });
    // The reward after three days is that of the second day, 60, and the video triples it to 180.
    EXPECT_EQ(SavedBalance(), balance + 3 * 60) << "days away don't count";
}

/// The popups that open by themselves when the game comes back, by their titles, and the button that closes each.
constexpr std::array<std::pair<const char*, const char*>, 3> Popups{{{"DAILY REWARD", "Claim daily reward"},
                                                                     {"DOOR UNLOCKED!", "Close new item"},
                                                                     {"WELCOME BACK!", "Claim offline coins"}}};

class Relaunch : public Daily {
protected:
    /// Wins the first level, which brings a door in the second, and comes back a day later to a daily reward and the
    /// coins earned meanwhile. Closes each popup as it comes, and returns the title of the first. Slow remote settings
    /// hold the daily reward back until the level is up.
    std::string FirstOfThePopupsInTurn(bool slowSettings) {
        options.flags["DRAWING_DOOR_2"] = true;
        // Gives the player offline earnings, without which the third popup would have nothing to
        // show.
        Save({.offlineLevel = 4});
        Play([](Session& game) { ASSERT_TRUE(Bot(game).Race().won); });
        options.now += Day;
        return PlayAndReport([&](Session& game) {
            // Declared outside the condition so that the server lives as long as the session and
            // can answer whenever the game asks.
            std::optional<LocalServer> server;
            if (slowSettings) {
                server.emplace([](const LocalServer::Request&) {
                    // Delays the answer by 2.5 s. The answer itself is empty and changes no
                    // setting; only its lateness matters.
                    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
                    return LocalServer::Answer{"{}"};
                });
                ::Settings::Set("remoteSettingsUrl", server->Url("/api/settings?"));
            }
            std::string seen;
            int stacked = 0;
            // Looks after each frame for two titles at once. Both counters are locals of this
            // session, so the hook is emptied before they go.
            game.afterFrame = [&] {
                const auto up =
                    std::ranges::count_if(Popups, [&](const auto& popup) { return game.Sees(popup.first); });
                if (up > 1) ++stacked;
            };
            AwaitHome(game);
            // The condition does the work itself: it notes, holds and closes the popups while it
            // is being asked. It holds once three titles are noted and the start button is back.
            EXPECT_TRUE(game.WaitFor(20, [&] {
                for (const auto& [title, close] : Popups) {
                    // Passes over a popup already noted, one not on the screen, and one whose
                    // button can't be reached yet; the last gets another chance on the next call.
                    if (seen.find(title) != std::string::npos || !game.Sees(title) || !game.FindButton(close)) continue;
                    seen += std::string(seen.empty() ? "" : "|") + title;
                    // Long enough for slow settings to arrive while it is up.
                    game.Wait(3);
                    game.Tap(close);
                }
                // Titles are joined by bars, so two bars mean three popups. The part before the
                // first bar is the one that came first.
                return std::ranges::count(seen, '|') == 2 && game.FindButton("Start");
            }));
            game.afterFrame = {};
            EXPECT_EQ(stacked, 0);
            return seen.substr(0, seen.find('|'));
        });
    }
};

TEST_F(Relaunch, TheDailyRewardComesFirstAndTheOthersOneAtATimeAfterIt) {
    EXPECT_EQ(FirstOfThePopupsInTurn(false), Title);
}

TEST_F(Relaunch, ADailyRewardHeldBackBySlowRemoteSettingsWaitsForTheNewObstacle) {
    // The door's popup is there before the late settings are, so it leads. The helper still
    // demands that the daily reward follows and that no two are up together.
    EXPECT_EQ(FirstOfThePopupsInTurn(true), "DOOR UNLOCKED!");
}

TEST_F(Daily, ItPaysOnceWhateverIsPressedAndWheneverTheGameCloses) {
    // One ending for each day: closing untouched, closing at the press, closing 1.3 s into the
    // flight, pressing twice, pressing the claim and then the video, and losing the focus during
    // the flight.
    const std::function<void(Session&)> endings[] = {
        [](Session&) {},
        [](Session& game) { game.Tap(Claim); },
        [](Session& game) {
            game.Tap(Claim);
            game.Wait(1.3);
        },
        [](Session& game) {
            game.Tap(Claim);
            game.Tap(Claim);
            game.Wait(4);
        },
        [](Session& game) {
            game.Tap(Claim);
            game.Tap("Daily video");
        },
        [](Session& game) {
            game.Tap(Claim);
            game.SetFocus(false);
            game.SetFocus(true);
            game.Wait(4);
        },
    };
    int expected = 0, day = 0;
    for (const auto& ending : endings) {
        Play([&](Session& game) {
            Arrive(game);
            ending(game);
        });
        // Adds the plain reward of the day: 30, then 90, 180, 300, 450 and 630 in all. On the
        // fifth day the video is pressed after the claim, and the gain must be 150, not 450.
        expected += 30 * ++day;
        EXPECT_EQ(SavedBalance(), expected) << "day " << day;
        options.now += Day;
    }
}

TEST_F(Daily, RemoteRecordsChangeTheCycleButNotToNonsense) {
    Play([](Session& game) {
        // Mixes usable values with unusable ones: a negative multiplier, a currency numbered 77
        // and a reward record without a multiplier. The server must outlive the requests, so it is
        // a local of the whole session.
        const LocalServer server([](const LocalServer::Request&) {
            return LocalServer::Answer{R"({
                "MorvekPackages.Tool.DailyReward.CycleDataServer": [
                    {"baseValue": 400000, "claimMultiplier": -2, "currencyId": 77}],
                "MorvekPackages.Tool.DailyReward.DailyRewardServer": [
                    {"rewardId": 2001, "multiplier": 2.5}, {"rewardId": 5}]})"};
        });
        ::Settings::Set("remoteSettingsUrl", server.Url("/api/settings?"));
        Arrive(game);
        game.Tap("Daily video");
        game.Wait(5);
        EXPECT_FALSE(game.Sees(Title));
        // The base value and the reward's multiplier are taken, 400,000 x 2.5 = 1,000,000, and the
        // video still triples it. The multiplier of -2 would have made the payment negative.
        EXPECT_EQ(Coins(game), 3'000'000);
        EXPECT_FALSE(game.Content().Get<DailyRewards>().cycle->GetDailyReward(2));
    });
}

TEST_F(Daily, AnEmptyCycleOffersAndPaysNothing) {
    Play([](Session& game) {
        game.Content().Get<DailyRewards>().cycle->dailyRewards.clear();
        Arrive(game);
        EXPECT_FALSE(game.Sees(Title));
    });
    // The test doesn't clear the cycle for this further run, which must nevertheless show no
    // reward and hold no coins.
    EXPECT_EQ(SavedBalance(), 0);
}

/// Each step returns what the screen said it would add to the purse, or take from it.
class Week : public Daily {
protected:
    static int TakeDailyReward(Session& game, int day) {
        const auto page = game.Content().Get<Catalogue>().videoPage;
        const std::size_t skinsLeft = page->Uncollected().size();
        const bool skinDay = day == 7;
        // Read before the tap, while the popup is still up. The seventh day gives a skin in place
        // of coins, so it adds 0 to the books and has no video button.
        const int shown = skinDay ? 0 : NumberAfter(game, {"Day", std::to_string(day)});
        EXPECT_EQ(game.FindButton("Daily video").has_value(), !skinDay);
        game.Tap(Claim);
        game.Wait(4);
        if (skinDay) game.Tap("Claim item");
        game.Wait(1);
        // The flag counts as 1 on the seventh day and 0 on the others, so exactly one skin may
        // leave the uncollected ones, and only then.
        EXPECT_EQ(page->Uncollected().size(), skinsLeft - skinDay);
        return shown;
    }

    static int TakeOfflineEarnings(Session& game) {
        const int shown = NumberAfter(game, {"While you were away you earned"});
        game.Tap("Claim offline coins");
        return shown;
    }

    static int WinARace(Session& game) {
        EXPECT_TRUE(Bot(game).Race().won);
        game.Until(30, "No thanks");
        game.Wait(1);
        // The request for a rating can lie over the panel, so it is closed before the link is
        // looked for again.
        if (game.Sees("RATE US")) game.Tap("Close");
        Await(game, "No thanks");
        const int shown = NumberAfter(game, {"+"});
        game.Tap("No thanks");
        return shown;
    }

    static int OpenThreeChests(Session& game) {
        game.Until(10, "BEST PRIZE");
        for (int chest = 0; chest < 3; ++chest) {
            game.Wait(0.6);
            game.Tap("Treasure chest");
            game.Wait(2.2);
            if (game.Sees("NEW ITEM!")) game.Tap("Claim item");
        }
        int shown = 0;
        for (const auto& cover : Object::FindAll<MorvekPackages::Tech::ChestRoom::ChestHidder>()) {
            // Covers without a text hold no amount and are passed over. The sum is taken after the
            // third chest, when the texts are all there to read.
            if (cover->text) shown += std::stoi(cover->text->text);
        }
        EXPECT_GT(shown, 0);
        return shown;
    }

    static int ClaimQuests(Session& game) {
        game.Tap("Quests");
        game.Wait(0.5);
        int shown = 0;
        for (const Ref<QuestUIElement>& line : Object::FindAll<QuestUIElement>()) {
            if (!line->ClaimDock->IsActive()) continue;
            shown += std::stoi(line->RewardQuantity->text);
            // The tap goes by the button's name and not by the line, so the sum is right only if
            // that button belongs to the line just read.
            game.Tap("Claim quest");
        }
        if (game.FindButton("Claim bonus")) {
            shown += std::stoi(QuestsView::Instance()->GlobalQuestReward->text);
            game.Tap("Claim bonus");
        }
        game.Tap("Close quests");
        // Gives the coins time to land, since the caller compares the purse with the books soon
        // after.
        game.Wait(2);
        return shown;
    }

    /// The price is the last word on the button.
    static int Buy(Session& game, const std::string& button, double seconds) {
        // Kept from before the purchase, because the button may show another price afterwards. A
        // label ending in " 150" gives -150, negative so that the caller can simply add it.
        const std::string label = Await(game, button);
        game.Tap(button);
        game.Wait(seconds);
        return -std::stoi(label.substr(label.rfind(' ') + 1));
    }

    static int BuyASkin(Session& game) {
        game.Tap("Shop");
        game.Wait(0.7);
        game.Tap("PALS");
        game.Wait(0.7);
        return Buy(game, "Buy", 1);
    }
};

TEST_F(Week, TheBalanceIsWhatWasShownAsEarnedLessWhatWasSpent) {
    int balance = 0;
    // Eight days take in the skin of the seventh and the start of the second cycle on the eighth.
    for (int day = 1; day <= 8; ++day, options.now += Day) {
        SCOPED_TRACE(day);
        // Captures yesterday's balance by value. The session hands back its books and not the
        // purse, so tomorrow's first check also shows whether the purse was saved in full.
        balance = std::stoi(PlayAndReport([=](Session& game) {
            UseCourse(game, Flats);
            Arrive(game);
            EXPECT_EQ(Coins(game), balance);
            int books = balance + TakeDailyReward(game, day);

            // From the day after the offline upgrade is bought. The race starts with these coins still in the air.
            EXPECT_EQ(game.Sees("WELCOME BACK!"), day > 4);
            if (day > 4) books += TakeOfflineEarnings(game);
            books += WinARace(game);
            // The keys lie in levels 3, 5 and 7.
            if (day == 7) books += OpenThreeChests(game);
            Bot(game).Home();

            const int fromQuests = ClaimQuests(game);
            books += fromQuests;
            if (day == 2) {
                EXPECT_GT(fromQuests, 0) << "two races are won";
            }
            // The index goes round the three upgrades: speed on days 2, 5 and 8, arms on 3 and 6,
            // offline earnings on 4 and 7. That is why offline coins are expected from day 5 on.
            if (day >= 2) books += Buy(game, std::array{"SPEED Up", "ARMS Up", "OFFLINE EARNINGS"}[(day - 2) % 3], 2.5);
            if (day == 6) books += BuyASkin(game);
            EXPECT_EQ(Coins(game), books);
            return std::to_string(books);
        }));
    }
}

}  // namespace
