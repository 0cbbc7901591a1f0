/*
 * Takes the lock on a folder from several processes and checks who gets it, who is refused and
 * which holder is named. The rivals are made with fork(), because a lock has to be tried across
 * processes, and they report through pipes. A child leaves by _Exit, so it never runs on into the
 * test framework it was copied with. Closing a pipe's write end matters throughout: a reader sees
 * the end only when no process has it open.
 */
#include <algorithm>
#include <csignal>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "playtest/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

/// Another process, holding `folder` until it is killed.
pid_t HoldElsewhere(const std::filesystem::path& folder) {
    // The child writes one byte once it has the lock, so the caller gets a pid only when the
    // folder is already held.
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t holder = fork();
    if (holder == 0) {
        const FolderLock held(folder);
        // Sleeps with the lock in scope. The destructor never runs, as the process ends by a
        // signal or by _Exit.
        if (held.Held() && write(ready[1], "!", 1) == 1) pause();
        std::_Exit(1);
    }
    // With this copy still open, the read below would wait forever for a child that ended without
    // writing.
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

    // SIGKILL leaves the holder no chance to tidy up, so only the kernel can release the lock.
    // Waiting for the process makes sure that has happened before the folder is tried again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FolderLock(folder.Path()).Held()) << "a kill left the folder held";
}

TEST(FolderLock, TheHolderIsNamedByTheKernelsLineForTheLockFileAndElseByTheLockFile) {
    const Playtest::TemporaryFolder folder, lists;
    const pid_t holder = HoldElsewhere(folder.Path());
    ASSERT_GT(holder, 0) << "the first process took no lock";
    struct stat file = {};
    ASSERT_EQ(stat((folder.Path() / FolderLock::FileName).c_str(), &file), 0);
    // As the kernel lists a lock: the process, then the device and the inode.
    const auto listing = [&](pid_t listed, dev_t device) {
        return fmt::format("1: FLOCK  ADVISORY  WRITE {} {:02x}:{:02x}:{} 0 EOF\n", listed, major(device),
                           minor(device), file.st_ino);
    };
    // Shifts the major number to get a device that is not the file's own; different steps give
    // different devices.
    const auto other = [&](unsigned step) { return makedev(major(file.st_dev) + step, minor(file.st_dev)); };
    // Some file systems list a lock under a device of their own, and not the one that the file's status gives.
    const std::tuple<const char*, std::string, pid_t> cases[] = {
        {"its own device, among others", listing(getpid(), other(1)) + listing(getppid(), file.st_dev), getppid()},
        {"another device, the only lock on that inode", listing(getpid(), other(1)), getpid()},
        {"other devices, with two locks on that inode", listing(getpid(), other(1)) + listing(getppid(), other(2)),
         holder},
        // A process of another pid namespace is listed as 0.
        {"a holder beyond this process's view", listing(0, file.st_dev) + listing(getpid(), other(1)), holder},
    };
    // The listed pids are those of this process and its parent, never the true holder's, so the
    // answer shows whether it came from the list or from the lock file.
    for (const auto& [listed, locks, named] : cases) {
        SCOPED_TRACE(listed);
        const std::filesystem::path list = lists.Path() / "locks";
        // The temporary stream closes at the end of this statement, so the list is on disk before
        // the child reads it.
        std::ofstream(list) << locks;
        int answer[2];
        ASSERT_EQ(pipe(answer), 0);
        const pid_t second = fork();
        if (second == 0) {
            // The child gets mounts of its own and makes them private, so that covering
            // /proc/locks does not reach the rest of the system. Code 2 says that this was not
            // permitted.
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount(list.c_str(), "/proc/locks", nullptr, MS_BIND, nullptr) != 0)
                std::_Exit(2);
            pid_t told = -1;
            try {
                const FolderLock taken(folder.Path());
            } catch (const FolderLock::InUse& busy) {
                told = busy.holder.value_or(-1);
            }
            // The pid goes through the pipe because an exit status keeps only eight bits.
            std::_Exit(write(answer[1], &told, sizeof told) == sizeof told ? 0 : 1);
        }
        close(answer[1]);
        int status = 0;
        waitpid(second, &status, 0);
        pid_t told = -1;
        // The local name hides the function, hence the leading colons.
        const bool read = ::read(answer[0], &told, sizeof told) == sizeof told;
        close(answer[0]);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
            // Skipping returns from the test, so the holder has to be ended here too.
            kill(holder, SIGKILL);
            waitpid(holder, nullptr, 0);
            GTEST_SKIP() << "no list of locks can be put in the kernel's place here";
        }
        ASSERT_TRUE(read);
        EXPECT_EQ(told, named);
    }
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

