/*
 * Taps through the menus as a player would and checks the buttons, texts and journal entries that
 * result. Several tests call Play more than once: each call is a new session on the same saved
 * state, which shows what a choice leaves behind. Heard and WinBringsRatingPrompt serve the tests
 * that look at links, sounds and the rating prompt. Many checks come in pairs around a wait, one
 * before a change is due and one after, so the lengths of the waits matter.
 */
#include "content/Kit.h"
#include "engine/ui/Canvas.h"
#include "framework/feedback/HapticHelper.h"
#include "interface/feedback/ButtonVibrate.h"
#include "interface/menu/IMenuManager.h"
#include "platform/Settings.h"
#include "services/popups/TipsEff.h"
#include "support/PlayTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double Hour = 3600;

class Menus : public PlayTest {
protected:
    // Takes the whole journal and keeps the texts of one kind, in order. Entries of other kinds go
    // with it, so a second call for another kind would miss them. Tests call TakeJournal on its
    // own first when earlier entries must not count.
    static std::vector<std::string> Heard(Session& game, Journal::Kind kind) {
        std::vector<std::string> texts;
        for (const Journal::Entry& entry : game.TakeJournal()) {
            if (entry.kind == kind) texts.push_back(entry.text);
        }
        return texts;
    }

    /// Wins the next level, and tells whether the success panel came with the rating prompt.
    static bool WinBringsRatingPrompt(Session& game) {
        Bot bot(game);
        // A race can be lost, so it is run again until one is won. The function returns with the
        // success panel still open, which lets the caller tap the prompt; the next call goes home
        // first.
        do {
            bot.Home();
        } while (!bot.Race().won);
        // Waiting for the panel's title keeps a false result from meaning that the panel hadn't
        // come up yet.
        game.Until(40, "COMPLETED!");
        return game.Sees("RATE US");
    }
};

TEST_F(Menus, TheNoticeReturnsUntilItIsAccepted) {
    Play([](Session& game) {
        Await(game, "ACCEPT", 30);
        game.Tap("Terms");
        game.Until(0.5, "not available");
        ::Settings::Set("documentHost", "https://example.org");
        game.Wait(1);
        EXPECT_FALSE(game.FindButton("START"));

        game.Tap("Terms");
        game.Tap("Privacy Policy");
        // Exactly two links, though Terms was tapped three times in all but once before a host was
        // set: that first tap showed a message and opened nothing.
        EXPECT_THAT(Heard(game, Journal::Kind::Link),
                    ElementsAre("https://example.org/protocol/tos.txt", "https://example.org/protocol/privacy.txt"));
        // Leaves without accepting, so the next session must show the notice again. The third
        // session, after an acceptance, must not.
        game.Tap("Exit");
        EXPECT_TRUE(game.HasQuit());
    });
    Play([](Session& game) {
        Await(game, "ACCEPT", 30);
        game.Tap("ACCEPT");
        EXPECT_FALSE(game.Sees("ACCEPT"));
    });
    Play([](Session& game) {
        EXPECT_FALSE(game.WaitFor(8, [&] { return game.Sees("ACCEPT"); }));
        EXPECT_EQ(game.State().phase, "home");
    });
}

TEST_F(Menus, TheRatingPromptFollowsLevelTwoAndThenWaitsFortyEightHours) {
    Play([](Session& game) {
        // The first win is on level 1 and brings no prompt; the second, on level 2, does.
        EXPECT_FALSE(WinBringsRatingPrompt(game));
        ASSERT_TRUE(WinBringsRatingPrompt(game));
        game.Wait(2);
        // The prompt can't be closed right away: the button is still missing after 2 and must be
        // there by 3.1.
        EXPECT_FALSE(game.FindButton("Close"));
        game.Wait(1.1);
        game.Tap("Close");

        // Half an hour short of the 48, and the race in between adds too little to make it up. The
        // next half hour completes them.
        game.MoveClock(47.5 * Hour);
        EXPECT_FALSE(WinBringsRatingPrompt(game));
        game.MoveClock(0.5 * Hour);
        ASSERT_TRUE(WinBringsRatingPrompt(game));

        game.TakeJournal();
        game.Tap("Star 5");
        EXPECT_THAT(Heard(game, Journal::Kind::Link), ElementsAre("market://details?id=tarn.hollow"));
        // Once a rating is given, even twice the usual wait brings no new prompt.
        game.MoveClock(100 * Hour);
        EXPECT_FALSE(WinBringsRatingPrompt(game));
    });
}

