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
            EXPECT_THAT(second.err, HasSubstr(fmt::format("{} is in use by another copy of the game (process {})",
                                                          options.dataFolder.string(), getpid())))
                << program;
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

}  // namespace
