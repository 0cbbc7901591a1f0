#pragma once

#include "content/Kit.h"
#include "content/shop/Economy.h"
#include "support/OneCourseTest.h"

/// Plays on the home screen of a player who has come some way.
class HomeTest : public OneCourseTest {
protected:
    static constexpr int Hour = 3600, Day = 24 * Hour;

    static int Coins(Session& game) { return static_cast<int>(game.State().coins); }
    static void Give(Session& game, int coins) { game.Content().Get<Economy>().coins->Add(coins); }

    /// Runs until the level has loaded and whatever opens over it has settled.
    static void Arrive(Session& game) {
        AwaitHome(game);
        game.Wait(1);
    }
};
