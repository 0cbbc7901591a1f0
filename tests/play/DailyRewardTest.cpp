#include "content/meta/DailyRewards.h"
#include "content/shop/Catalogue.h"
#include "economy/Shop/ShopData.h"
#include "meta/DailyReward/CycleData.h"
#include "platform/Settings.h"
#include "support/HomeTest.h"
#include "support/LocalServer.h"

namespace {

using namespace MorvekPackages::Tool::DailyReward;

class Daily : public HomeTest {
protected:
    static constexpr const char* Title = "DAILY REWARD";
    static constexpr const char* Claim = "Claim daily reward";

    void SetUp() override {
        Play([](Session& game) {
            Bot(game).Home();
            EXPECT_EQ(Coins(game), 0) << "the very first run has no reward";
        });
    }

    /// The balance that the next run of the same day starts with.
    int SavedBalance() {
        return std::stoi(PlayAndReport([](Session& game) {
            Arrive(game);
            EXPECT_FALSE(game.Sees(Title));
            return std::to_string(Coins(game));
        }));
    }

    /// The number that stands first after the text `heading`.
    static int NumberAfter(Session& game, const std::vector<std::string>& heading) {
        const std::vector<std::string> texts = game.State().texts;
        for (auto text = std::ranges::search(texts, heading).end(); text != texts.end(); ++text) {
            const auto digit = text->find_first_of("0123456789");
            if (digit != std::string::npos) return std::stoi(text->substr(digit));
        }
        throw Playtest::Failure("no number after " + heading.back());
    }
};

TEST(RewardAlgorithm, EachDayAndEachCycleAddOneStep) {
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
    EXPECT_EQ(SavedBalance(), balance + 3 * 60) << "days away don't count";
}

TEST_F(Daily, ItPaysOnceWhateverIsPressedAndWheneverTheGameCloses) {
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
        expected += 30 * ++day;
        EXPECT_EQ(SavedBalance(), expected) << "day " << day;
        options.now += Day;
    }
}

TEST_F(Daily, RemoteRecordsChangeTheCycleButNotToNonsense) {
    Play([](Session& game) {
        const LocalServer server([](const LocalServer::Request&) {
            return LocalServer::Answer{R"({
                "MorvekPackages.Tool.DailyReward.CycleDataServer": [
                    {"baseValue": 400000, "claimMultiplier": -2, "currencyId": 77}],
                "MorvekPackages.Tool.DailyReward.DailyRewardServer": [
                    {"rewardId": 2001, "multiplier": 2.5}, {"rewardId": 5}]})"};
        });
        Settings::Set("remoteSettingsUrl", server.Url("/api/settings?"));
        Arrive(game);
        game.Tap("Daily video");
        game.Wait(5);
        EXPECT_FALSE(game.Sees(Title));
        EXPECT_EQ(Coins(game), 3'000'000);
        EXPECT_FALSE(game.Content().Get<DailyRewards>().cycle->GetDailyReward(2));
    });
}

TEST_F(Daily, AfterAWeekTheBalanceIsWhatWasShownAsEarnedLessWhatWasSpent) {
    int balance = 0;
    for (int day = 1; day <= 8; ++day, options.now += Day) {
        SCOPED_TRACE(day);
        balance = std::stoi(PlayAndReport([=](Session& game) {
            int books = balance;
            Arrive(game);
            EXPECT_EQ(Coins(game), books);

            const auto page = game.Content().Get<Catalogue>().videoPage;
            const std::size_t skinsLeft = page->Uncollected().size();
            if (day != 7) books += NumberAfter(game, {"Day", std::to_string(day)});
            EXPECT_EQ(game.FindButton("Daily video").has_value(), day != 7);
            game.Tap(Claim);
            game.Wait(4);
            if (day == 7) game.Tap("Claim item");
            game.Wait(1);
            EXPECT_EQ(page->Uncollected().size(), skinsLeft - (day == 7));

            // From the day after the offline upgrade is bought.
            EXPECT_EQ(game.Sees("WELCOME BACK!"), day > 4);
            if (day > 4) books += NumberAfter(game, {"While you were away you earned"});
            Bot bot(game);
            bot.Home();
            game.Wait(2);

            if (day >= 2) {
                const std::string upgrade = std::array{"SPEED Up", "ARMS Up", "OFFLINE EARNINGS"}[(day - 2) % 3];
                const std::string label = Await(game, upgrade);
                books -= std::stoi(label.substr(label.rfind(' ')));
                game.Tap(upgrade);
                game.Wait(2);
            }
            if (day <= 2 && bot.Race().won) {
                game.Until(30, "CLAIM x5");
                books += NumberAfter(game, {"+"});
                bot.Home();
            }
            EXPECT_EQ(Coins(game), books);
            return std::to_string(books);
        }));
    }
}

}  // namespace
