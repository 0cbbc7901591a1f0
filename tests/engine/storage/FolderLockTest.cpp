#include <algorithm>
#include <csignal>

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

TEST(FolderLock, AFolderThatIsMissingIsMadeAndOneThatMayBeWrittenButNotLockedIsRefused) {
    const Playtest::TemporaryFolder root;
    Files::Write(root.Path() / "file", "");
    std::filesystem::create_directories(root.Path() / "blocked" / FolderLock::FileName);
    std::filesystem::create_directories(root.Path() / "linked");
    std::filesystem::create_symlink("/nowhere", root.Path() / "linked" / FolderLock::FileName);
    enum Outcome { Held, Unheld, Refused };
    const struct {
        const char* folder;
        Outcome outcome;
    } cases[] = {
        {"missing/below", Held},
        // Nothing can be written below a file: the storage says so, and keeps nothing.
        {"file/below", Unheld},
        {"blocked", Refused},
        {"linked", Refused},
    };
    for (const auto& [folder, outcome] : cases) {
        SCOPED_TRACE(folder);
        try {
            const FolderLock lock(root.Path() / folder);
            EXPECT_EQ(lock.Held() ? Held : Unheld, outcome);
        } catch (const FolderLock::Unlockable& unlockable) {
            EXPECT_EQ(outcome, Refused) << unlockable.what();
            EXPECT_THAT(unlockable.what(), HasSubstr(folder));
        }
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(root.Path() / "missing/below" / FolderLock::FileName));
}

TEST(FolderLock, OfManyProcessesThatAskAtOnceForAFolderYetToBeMadeOneHoldsIt) {
    constexpr int Rounds = 20, Copies = 8;
    for (int round = 0; round < Rounds; ++round) {
        const Playtest::TemporaryFolder root;
        const std::filesystem::path folder = root.Path() / "first run";
        int go[2], answers[2], release[2];
        ASSERT_EQ(pipe(go) | pipe(answers) | pipe(release), 0);
        for (int copy = 0; copy < Copies; ++copy) {
            if (fork() != 0) continue;
            char ignored;
            close(go[1]);
            close(release[1]);
            const bool started = read(go[0], &ignored, 1) == 0;
            try {
                const FolderLock lock(folder);
                const bool told = write(answers[1], lock.Held() ? "h" : "?", 1) == 1;
                // Held until every other copy has asked.
                std::_Exit(started && told && read(release[0], &ignored, 1) == 0 ? 0 : 1);
            } catch (const FolderLock::InUse&) {
                std::_Exit(write(answers[1], "b", 1) == 1 ? 0 : 1);
            }
        }
        for (const int end : {go[0], go[1], answers[1], release[0]}) close(end);
        std::string told(Copies, ' ');
        for (char& answer : told) {
            if (read(answers[0], &answer, 1) != 1) break;
        }
        close(release[1]);
        close(answers[0]);
        while (wait(nullptr) > 0) {
        }
        ASSERT_EQ(std::ranges::count(told, 'h'), 1) << "round " << round << ": " << told;
        ASSERT_EQ(std::ranges::count(told, 'b'), Copies - 1) << "round " << round << ": " << told;
    }
}

}  // namespace