TEST_F(Menus, ALossOpensTheGameOverPanelAndRetryPlaysTheSameLevel) {
    Play([](Session& game) {
        Bot bot(game);
        // A win first puts the game on level 2. Ending there after RETRY shows that the loss
        // neither moved on nor went back to the first level.
        ASSERT_TRUE(bot.Race().won);
        bot.Home();
        bot.Start();
        // A short, nearly flat stroke, drawn so that the player loses the race.
        game.Stroke({{0.45f, 0.5f}, {0.5f, 0.5f}, {0.52f, 0.5f}, {0.55f, 0.5f}});
        game.Until(120, "YOU LOST!");
        game.Wait(1);
        EXPECT_FALSE(game.FindButton("Back"));

        game.Tap("RETRY");
        Await(game, "Settings", 30);
        EXPECT_FALSE(game.Sees("YOU LOST!"));
        EXPECT_EQ(game.State().level, 2);
    });
}

TEST_F(Menus, TheBackButtonRestartsTheLevelButNotAtOnce) {
    Play([](Session& game) {
        Bot(game).Start();
        game.Stroke({{0.2f, 0.5f}, {0.4f, 0.7f}, {0.6f, 0.7f}, {0.8f, 0.5f}});
        // Right after the stroke neither button may be there. Back comes later in the race, hence
        // the long wait for it.
        EXPECT_FALSE(game.FindButton("Back"));
        EXPECT_FALSE(game.FindButton("Settings"));
        Await(game, "Back", 30);
        game.Tap("Back");

        Await(game, "START", 30);
        EXPECT_EQ(game.State().level, 1);
        // The restarted level must still be playable to a win, not just show its start button.
        EXPECT_TRUE(Bot(game).Race().won);
    });
}

TEST_F(Menus, TheQuitPromptHoldsTheRaceStillWhateverIsTouched) {
    Play([](Session& game) {
        const std::vector<Vec2> arc{{0.2f, 0.3f}, {0.4f, 0.5f}, {0.6f, 0.5f}, {0.8f, 0.3f}};
        Bot(game).Start();
        game.Stroke(arc);
        game.Wait(6);
        game.Back();
        game.Wait(0.1);

        // A copy, because the state is read afresh after the wait and has to be compared with this
        // moment.
        const Playtest::RacerState before = *game.State().player;
        // A stroke that would count in a running race. Under the prompt it must lay no tiles, and
        // the racer's x must stay exactly the same.
        game.Stroke({{0.4f, 0.1f}, {0.45f, 0.2f}, {0.5f, 0.2f}, {0.6f, 0.1f}});
        game.Wait(1);
        EXPECT_EQ(game.State().player->x, before.x);
        EXPECT_EQ(game.State().player->tiles, before.tiles);

        game.Tap("STAY");
        game.Wait(1);
        EXPECT_GT(game.State().player->x, before.x);
        game.Back();
        game.Tap("QUIT");
        EXPECT_TRUE(game.HasQuit());
    });
}

TEST_F(Menus, TheBackKeyLeavesTheScreenInFrontOrFoldsTheGearBeforeItAsksToQuit) {
    Play([](Session& game) {
        Bot bot(game);
        bot.Race();
        bot.Home();
        // For each screen, Back must close it, bring up no quit prompt and leave the button that
        // opened it within reach.
        for (const auto& [open, close] : {std::pair{"Shop", "Close shop"}, std::pair{"Quests", "Close quests"}}) {
            game.Tap(open);
            game.Wait(1);
            ASSERT_TRUE(game.FindButton(close)) << open;
            game.Back();
            game.Wait(1);
            EXPECT_FALSE(game.FindButton(close)) << open;
            EXPECT_FALSE(game.Sees("QUIT?")) << open;
            EXPECT_TRUE(game.FindButton(open)) << open;
        }

        game.Tap("Settings");
        game.Wait(0.5);
        ASSERT_TRUE(game.FindButton("Sound"));
        game.Back();
        game.Wait(0.5);
        EXPECT_FALSE(game.FindButton("Sound"));
        EXPECT_FALSE(game.Sees("QUIT?"));

        // Nothing is open any more, so this press asks to quit. The next one puts the prompt away
        // again instead of quitting.
        game.Back();
        game.Until(1, "QUIT?");
        game.Back();
        game.Wait(0.5);
        EXPECT_FALSE(game.Sees("QUIT?"));
        EXPECT_TRUE(game.FindButton("Start"));
    });
}

