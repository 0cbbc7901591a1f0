#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/Kit.h"
#include "content/shop/Economy.h"
#include "engine/storage/Files.h"
#include "engine/storage/Strings.h"
#include "meta/Quests/QuestsManager.h"
#include "support/OrdinaryUser.h"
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

/// The bytes of a file as they are on the disk, whatever the game makes of them.
std::string OnTheDisk(const Files::Path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// What the player holds: the level, the coins, and the quests that can be claimed.
struct Holdings {
    int level = 0;
    double coins = 0;
    long claimable = 0;

    static Holdings Of(Playtest::Session& game) {
        const Playtest::GameState state = game.State();
        const std::vector<QuestState>& quests = QuestsManager::Instance->CurrentSave().CurrentQuests;
        return {state.level, state.coins, std::ranges::count_if(quests, &QuestState::IsCompleted)};
    }
    std::string ToText() const { return fmt::format("{} {} {}", level, coins, claimable); }
    static Holdings FromText(const std::string& text) {
        Holdings read;
        std::istringstream(text) >> read.level >> read.coins >> read.claimable;
        return read;
    }
    bool AtLeast(const Holdings& other) const {
        return level >= other.level && coins >= other.coins && claimable >= other.claimable;
    }
};

/// A file of the player's that the start can't read, and how: a read of it fails once, every read fails, or its mode
/// lets the player write it but not read it.
struct Unreadable {
    const char* file;
    enum Fault { Once, Always, ByItsMode } fault;
};

class UnreadableFile : public Saving, public testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableFile, IsNeitherTakenForMissingNorReplacedAndTheDiskKeepsAtLeastWhatItHad) {
    const auto [name, fault] = GetParam();
    StartAfresh({.level = 9});
    Play([](Session& game) {
        Bot(game).Home();
        game.Content().Get<Economy>().coins->Add(5000);
        // Which leaves a quest or two to claim.
        Bot(game).Race();
        Bot(game).Home();
    });
    const std::string before = PlayAndReport([](Session& game) {
        AwaitHome(game);
        return Holdings::Of(game).ToText();
    });
    ASSERT_GT(Holdings::FromText(before).claimable, 0);
    const Files::Path file = options.dataFolder / name;
    const std::string bytes = OnTheDisk(file);

    int error = EIO;
    if (fault == Unreadable::ByItsMode) {
        // Root plays as an ordinary user, who is given the folder. Anyone else is one, and changes only their own file.
        if (geteuid() == 0) {
            const std::optional<OrdinaryUser::Ids> player = OrdinaryUser::Find();
            if (!player) GTEST_SKIP() << "the system has no ordinary user to play as";
            for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder))
                ASSERT_EQ(chown(entry.path().c_str(), player->user, player->group), 0);
            ASSERT_EQ(chown(options.dataFolder.c_str(), player->user, player->group), 0);
        }
        std::filesystem::permissions(file, std::filesystem::perms::owner_write);
        if (!OrdinaryUser::Finds([&] { return access(file.c_str(), R_OK) != 0; }))
            GTEST_SKIP() << "no process here is a player whom the file's mode keeps from reading it";
        error = EACCES;
        beforeStart = [] {
            ASSERT_TRUE(OrdinaryUser::Become());
            testing::internal::CaptureStderr();
        };
    } else {
        beforeStart = [=] {
            if (fault == Unreadable::Once) StorageFaults::FailReads(name, EIO, 1);
            if (fault == Unreadable::Always) StorageFaults::FailReads(name, EIO);
            testing::internal::CaptureStderr();
        };
    }
    // A hiccup passes unsaid. Otherwise the file is named once, with why it cannot be read.
    expectedErrors = fault == Unreadable::Once ? 0 : 1;
    PlayAndReport([&](Session& game) {
        AwaitHome(game);
        const std::string said = testing::internal::GetCapturedStderr();
        // Each start pays a little more, so the session sees at least what was saved.
        if (fault == Unreadable::Once) {
            EXPECT_TRUE(Holdings::Of(game).AtLeast(Holdings::FromText(before))) << Holdings::Of(game).ToText();
        }
        std::size_t named = 0;
        for (std::size_t at = 0; (at = said.find(file.string() + " ", at)) != std::string::npos; ++at) ++named;
        EXPECT_EQ(named, fault == Unreadable::Once ? 0u : 1u) << said;
        if (fault != Unreadable::Once) {
            EXPECT_THAT(said, testing::HasSubstr(std::strerror(error)));
        }
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("not exiting")));
        return PlayALevel(game);
    });
    beforeStart = nullptr;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (fault != Unreadable::Once) {
        EXPECT_EQ(OnTheDisk(file), bytes) << "what the file held is gone";
    }

    expectedErrors = 0;
    const std::string after = PlayAndReport([](Session& game) {
        AwaitHome(game);
        return Holdings::Of(game).ToText();
    });
    EXPECT_TRUE(Holdings::FromText(after).AtLeast(Holdings::FromText(before))) << after << " after " << before;
}

/// As gtest names a case: letters and digits alone.
std::string CaseName(const testing::TestParamInfo<Unreadable>& info) {
    constexpr std::array<const char*, 3> Faults{"Once", "Always", "ByItsMode"};
    std::string name = info.param.file;
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name + Faults[info.param.fault];
}

INSTANTIATE_TEST_SUITE_P(Saving, UnreadableFile,
                         testing::Values(Unreadable{"preferences.json", Unreadable::Once},
                                         Unreadable{"preferences.json", Unreadable::Always},
                                         Unreadable{"preferences.json", Unreadable::ByItsMode},
                                         Unreadable{"1.morveksave", Unreadable::Once},
                                         Unreadable{"1.morveksave", Unreadable::Always},
                                         Unreadable{"MorvekQuestSave.morveksave", Unreadable::Once},
                                         Unreadable{"MorvekQuestSave.morveksave", Unreadable::Always}),
                         CaseName);

TEST_F(Saving, ASaveFileOfAnotherOwnerInASharedFolderIsNamedOnceAndHoldsBackNothingElse) {
    StartAfresh({.level = 3});
    Play([](Session& game) { AwaitHome(game); });
    const std::optional<OrdinaryUser::Ids> player = OrdinaryUser::Find();
    if (geteuid() != 0 || !player || !OrdinaryUser::Finds([] { return true; }))
        GTEST_SKIP() << "no process here can become a player beside a file of another owner";
    // As in /tmp, anyone may add files, and replace only their own.
    const Files::Path theirs = options.dataFolder / "TimeManager_SessionCount.morveksave";
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
        const uid_t owner = entry.path() == theirs ? 0 : player->user;
        ASSERT_EQ(chown(entry.path().c_str(), owner, player->group), 0);
    }
    using enum std::filesystem::perms;
    std::filesystem::permissions(theirs,
                                 owner_read | owner_write | group_read | group_write | others_read | others_write);
    std::filesystem::permissions(options.dataFolder, all | sticky_bit);
    const std::string bytes = OnTheDisk(theirs);

    beforeStart = [] {
        ASSERT_TRUE(OrdinaryUser::Become());
        testing::internal::CaptureStderr();
    };
    expectedErrors = 1;
    const std::string played = PlayAndReport([&](Session& game) {
        PlayALevel(game);
        const std::string seen = PlayALevel(game);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(theirs.string() + " "));
        return seen;
    });
    beforeStart = nullptr;
    ASSERT_NE(played, "");
    EXPECT_EQ(OnTheDisk(theirs), bytes);
    EXPECT_EQ(Found(), played);
}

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