TEST(FolderLock, AFolderThatIsMissingIsMadeAndOneThatMayBeWrittenButNotLockedIsRefused) {
    const Playtest::TemporaryFolder root;
    Files::Write(root.Path() / "file", "");
    // A directory sits where the lock file would go, so it cannot be opened for writing.
    std::filesystem::create_directories(root.Path() / "blocked" / FolderLock::FileName);
    std::filesystem::create_directories(root.Path() / "linked");
    // A link that leads nowhere must not be followed to make a file at its target.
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
            // Without an exception the outcome is Held or Unheld, so a case that should be refused
            // fails here.
            EXPECT_EQ(lock.Held() ? Held : Unheld, outcome);
        } catch (const FolderLock::Unlockable& unlockable) {
            EXPECT_EQ(outcome, Refused) << unlockable.what();
            EXPECT_THAT(unlockable.what(), HasSubstr(folder));
        }
    }
    // The lock file is still there after the lock has gone out of scope.
    EXPECT_TRUE(std::filesystem::is_regular_file(root.Path() / "missing/below" / FolderLock::FileName));
}

TEST(FolderLock, OfManyProcessesThatAskAtOnceForAFolderYetToBeMadeOneHoldsIt) {
    constexpr int Rounds = 20, Copies = 8;
    for (int round = 0; round < Rounds; ++round) {
        const Playtest::TemporaryFolder root;
        const std::filesystem::path folder = root.Path() / "first run";
        int go[2], answers[2], release[2];
        // The single bar makes all three pipes whatever the others return, and one failure spoils
        // the sum.
        ASSERT_EQ(pipe(go) | pipe(answers) | pipe(release), 0);
        for (int copy = 0; copy < Copies; ++copy) {
            // The parent goes on to fork the next copy. A child falls through, and both ways out
            // below end it, so it never forks copies itself.
            if (fork() != 0) continue;
            char ignored;
            // Each copy drops its own write ends, or it would keep itself and the others waiting.
            close(go[1]);
            close(release[1]);
            // Blocks until the parent closes its end, which frees all copies together; the end of
            // the pipe is the signal and no byte is sent.
            const bool started = read(go[0], &ignored, 1) == 0;
            try {
                const FolderLock lock(folder);
                // Answers "h" for a lock held and "?" for one that came back without holding; a
                // copy turned away sends "b".
                const bool told = write(answers[1], lock.Held() ? "h" : "?", 1) == 1;
                // Held until every other copy has asked.
                std::_Exit(started && told && read(release[0], &ignored, 1) == 0 ? 0 : 1);
            } catch (const FolderLock::InUse&) {
                std::_Exit(write(answers[1], "b", 1) == 1 ? 0 : 1);
            }
        }
        // Closing go[1] starts the race. Closing answers[1] lets the reading below end early if
        // copies die without an answer.
        for (const int end : {go[0], go[1], answers[1], release[0]}) close(end);
        std::string told(Copies, ' ');
        for (char& answer : told) {
            if (read(answers[0], &answer, 1) != 1) break;
        }
        // Only now may the winner let go. Released sooner, the folder could be taken by a slower
        // copy, and two would report "h".
        close(release[1]);
        close(answers[0]);
        // Collects all the children of this round, until wait() finds none left.
        while (wait(nullptr) > 0) {
        }
        // With eight copies that means one "h" and seven "b"; a space left in the string is a copy
        // that never answered.
        ASSERT_EQ(std::ranges::count(told, 'h'), 1) << "round " << round << ": " << told;
        ASSERT_EQ(std::ranges::count(told, 'b'), Copies - 1) << "round " << round << ": " << told;
    }
}

}  // namespace
