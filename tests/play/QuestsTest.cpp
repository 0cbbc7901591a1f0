/*
 * Plays races and menus to check how quests advance, pay, get replaced and survive a restart. A
 * test sets its starting point either by writing a save with Store before the bot reaches the home
 * screen, or by widening the quest list so that every type is active. Races, claims and skips then
 * change the manager's save, which Progress and Slots read directly. Where a test calls Play
 * twice, the second call opens the game again and shows what had reached the disk.
 */
#include <set>

#include "content/meta/Quests.h"
#include "content/shop/Economy.h"
#include "economy/items/Pack.h"
#include "engine/core/Time.h"
#include "framework/save/BinaryPrefs.h"
#include "interface/rewards/RewardManager.h"
#include "meta/Quests/QuestsManager.h"
#include "meta/Quests/QuestsView.h"
#include "playtest/Strokes.h"
#include "support/OneCourseTest.h"

using MorvekPackages::Tech::BinaryPrefs;
using testing::ElementsAre;
using enum QuestType;
namespace Strokes = Playtest::Strokes;

namespace {

// Must keep step with QuestType. It sets how many quests ActivateEveryType opens, and the test of
// the spent catalogue expects to be offered this many types.
constexpr int TypeCount = 11;

class Quests : public OneCourseTest {
protected:
    // Tests that need the first level call StartAtLevel again before they play.
    Quests() { StartAtLevel(2); }

    static QuestsManager& Manager() { return *QuestsManager::Instance; }
    static QuestsConfig& Config(Session& game) { return *game.Content().Get<QuestCatalogue>().config; }
    // Has to run before the manager loads its save, so tests call it first in Play, ahead of the
    // bot.
    static void Store(const std::string& save) { BinaryPrefs::SetString("MorvekQuestSave", save); }

    /// The catalogue opens with one quest of each type.
    static void ActivateEveryType(Session& game) { Config(game).QuestQuantity = TypeCount; }

    static float Progress(QuestType type) {
        const auto& slots = Manager().CurrentSave().CurrentQuests;
        const auto slot = std::ranges::find(slots, type, [](const QuestState& quest) { return quest.Data->Type; });
        // If no active quest has the type, find gives the end of the list and at throws, where an
        // index in brackets would read past the last slot.
        return slots.at(slot - slots.begin()).Progress;
    }

    // Gives each slot's place in the catalogue, in slot order. When the first of 0, 1, 2 is
    // claimed or skipped, its slot takes the next quest and the result is 3, 1, 2.
    static std::vector<int> Slots() {
        std::vector<int> indices;
        for (const QuestState& slot : Manager().CurrentSave().CurrentQuests) indices.push_back(slot.DataIndex);
        return indices;
    }

    /// A straight stroke that leaves exactly this many points.
    static void DrawPoints(Session& game, int points) {
        // Sixteen points, the most that a test asks for, end at 0.15 + 15 x 0.04 = 0.75 and so
        // stay on the screen.
        std::vector<Vec2> stroke;
        // 4 % of the card is a step of 0.24 units, which the card takes as a point.
        for (int i = 0; i < points; ++i) stroke.emplace_back(0.15f + 0.04f * static_cast<float>(i), 0.5f);
        game.Stroke(stroke);
        game.Wait(0.2);
    }

    static void Open(Session& game) {
        Bot(game).Home();
        game.Tap("Quests");
        game.Wait(0.5);
    }

