/*
 * Lets the bot play the real game and checks three things about it: that it makes progress, that a
 * seed fixes the race, and that the words it looks for still exist on buttons. Bot drives the
 * session, while game.State() supplies the level, frame and positions that are compared.
 */
#include <fmt/format.h>

#include "content/Kit.h"
#include "engine/storage/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/WaysOn.h"
#include "support/PlayTest.h"

namespace {

using BotTest = PlayTest;

TEST_F(BotTest, ItWinsItsWayThroughTheFirstTenLevels) {
    Play([](Session& game) {
        // Each win makes the opponent faster, so it may need a second try.
        for (int races = 0; game.State().level <= 10; ++races) {
            // Starting from level 1, ten wins are needed, so fourteen races leave room for four
            // losses.
            ASSERT_LT(races, 14);
            Bot(game).Home();
            const int level = game.State().level;
            const Playtest::RaceResult result = Bot(game).Race();
            EXPECT_EQ(game.State().level, result.won ? level + 1 : level);
            EXPECT_LT(result.seconds, 60) << "level " << level;
        }
    });
}

TEST_F(BotTest, TheSameSeedGivesTheSameRace) {
    const auto race = [&](std::uint64_t seed) {
        options.seed = seed;
        StartAfresh({.level = 3});
        return PlayAndReport([](Session& game) {
            Bot(game).Race();
            const Playtest::GameState end = game.State();
            // The a format writes floats in hexadecimal without rounding, so equal strings mean
            // equal positions to the last bit.
            return fmt::format("{} {:a} {:a} {:a} {:a}", end.frame, end.player.value().x, end.player.value().y,
                               end.opponent.value().x, end.opponent.value().y);
        });
    };
    const std::string first = race(7);
    EXPECT_EQ(race(7), first);
    EXPECT_NE(race(8), first);
}

// The game marks most of what leads on; the words are for the rest, and a screen reworded leaves one behind.
TEST_F(BotTest, EveryWordThatItLooksForIsOnAButtonOfTheGame) {
    Play([](Session& game) {
        AwaitHome(game);
        std::string everyButton;
        for (const Ref<Ui::Button>& button : Object::FindAll<Ui::Button>(Search::All)) {
            // The line break keeps a phrase from matching across the end of one text and the start
            // of the next.
            everyButton += '\n' + button->Owner().name;
            for (const Ref<Ui::Text>& text : button->Owner().GetAllInChildren<Ui::Text>(Search::All)) {
                everyButton += '\n' + text->text;
            }
        }
        // Only the buttons' text is lowered, so the words in WaysOn must be in lower case already.
        everyButton = Lowercase(everyButton);
        for (const Playtest::WayOn& way : Playtest::WaysOn) {
            if (!way.words.empty()) {
                EXPECT_THAT(everyButton, testing::HasSubstr(way.words));
            }
        }
    });
}

}  // namespace
