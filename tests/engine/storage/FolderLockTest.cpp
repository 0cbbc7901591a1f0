#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "playtest/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

/// Another process, holding `folder` until it is killed.
pid_t HoldElsewhere(const std::filesystem::path& folder) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t holder = fork();
    if (holder == 0) {
        const FolderLock held(folder);
        if (held.Held() && write(ready[1], "!", 1) == 1) pause();
        std::_Exit(1);
    }
    close(ready[1]);
    char answer = 0;
    const bool holds = read(ready[0], &answer, 1) == 1;
    close(ready[0]);
    return holds ? holder : -1;
}

TEST(FolderLock, AnotherProcessIsTurnedAwayAndToldWhoHoldsTheFolderUntilTheHolderIsKilled) {
    const Playtest::TemporaryFolder folder;
    const pid_t holder = HoldElsewhere(folder.Path());
    ASSERT_GT(holder, 0) << "the first process took no lock";

    try {
        const FolderLock second(folder.Path());
        ADD_FAILURE() << "a second process took the folder";
    } catch (const FolderLock::InUse& busy) {
        EXPECT_EQ(busy.holder, holder);
        EXPECT_EQ(busy.folder, folder.Path());
        EXPECT_THAT(busy.what(), HasSubstr(std::to_string(holder)));
    }

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FolderLock(folder.Path()).Held()) << "a kill left the folder held";
}

TEST(FolderLock, AFolderThatIsMissingIsMadeAndOneWhereNoLockFileCanBeMadeIsLeftUnheld) {
    const Playtest::TemporaryFolder root;
    Files::Write(root.Path() / "file", "");
    std::filesystem::create_directories(root.Path() / "blocked" / FolderLock::FileName);
    const struct {
        const char* folder;
        bool held;
        /// Only a folder that could be written, and so shared, is worth a line.
        bool said;
    } cases[] = {
        {"missing/below", true, false},
        {"file/below", false, false},
        {"blocked", false, true},
    };
    for (const auto& [folder, held, said] : cases) {
        SCOPED_TRACE(folder);
        testing::internal::CaptureStderr();
        const FolderLock lock(root.Path() / folder);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lock.Held(), held);
        EXPECT_EQ(told.find(folder) != told.npos, said) << told;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(root.Path() / "missing/below" / FolderLock::FileName));
}

TEST(FolderLock, ACopyOfTheLockFileThatAKilledStartLeftIsSweptAndTheLockFileStays) {
    const pid_t ended = fork();
    if (ended == 0) std::_Exit(0);
    waitpid(ended, nullptr, 0);
    const Playtest::TemporaryFolder folder;
    const std::filesystem::path lockFile = folder.Path() / FolderLock::FileName;
    const std::filesystem::path copy = fmt::format("{}.{}.tmp", lockFile.string(), ended);
    Files::Write(copy, "");

    EXPECT_TRUE(FolderLock(folder.Path()).Held());
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_TRUE(std::filesystem::exists(lockFile));
}

}  // namespace
