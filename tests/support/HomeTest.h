#pragma once

#include "content/Kit.h"
#include "content/shop/Economy.h"
#include "engine/storage/Preferences.h"
#include "support/OneCourse.h"

/// Plays on the home screen of a player who has come some way.
class HomeTest : public OneCourseTest {
protected:
    static constexpr int Hour = 3600, Day = 24 * Hour;

    static int Coins(Session& game) { return static_cast<int>(game.State().coins); }
    static void Give(Session& game, int coins) { game.Content().Get<Economy>().coins->Add(coins); }

    /// Before the first frame. `name` is "CurrentLevel", "SpeedLevel" and so on.
    static void SaveLevel(const std::string& name, int level) {
        Preferences::SetInt("GlobalPlayerPrefsInt_" + name, level);
    }

    /// Runs until the button can be reached, and gives its label.
    static std::string Await(Session& game, const std::string& button) {
        if (!game.WaitFor(20, [&] { return game.FindButton(button).has_value(); })) {
            throw Playtest::Failure("no button " + button);
        }
        return game.FindButton(button)->label;
    }

    /// Runs until the level has loaded and whatever opens over it has settled.
    static void Arrive(Session& game) {
        ASSERT_TRUE(game.WaitFor(20, [&] { return Playtest::ReadPhase(game.Content()) == "home"; }));
        game.Wait(1);
    }
};
