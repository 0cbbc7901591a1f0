/*
 * Plays the game against a simulated phone's ads and checks rewarded videos from request to
 * result. Watch tells at once whether a video starts; its outcome arrives later in results, true
 * when it ran to its end and false when it was closed early. Loading goes on in game time, hence
 * the waits between requests.
 */
#include "services/ads/AdmobManager.h"
#include "support/PlayTest.h"

namespace {

using QuenlithTools::WatchRewardedVideo;
using testing::ElementsAre;
using testing::HasSubstr;

class RewardedVideoTest : public PlayTest {
protected:
    static void WaitForTheAds(Session& game) { game.Wait(4); }

    bool Watch() {
        return WatchRewardedVideo(QuenlithTools::AdmobManager::GetInstance(), "video_get_test",
                                  [this](bool earned) { results.push_back(earned); });
    }

    static std::vector<std::string> Entries(Session& game, std::string_view containing) {
        std::vector<std::string> texts;
        // Taking the journal empties it, so a later call sees newer entries only.
        for (const Journal::Entry& entry : game.TakeJournal()) {
            if (entry.kind != Journal::Kind::Log && entry.text.find(containing) != std::string::npos)
                texts.push_back(entry.text);
        }
        return texts;
    }

    std::vector<bool> results;
};

TEST_F(RewardedVideoTest, EachVideoAnswersOnceAndTheNextLoadsByItself) {
    Play([&](Session& game) {
        WaitForTheAds(game);
        ASSERT_TRUE(Watch());
        game.Wait(0.5);
        EXPECT_FALSE(Watch()) << "asking during a video must not lose its result";
        game.Wait(7);

        ASSERT_TRUE(Watch());
        game.Wait(0.5);
        game.Tap("Close ad");
        game.Wait(1);
        EXPECT_THAT(results, ElementsAre(true, false));
    });
}

TEST_F(RewardedVideoTest, WithNoAdTheUnitsAreTriedOnceInTurnHoweverOftenThePlayerPresses) {
    Play([&](Session& game) {
        game.SetAds(LocalPhone::AdSupply::NoFill);
        WaitForTheAds(game);
        // Drops the loads made at the start, which would otherwise be counted with those the
        // presses cause.
        game.TakeJournal();

        EXPECT_FALSE(Watch());
        EXPECT_FALSE(Watch());
        game.Wait(3);
        EXPECT_THAT(Entries(game, "rewarded load ("),
                    ElementsAre(HasSubstr("high"), HasSubstr("mid"), HasSubstr("low")));

        game.SetAds(LocalPhone::AdSupply::Fill);
        // This press finds no video yet but sets off a new load, which the next press can use.
        EXPECT_FALSE(Watch());
        game.Wait(1);
        EXPECT_TRUE(Watch());
    });
}

}  // namespace