TEST_F(Menus, TheGearFoldsOutSwitchesThatWork) {
    Play([](Session& game) {
        Bot(game).Home();
        EXPECT_FALSE(game.FindButton("Sound"));
        game.Tap("Settings");
        game.Wait(0.5);
        game.Tap("Sound");
        game.Tap("Vibration");

        // Clears the sounds of the taps so far. The tap on Settings that follows comes with sound
        // switched off and must leave none.
        game.TakeJournal();
        game.Tap("Settings");
        game.Wait(0.5);
        EXPECT_FALSE(game.FindButton("Sound"));
        EXPECT_THAT(Heard(game, Journal::Kind::Sound), IsEmpty());
        EXPECT_FALSE(game.Content().values.vibrationEnabled->value());

        // Quality is a toggle, on and then off again. The gear is opened anew on each pass, since
        // it doesn't stay folded out after the switch.
        for (const bool lighter : {true, false}) {
            game.Tap("Settings");
            game.Wait(0.5);
            game.Tap("Quality");
            game.Wait(2);
            EXPECT_EQ(game.Content().values.isOldDevice->value, lighter);
        }
    });
}

TEST_F(Menus, TheVibrationSwitchShowsWhatIsInForceAfterTheLighterModeTurnsItOff) {
    // The stored value, the helper's own flag and the icon on the button must agree; checking one
    // would let the others drift.
    const auto expectShown = [](Session& game, bool on) {
        EXPECT_EQ(game.Content().values.vibrationEnabled->value(), on);
        EXPECT_EQ(HapticHelper::vibrationEnabled, on);
        EXPECT_EQ(Object::FindFirst<ButtonVibrate>()->vibrateLeft->IsActiveSelf(), on);
    };
    Play([&](Session& game) {
        Bot(game).Home();
        game.Tap("Settings");
        game.Wait(0.5);
        game.Tap("Quality");
        game.Wait(3);
        EXPECT_TRUE(game.Content().values.isOldDevice->value);
        // The lighter mode leaves vibration on for the session in which it is chosen. It is off in
        // the next one, and the switch must show that too.
        expectShown(game, true);
    });
    Play([&](Session& game) {
        Bot(game).Home();
        expectShown(game, false);
    });
}

TEST_F(Menus, WinnerOutlastsTheEndOfTheLevel) {
    Play([](Session& game) {
        ASSERT_TRUE(Bot(game).Race().won);
        game.Wait(0.9);
        EXPECT_TRUE(game.Sees("WINNER!"));
        game.Wait(1.3);
        EXPECT_FALSE(game.Sees("WINNER!"));
    });
}

TEST_F(Menus, ATextWithBracesIsShownAsItStands) {
    Play([](Session& game) {
        Bot(game).Home();
        // Holds a placeholder, a printf mark and a lone brace, each of which would be changed or
        // refused if the text were taken as a format.
        IMenuManager::DOCongrats("{0} %s {");
        game.Step();
        EXPECT_THAT(game.State().texts, Contains("{0} %s {"));
    });
}

TEST_F(Menus, PointsFloatUpAddUpAndSetTheBestScore) {
    Play([](Session& game) {
        Bot(game).Home();
        const Kit& kit = game.Content();
        // Puts the floating text at the canvas's own position before any points are added.
        kit.values.textScorePosition->value = IMenuManager::CANVAS()->Owner().Position();
        // The second text is the first one again, which has faded out.
        for (const int points : {7, 5}) {
            kit.channels.addPoint->Raise(points);
            game.Step();
            EXPECT_THAT(game.State().texts, Contains("+" + std::to_string(points)));
            game.Wait(1);
        }
        // The points add up, 7 + 5 = 12. Game over sets the last score back to 0 but keeps 12 as
        // the best, which the next session reads.
        EXPECT_EQ(IMenuManager::GetLastScore(), 12);
        IMenuManager::OnGameOver(1);
        EXPECT_EQ(IMenuManager::GetLastScore(), 0);
    });
    Play([](Session& game) {
        Bot(game).Home();
        EXPECT_EQ(IMenuManager::GetBestScore(), 12);
    });
}

TEST_F(Menus, ASecondTipIsDroppedWhileTheFirstIsUp) {
    Play([](Session& game) {
        Bot(game).Home();
        TipsEff::Instance()->ShowTipsPanel("first {0}");
        game.Wait(1);
        // Comes while the first tip is up, so it is dropped and not queued. Nor does it give the
        // first more time: that one is gone 0.6 later, and a third tip then shows as usual.
        TipsEff::Instance()->ShowTipsPanel("second");
        EXPECT_TRUE(game.Sees("first {0}"));
        game.Wait(0.6);
        EXPECT_FALSE(game.Sees("first") || game.Sees("second"));
        TipsEff::Instance()->ShowTipsPanel("third");
        game.Until(0.5, "third");
    });
}

}  // namespace
