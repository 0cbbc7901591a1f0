#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "support/PlayTest.h"
#include "support/Shell.h"

namespace {

using testing::HasSubstr;

class SharedFolder : public PlayTest {
protected:
    /// The sentence that a second copy gives while this process holds the data folder.
    std::string InUse() const {
        return fmt::format("{} is in use by another copy of the game (process {})", options.dataFolder.string(),
                           getpid());
    }

    /// The level and the coins that the player sees at home.
    static std::string Belongings(Session& game) {
        return fmt::format("{} {}", game.State().level, game.State().coins);
    }
};

TEST_F(SharedFolder, ASecondCopyOfTheGameOrOfTheDriverChangesNothingThereAndNamesTheFirst) {
    StartAfresh({.level = 3});
    const std::string earned = PlayAndReport([&](Session& game) {
        Bot(game).Home();
        Files::Flush();
        const auto before = Contents(options.dataFolder);
        // Started by a player who clicks twice, and by a test run that was given the same folder.
        for (const std::string program : {"tarnhollow", "printf 'home\\nwait 1\\n' | playtest"}) {
            const ShellResult second = RunShell(fmt::format("{} --data '{}'", program, options.dataFolder.string()));
            EXPECT_EQ(second.status, 1) << program;
            EXPECT_THAT(second.err, HasSubstr(InUse())) << program;
            EXPECT_EQ(second.out, "") << program;
        }
        EXPECT_EQ(Contents(options.dataFolder), before);

        for (int level = 0; level < 2; ++level) {
            Bot(game).Race();
            Bot(game).Home();
        }
        return Belongings(game);
    });
    ASSERT_NE(earned, "");
    EXPECT_EQ(PlayAndReport([](Session& game) {
                  AwaitHome(game);
                  return Belongings(game);
              }),
              earned);
}

TEST_F(SharedFolder, WithADisplayTheSecondCopyOfTheGameSaysWhyInABoxAndEndsWithStatusOneOnceItIsClosed) {
    if (RunShell("for tool in xvfb-run xwininfo xdotool; do command -v $tool || exit 1; done").status != 0)
        GTEST_SKIP() << "a virtual display needs xvfb-run, xwininfo and xdotool";
    // The box is found by its title, and closed as a player would: the pointer on it, and Return. The time-out only
    // keeps a box that nobody can find from holding up the suite.
    constexpr std::string_view Closing = R"(
        timeout 20 tarnhollow --data "$1" & game=$!
        for try in $(seq 100); do xwininfo -name Tarnhollow >/dev/null 2>&1 && break; sleep 0.1; done
        at() { xwininfo -name Tarnhollow | sed -n "s/^ *$1: *//p"; }
        x=$(at "Absolute upper-left X"); y=$(at "Absolute upper-left Y"); w=$(at Width); h=$(at Height)
        echo "a window of $w by $h"
        xdotool mousemove $((x + w / 2)) $((y + h / 2)) sleep 0.5 key Return
        wait $game
        echo "status $?"
)";
    Play([&](Session& game) {
        Bot(game).Home();
        const ShellResult second =
            RunShell("cat > box.sh <<'END'" + std::string(Closing) +
                     "END\nxvfb-run -a -s '-screen 0 1280x1024x24' sh box.sh '" + options.dataFolder.string() + "'");
        EXPECT_THAT(second.err, HasSubstr(InUse()));
        int width = 0, height = 0;
        EXPECT_EQ(std::sscanf(second.out.c_str(), "a window of %d by %d", &width, &height), 2) << second.out;
        EXPECT_GT(width, height) << "that is the game's own window, and not a box";
        EXPECT_THAT(second.out, HasSubstr("status 1\n"));
    });
}

}  // namespace
