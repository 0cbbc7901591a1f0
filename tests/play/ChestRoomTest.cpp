/*
 * Visits the chest room, opens chests with keys or videos, and compares the prizes announced with
 * what the player ends up owning. EnterFromHome opens the room, OpenChests and WatchVideo act in
 * it, and a Haul listens to the room's itemCollected event meanwhile. A Haul counts from its
 * creation, so it has to be made after the room exists and before the first chest is tapped. The
 * last tests close the game in mid-opening and start it again to see what was saved.
 */
#include <set>

#include "content/Kit.h"
#include "content/shop/Catalogue.h"
#include "economy/items/ItemManager.h"
#include "economy/items/SkinManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "framework/flow/SceneNames.h"
#include "meta/ChestRoom/ChestRoom.h"
#include "meta/RewardModules/RVWrapper.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "race/keys/KeyCollectable.h"
#include "support/PlayTest.h"

using namespace MorvekPackages::Tech::ChestRoom;
using MorvekPackages::Tech::Items::SkinManager;
using testing::ElementsAre;

namespace {

using Playtest::Session;

constexpr std::string_view ClosedChest = "Treasure chest";

/// What the room has announced since this was made.
struct Haul {
    std::vector<int> packs;
    int coins = 0, skins = 0;

    // The handler keeps a pointer to this Haul, so the Haul must stay where it is and outlive the
    // announcements. The room must already exist, as it is used without a check.
    Haul() {
        const Ref<ChestRoom> room = Object::FindFirst<ChestRoom>(Search::All);
        room->itemCollected.Subscribe([this](int item, int pack, const std::string&, int amount, const std::string&) {
            packs.push_back(pack);
            (item == 1 ? coins : skins) += amount;
        });
    }
};

int SkinsOwned(Session& game) {
    const auto& skins = game.Content().Get<Catalogue>().chestPage->skins;
    return static_cast<int>(std::ranges::count_if(skins, [](const auto& skin) { return skin->isCollected; }));
}

// Calls the button's method directly, so a test can enter the room without first winning three
// keys in races.
void EnterFromHome(Session& game) {
    Playtest::Bot(game).Home();
    game.Wait(1.5);
    Demo_ChestRoomButton().ShowChestRoom();
    game.Wait(0.6);
}

// Taps count times, whether or not a chest opens, so a call without keys left is allowed. A tap
// that brings up the new item screen needs that screen claimed before the next chest can be
// reached.
void OpenChests(Session& game, int count) {
    for (int i = 0; i < count; ++i) {
        game.Tap(ClosedChest);
        game.Wait(1.2);
        if (!game.Sees("NEW ITEM!")) continue;
        game.Wait(1);
        game.Tap("Claim item");
    }
    game.Wait(0.5);
}

void WatchVideo(Session& game) {
    game.Tap("+3 KEYS");
    game.Wait(3.5);
    // The close button is looked for first, since tapping one that is not there would not do.
    if (game.FindButton("Close ad")) game.Tap("Close ad");
    game.Wait(1);
}

using ChestRoomVisit = PlayTest;

TEST_F(ChestRoomVisit, KeysComeFromTheThirdLevelOnAndThreeOpenTheRoomAfterTheClaim) {
    StartAtLevel(2);
    Play([](Session& game) {
        Bot bot(game);
        std::vector<int> levelsWithKey;
        // A key is kept when its race is lost, and the retry has none.
        for (int races = 0;; ++races) {
            ASSERT_LT(races, 15);
            bot.Home();
            const int level = game.State().level;
            // Noted before the race, because the key may be picked up during it.
            if (Object::FindFirst<KeyCollectable>()) levelsWithKey.push_back(level);
            const bool won = bot.Race().won;
            ASSERT_EQ(ChestRoomKeysManager::Instance()->CurrentKeys(), std::ssize(levelsWithKey)) << level;
            // Holding the third key is not enough: if its race was lost, the bot races on until
            // one is won.
            if (won && levelsWithKey.size() == 3) break;
        }
        EXPECT_THAT(levelsWithKey, ElementsAre(3, 6, 8)) << "the bonus level, 5, has none";

        // The claim comes first: the room must stay hidden until the claim screen's own button has
        // been tapped.
        Await(game, "No thanks", 40);
        EXPECT_FALSE(game.Sees("BEST PRIZE"));
        game.Tap("No thanks");
        game.Until(10, "BEST PRIZE");
        game.Wait(3);
        EXPECT_EQ(game.State().phase, "won");
        // The stored total is already back at zero while the room is open, so these keys cannot
        // count towards another visit.
        EXPECT_EQ(Preferences::GetInt(ChestRoomKeysManager::TOTAL_COLLECTED_KEY), 0);

        // The bot leaves at once, so the last chest's coins are paid across the reload.
        const double before = game.State().coins;
        const Haul haul;
        bot.Home();
        game.Wait(2);
        EXPECT_EQ(haul.packs.size(), 3U);
        EXPECT_EQ(game.State().coins, before + haul.coins);
        // The last race won was on level 8, so the visit must leave the player on level 9, having
        // moved on just once.
        EXPECT_EQ(game.State().level, 9);
    });
}

TEST_F(ChestRoomVisit, TwoVideosOpenAllNineChestsWithNoPrizeTwice) {
    Play([](Session& game) {
        for (int visit = 1; visit <= 2; ++visit) {
            EnterFromHome(game);
            const double before = game.State().coins;
            const Haul haul;
            OpenChests(game, 3);
            if (visit == 2) {
                EXPECT_EQ(haul.skins, 0) << "a second skin takes a video";
            }
            // The three keys are spent, so this tap must leave the haul at three packs.
            OpenChests(game, 1);
            EXPECT_EQ(haul.packs.size(), 3U) << "a chest opened without a key";

            WatchVideo(game);
            // Three chests from keys and three from each of the two videos make nine, which
            // empties the room.
            OpenChests(game, 3);
            WatchVideo(game);
            OpenChests(game, 3);
            EXPECT_FALSE(game.FindButton("+3 KEYS"));
            game.Tap("CONTINUE");
            game.Wait(3);

            EXPECT_EQ(haul.packs.size(), 9U);
            // A set drops repeats, so nine entries out of nine packs mean that no prize came
            // twice.
            EXPECT_EQ(std::set(haul.packs.begin(), haul.packs.end()).size(), 9U);
            EXPECT_EQ(game.State().coins, before + haul.coins);
            // Each full visit yields exactly one new skin: one is owned after the first and two
            // after the second.
            EXPECT_EQ(SkinsOwned(game), visit);
            // Drops the handler before this visit's Haul goes out of scope. Otherwise the next
            // visit would call into a dead object.
            Object::FindFirst<ChestRoom>(Search::All)->itemCollected.UnsubscribeAll();
        }
    });
}

TEST_F(ChestRoomVisit, TheLastChestSkinTakesTwoVideos) {
    Play([](Session& game) {
        EnterFromHome(game);
        const auto& skins = game.Content().Get<Catalogue>().chestPage->skins;
        // Collects every skin but the last. Writing i + 1 < size also copes with an empty list,
        // where size - 1 would wrap round to a huge number.
        for (std::size_t i = 0; i + 1 < skins.size(); ++i) SkinManager::Instance()->CollectSkin(skins[i]);
        const Haul haul;
        OpenChests(game, 3);
        WatchVideo(game);
        OpenChests(game, 3);
        // Six chests have been opened by now, after one video. The remaining skin may turn up only
        // among the last three, after the second.
        EXPECT_EQ(haul.skins, 0);
        WatchVideo(game);
        OpenChests(game, 3);
        EXPECT_EQ(haul.skins, 1) << "nine chests hold nine different prizes";
        EXPECT_EQ(SkinsOwned(game), std::ssize(skins));
    });
}

TEST_F(ChestRoomVisit, ASecondTapWhileAChestOpensSpendsNoKey) {
    Play([](Session& game) {
        EnterFromHome(game);
        const Haul haul;
        // Four taps with no wait between them must open one chest. The two chests opened
        // afterwards show that the extra taps used up no key.
        for (int i = 0; i < 4; ++i) game.Tap(ClosedChest);
        game.Wait(1.2);
        if (game.Sees("NEW ITEM!")) {
            game.Wait(1);
            game.Tap("Claim item");
        }
        EXPECT_EQ(haul.packs.size(), 1U);
        OpenChests(game, 2);
        EXPECT_EQ(haul.packs.size(), 3U);
    });
}

TEST_F(ChestRoomVisit, WithNoAdOrOneCutShortThePlayerGetsNoKeysAndCanStillLeave) {
    Play([](Session& game) {
        EnterFromHome(game);
        OpenChests(game, 3);
        game.Tap("+3 KEYS");
        game.Wait(0.5);
        // The supply is cut while the first video is still showing, so that one can be closed
        // early and the next request finds none.
        game.SetAds(LocalPhone::AdSupply::NoFill);
        game.Tap("Close ad");
        game.Wait(1);

        game.Tap("+3 KEYS");
        game.Until(1, "The video is loading!");
        game.Tap("No thanks");
        game.Wait(3);
        EXPECT_FALSE(game.Sees("BEST PRIZE"));
        EXPECT_TRUE(game.FindButton("START"));
    });
}

TEST_F(ChestRoomVisit, AChestWhosePackIsEmptyPaysNothingAndTheVisitGoesOn) {
    // One error is expected for each of the three chests opened on an empty pack.
    expectedErrors = 3;
    Play([](Session& game) {
        EnterFromHome(game);
        const Ref<RewardPickerData> data = Object::FindFirst<ChestRoom>()->data;
        // Without a best prize, the chests draw on the candidates below, whose packs are emptied
        // in the loop.
        data->bestRewardCandidate.id = NoId;
        for (const Candidate& prize : data->rewardCandidates) {
            MorvekPackages::Tech::Items::ItemManager::Instance()->GetPack(prize.id)->contents.clear();
        }
        OpenChests(game, 3);
        game.Tap("No thanks");
        // Quits before the check, so coins paid out on closing would show up in it too.
        game.Quit();
        EXPECT_EQ(game.State().coins, 0);
    });
}

/// The game is closed this many seconds after a chest was tapped.
class ClosingOnAChest : public PlayTest, public testing::WithParamInterface<double> {};

TEST_P(ClosingOnAChest, PaysItsPrizeExactlyOnce) {
    // The first session reports what the room announced and the second what the saved profile
    // holds. Comparing the two texts catches a prize that was lost as well as one paid twice.
    const std::string won = PlayAndReport([](Session& game) {
        EnterFromHome(game);
        const Haul haul;
        game.Tap(ClosedChest);
        game.Wait(GetParam());
        game.Quit();
        EXPECT_EQ(haul.packs.size(), 1U);
        return fmt::format("{} coins, {} skins", haul.coins, haul.skins);
    });
    Play([&won](Session& game) {
        // Before the home screen, where the daily reward would add to the purse.
        ASSERT_TRUE(game.WaitFor(30, [&] { return game.State().scene == Scenes::IndexOf(SceneNames::Race); }));
        EXPECT_EQ(fmt::format("{} coins, {} skins", game.State().coins, SkinsOwned(game)), won);
    });
}

// Seconds from the tap to the closing. At 0.0 the game quits with no wait at all, and the pack
// must have been announced even then.
INSTANTIATE_TEST_SUITE_P(LidCoverFlightAndAfter, ClosingOnAChest, testing::Values(0.0, 0.7, 1.5, 4.0));

}  // namespace