    /// The balance as the game opens, before anything else can pay.
    static double SavedCoins(Session& game) {
        AwaitHome(game, 30);
        return game.State().coins;
    }
};

TEST_F(Quests, AWinFromTheFrontOnOneStrokeAdvancesItsTypesAndNoOthers) {
    StartAtLevel(1);
    const std::string afterTheWin = PlayAndReport([](Session& game) {
        UseCourse(game, Flats);
        ActivateEveryType(game);
        Bot(game).Start();
        // Taken once the bot has started the race, because the minutes played are compared with
        // this clock to within a second.
        const float began = Time::Now();
        game.Stroke(Strokes::Trace(Strokes::Scythe));
        EXPECT_TRUE(game.WaitFor(40, [&] { return game.State().phase == "won"; }));

        for (const QuestType type : {DrawXTime, WinXTime, EndXTime, DrawOnlyOnceXTime, StayFirstXTime}) {
            EXPECT_EQ(Progress(type), 1) << static_cast<int>(type);
        }
        EXPECT_EQ(Progress(BreakXArms) + Progress(ComeBackXTime), 0);
        EXPECT_NEAR(Progress(PlayXMinutes) * 60, Time::Now() - began, 1);
        EXPECT_GT(Progress(GrabXCoins), 0);
        // The quest must count just what the race itself has credited, not a tally of its own.
        EXPECT_EQ(Progress(GrabXCoins), RewardManager::instance->coinsEarned());
        return Manager().CurrentSave().ToJson();
    });
    Play([&](Session& game) {
        // Widened again before the save is loaded. With the usual three slots a longer list is
        // trimmed, as the test of the old key shows, and the two texts would differ.
        ActivateEveryType(game);
        Bot(game).Home();
        EXPECT_EQ(Manager().CurrentSave().ToJson(), afterTheWin);
    });
}

TEST_F(Quests, StrokesAreSmallOrLongByTheirPointsAndALossOnlyEndsARace) {
    Play([](Session& game) {
        UseCourse(game, Flats);
        ActivateEveryType(game);
        Bot(game).Start();
        // The limits are 9 and 15, and neither counts itself.
        for (const int points : {16, 15, 9, 8, 4}) DrawPoints(game, points);
        EXPECT_EQ(Progress(DrawXTime), 5);
        // Of 16, 15, 9, 8 and 4 points, only 16 is long and only 8 and 4 are small, though all
        // five count as drawn.
        EXPECT_EQ(Progress(DrawXLong), 1);
        EXPECT_EQ(Progress(DrawXSmall), 2);

        ASSERT_TRUE(game.WaitFor(60, [&] { return game.State().phase == "lost"; }));
        EXPECT_EQ(Progress(EndXTime), 1);
        EXPECT_EQ(Progress(WinXTime) + Progress(StayFirstXTime) + Progress(DrawOnlyOnceXTime), 0);
    });
}

TEST_F(Quests, OvertakingAfterFallingBehindIsAComeback) {
    Play([](Session& game) {
        UseCourse(game, R"({"kind": "flat", "length": 30}, {"kind": "flat", "length": 30}, "flat")");
        ActivateEveryType(game);
        Bot(game).Start();
        game.Until(5, "DRAW!");
        // Four points make arms so small that the opponent pulls ahead.
        DrawPoints(game, 4);
        const auto lead = [&] { return game.State().player.value().x - game.State().opponent.value().x; };
        ASSERT_TRUE(game.WaitFor(20, [&] { return lead() < -1; }));
        game.Wait(1.5);
        EXPECT_EQ(Progress(ComeBackXTime), 0);

        game.Stroke(Strokes::Trace(Strokes::Scythe));
        // At half a unit behind, the racer has nearly caught up but not passed, so nothing may
        // count yet. Only the overtaking that follows makes the comeback.
        ASSERT_TRUE(game.WaitFor(30, [&] { return lead() > -0.5f; }));
        EXPECT_EQ(Progress(ComeBackXTime), 0);
        EXPECT_TRUE(game.WaitFor(20, [] { return Progress(ComeBackXTime) == 1; }));
    });
}

TEST_F(Quests, ArmsThatJamInATunnelCountAsBroken) {
    StartAtLevel(1);
    Play([](Session& game) {
        UseCourse(game, R"("flat", "tunnel", "flat")");
        ActivateEveryType(game);
        Bot(game).Start();
        game.Stroke(Strokes::Trace(Strokes::Pole));
        game.Wait(3);
        // The count of tiles is taken while the arms are whole, so that the quest's progress can
        // be matched with a real loss of tiles.
        const int tiles = game.State().player->tiles;
        EXPECT_EQ(Progress(BreakXArms), 0);
        ASSERT_TRUE(game.WaitFor(40, [] { return Progress(BreakXArms) > 0; }));
        game.Wait(0.1);
        EXPECT_LT(game.State().player->tiles, tiles);
    });
}

TEST_F(Quests, AClaimAndTheGlobalQuestPayOnceEvenIfTheGameClosesAtOnce) {
    Play([](Session& game) {
        // One finished quest is stored, with 7 where 5 are needed, and the global count stands at
        // 6 so that this claim brings the bonus within reach. Quests 1 and 2 fill the two empty
        // slots, which leaves 3 as the next to be handed out.
        Store(R"({"CurrentQuests":[{"DataIndex":0,"Progress":7.0}],"GlobalQuestProgress":6,"CurrentQuestIndex":1})");
        Bot(game).Home();
        EXPECT_TRUE(Object::FindFirst<QuestsButton>()->Notification->IsActive());
        Open(game);
        EXPECT_TRUE(game.Sees("Draw 5 pairs of arms"));

        game.Tap("Claim quest");
        EXPECT_FALSE(game.FindButton("Claim quest"));
        // The place is kept because the button may be gone after the first tap. The second tap at
        // the same point must not pay again.
        const Vec2 bonus = game.FindButton("Claim bonus").value().point;
        game.Tap(bonus);
        game.Tap(bonus);
        // The balance on show has not moved when the game closes, yet the next start must find 20
        // for the quest and 200 for the bonus.
        EXPECT_EQ(game.State().coins, 0);
    });
    Play([](Session& game) {
        EXPECT_EQ(SavedCoins(game), 20 + 200);
        EXPECT_THAT(Slots(), ElementsAre(3, 1, 2));
        EXPECT_EQ(Manager().CurrentSave().GlobalQuestProgress, 0);
    });
}

TEST_F(Quests, AClaimIsPaidOnceWhenTheScreenClosesOrTheGameIsPutAside) {
    Play([](Session& game) {
        Store(R"({"CurrentQuests":[{"DataIndex":0,"Progress":5.0},{"DataIndex":1,"Progress":2.0}],)"
              R"("GlobalQuestProgress":0,"CurrentQuestIndex":2})");
        Open(game);
        game.Tap("Claim quest");
        game.Tap("Close quests");
        game.Wait(3);
        // The first quest pays its 20 after the screen has closed.
        EXPECT_EQ(game.State().coins, 20);

        Open(game);
        game.Tap("Claim quest");
        game.SetFocus(false);
        // Putting the game aside pays the second quest at once, 20 + 30 = 50, without waiting for
        // the coins to land. The later checks make sure that they do not pay again on the return.
        EXPECT_EQ(game.State().coins, 50);
        game.SetFocus(true);
        game.Wait(3);
        EXPECT_EQ(game.State().coins, 50);
    });
    Play([](Session& game) { EXPECT_EQ(SavedCoins(game), 50); });
}

TEST_F(Quests, ClaimsAreOnTheDiskWithTheirCoinsBeforeTheCoinsLand) {
    // With another change of the balance, and the next save to the disk, before the claims' coins have landed.
    for (const int given : {0, 60}) {
        SCOPED_TRACE(given);
        // Clears what the pass before has left, so that each total starts from nothing.
        StartAfresh({.level = 2});
        Play([given](Session& game) {
            Store(R"({"CurrentQuests":[{"DataIndex":0,"Progress":7.0}],"GlobalQuestProgress":6,)"
                  R"("CurrentQuestIndex":1})");
            Open(game);
            game.Tap("Claim quest");
            const Vec2 bonus = game.FindButton("Claim bonus").value().point;
            game.Tap(bonus);
            if (given > 0) {
                // Changes the balance while the claims are still unpaid on screen. The forced save
                // then writes it out, and the next start must find 20 + 200 + 60 = 280, with no
                // part lost or doubled.
                game.Content().Get<Economy>().coins->Add(given);
                BinaryPrefs::ForceSave();
            }
            KillAfter(game, 1);
        });
        Play([given](Session& game) {
            EXPECT_EQ(SavedCoins(game), 20 + 200 + given);
            EXPECT_THAT(Slots(), ElementsAre(3, 1, 2));
            EXPECT_EQ(Manager().CurrentSave().GlobalQuestProgress, 0);
        });
    }
}

TEST_F(Quests, OnlyAVideoWatchedToItsEndSkipsAQuest) {
    Play([](Session& game) {
        Open(game);
        game.Tap("Skip quest");
        game.Wait(1);
        // Closing the video after a second gives up the skip. Neither this nor a video that cannot
        // be had may change the slots or the coins.
        game.Tap("Close ad");
        game.Wait(2);
        game.SetAds(LocalPhone::AdSupply::NoFill);
        game.Tap("Skip quest");
        game.Until(1, "The video is loading!");
        game.SetAds(LocalPhone::AdSupply::Fill);
        game.Wait(2);
        EXPECT_THAT(Slots(), ElementsAre(0, 1, 2));
        EXPECT_EQ(game.State().coins, 0);

        // The first press may only start the next load.
        for (int press = 0; press < 2 && Slots()[0] == 0; ++press) {
            game.Tap("Skip quest");
            // Leaves the video time to run to its end, the one case in which the quest is
            // replaced.
            game.Wait(7);
        }
        EXPECT_EQ(game.State().coins, 20);
    });
    Play([](Session& game) {
        EXPECT_EQ(SavedCoins(game), 20);
        EXPECT_THAT(Slots(), ElementsAre(3, 1, 2));
        // A skipped quest counts towards the global quest just as a claimed one does, and pays its
        // 20 coins as well.
        EXPECT_EQ(Manager().CurrentSave().GlobalQuestProgress, 1);
    });
}

TEST_F(Quests, ASaveIsTakenFromItsOldKeyAndTrimmedOrStartedAnew) {
    // Builds a save from catalogue places alone, with no progress. The second argument is the
    // place of the next quest to hand out.
    const auto save = [](std::vector<int> indices, int handedOut) {
        QuestsSave stored{.CurrentQuestIndex = handedOut};
        for (const int index : indices) stored.CurrentQuests.push_back({.DataIndex = index});
        return stored.ToJson();
    };
    // Each case pairs a stored text with the slots it must give. Four quests for three slots lose
    // the first. Places that the catalogue lacks, 999 and -1, are dropped and the gap is filled
    // from the next place, 9. A negative next place or a text cut short starts over at 0, 1, 2.
    const std::pair<std::string, std::vector<int>> cases[]{
        {save({4, 5, 6, 7}, 8), {5, 6, 7}},
        {save({4, 999, -1, 6}, 9), {4, 6, 9}},
        {save({4, 5, 6}, -3), {0, 1, 2}},
        {"{\"CurrentQuests\":[", {0, 1, 2}},
    };
    for (const auto& entry : cases) {
        Play([&](Session& game) {
            BinaryPrefs::SetString("Morvek:Quest_save", entry.first);
            ASSERT_TRUE(game.WaitFor(30, [] { return static_cast<bool>(QuestsManager::Instance); }));
            EXPECT_EQ(Slots(), entry.second) << entry.first;
            // The old key has to go once it is read, or the next start would bring the old quests
            // back over newer progress.
            EXPECT_FALSE(BinaryPrefs::HasKey("Morvek:Quest_save"));
        });
    }
}

TEST_F(Quests, RewardsGrowWithTheOfflineUpgradeAndASpentCatalogueAvoidsActiveTypes) {
    Play([](Session& game) {
        // The next place, 500, lies past the end of the catalogue, so each quest handed out here
        // comes from the rule for a spent one.
        Store(R"({"CurrentQuests":[],"GlobalQuestProgress":0,"CurrentQuestIndex":500})");
        Bot(game).Home();
        std::set<QuestType> offered;
        for (int i = 0; i < 100; ++i) {
            std::set<QuestType> active;
            for (const QuestState& slot : Manager().CurrentSave().CurrentQuests) active.insert(slot.Data->Type);
            // Three different types must be active at every step. The check comes before the
            // merge, which moves elements out of this set.
            EXPECT_EQ(active.size(), 3);
            offered.merge(active);
            Manager().Skip(i % 3);
        }
        EXPECT_EQ(offered.size(), TypeCount);

        const QuestData& quest = *Config(game).Quests[0];
        // Each row holds the upgrade's level, the base reward and the two prices. Quest prices
        // come out in steps of 5 and global ones in steps of 10, so a base of 50 at level 3 gives
        // 65 and 60.
        for (const auto [level, base, forQuest, forGlobal] : {std::array{0, 50, 50, 50},
                                                              {3, 50, 65, 60},
                                                              {4, 150, 210, 210},
                                                              {11, 50, 100, 100},
                                                              {11, 100, 205, 200}}) {
            game.Content().values.offlineLevel->set_value(level);
            quest.Reward->contents[0].amount = Config(game).GlobalQuestReward->contents[0].amount = base;
            EXPECT_EQ(Manager().QuestRealPrice(quest), forQuest);
            EXPECT_EQ(Manager().GlobalQuestRealPrice(), forGlobal);
        }
    });
}

TEST_F(Quests, WithTheFlagOffThereIsNoButton) {
    options.flags["QUESTS"] = false;
    Play([](Session& game) {
        Bot(game).Home();
        // With the flag off the manager itself is missing, not just its button, so code that uses
        // Instance must allow for none.
        EXPECT_FALSE(QuestsManager::Instance);
        EXPECT_FALSE(game.FindButton("Quests"));
    });
}

}  // namespace
