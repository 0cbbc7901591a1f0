#include <chrono>
#include <csignal>
#include <filesystem>

#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/storage/Files.h"
#include "engine/storage/Strings.h"
#include "support/PlayTest.h"
#include "support/StorageFaults.h"

namespace {

using Clock = std::chrono::steady_clock;

class Saving : public PlayTest {
protected:
    /// Wins or loses a race and gets home, and tells the level and the coins that the player then sees.
    static std::string PlayALevel(Session& game) {
        Bot(game).Home();
        Bot(game).Race();
        Bot(game).Home();
        const Playtest::GameState state = game.State();
        return fmt::format("{} {}", state.level, state.coins);
    }

    /// The level and the coins that the next start finds. Whatever it says of the files in its way, it said before.
    std::string Found() {
        expectedErrors = AnyErrors;
        return PlayAndReport([](Session& game) {
            AwaitHome(game);
            const Playtest::GameState state = game.State();
            return fmt::format("{} {}", state.level, state.coins);
        });
    }
};

TEST_F(Saving, AFolderInPlaceOfASaveFileIsNamedOnceAndHoldsBackNeitherTheLevelNorTheCoins) {
    for (const char* blocked : {"TimeManager_LastDay.morveksave", "MorvekQuestSave.morveksave"}) {
        SCOPED_TRACE(blocked);
        StartAfresh({.level = 3});
        std::filesystem::create_directory(options.dataFolder / blocked);
        // The file is named once in each run, however many times it saves.
        expectedErrors = 1;
        const std::string played = PlayAndReport([](Session& game) {
            PlayALevel(game);
            return PlayALevel(game);
        });
        ASSERT_NE(played, "");
        EXPECT_EQ(Found(), played);
    }
}

TEST_F(Saving, AReplayThatFailsCostsNeitherTheKilledLevelNorTheNextOne) {
    StartAfresh({.level = 3});
    const pid_t killed = fork();
    if (killed == 0) {
        Session game(options);
        Bot(game).Home();
        StorageFaults::KillAfter("rename saves.PID.journal.PID.tmp saves.PID.journal");
        PlayALevel(game);
        std::_Exit(1);
    }
    int status = 0;
    waitpid(killed, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "no save was cut short";

    // What the killed level's journal commits, as a start whose renames succeed finds it.
    const Playtest::TemporaryFolder elsewhere;
    std::filesystem::copy(options.dataFolder, elsewhere.Path());
    const Files::Path folder = std::exchange(options.dataFolder, elsewhere.Path());
    const std::string killedLevel = Found();
    options.dataFolder = folder;
    ASSERT_NE(killedLevel, "3 0") << "the save cut short was not the level's";

    beforeStart = [] { StorageFaults::FailFirst("rename", EIO); };
    const std::string next = PlayAndReport([&](Session& game) {
        AwaitHome(game);
        EXPECT_EQ(fmt::format("{} {}", game.State().level, game.State().coins), killedLevel);
        return PlayALevel(game);
    });
    beforeStart = nullptr;
    EXPECT_EQ(Found(), next);
}

TEST_F(Saving, AThreadThatCannotStartCostsNeitherTheHomeScreenNorTheLevelNorTheQuit) {
    for (int failing = 1; failing <= 8; ++failing) {
        SCOPED_TRACE(fmt::format("thread start {} fails", failing));
        StartAfresh({.level = 3});
        beforeStart = [failing] { StorageFaults::FailThreadStart(failing); };
        const std::string report = PlayAndReport([](Session& game) {
            AwaitHome(game);
            const std::string seen = PlayALevel(game);
            return fmt::format("{} {}", seen, Clock::now().time_since_epoch().count());
        });
        const auto quitting = std::chrono::duration_cast<std::chrono::duration<double>>(
            Clock::now().time_since_epoch() -
            Clock::duration(ParseNumber<Clock::rep>(report.substr(report.rfind(' ') + 1)).value_or(0)));
        EXPECT_LT(quitting.count(), 5) << "seconds to quit";
        beforeStart = nullptr;
        EXPECT_EQ(Found(), report.substr(0, report.rfind(' ')));
    }
}

}  // namespace
