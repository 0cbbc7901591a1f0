#include <map>

#include "support/PlayTest.h"

namespace {

using LongRun = PlayTest;

TEST_F(LongRun, TwelveLevelsInOneRunLeaveNothingBehind) {
    Play([](Session& game) {
        Bot bot(game);
        bot.Home();
        for (int races = 0; game.State().level <= 12; ++races) {
            ASSERT_LT(races, 24) << "stuck on level " << game.State().level;
            bot.Race();
            bot.Home();
        }
    });
}

}  // namespace
