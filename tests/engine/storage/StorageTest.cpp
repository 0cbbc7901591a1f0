#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include "engine/storage/Crypto.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Files.h"
#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Table.h"
#include "support/EngineTest.h"
#include "support/OrdinaryUser.h"
#include "support/StorageFaults.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

class StorageTest : public EngineTest {
protected:
    const Files::Path preferencesFile = dataFolder.path / "preferences.json";
};

TEST_F(StorageTest, AFileIsReplacedWholeAndAFailedWriteLeavesNothingBehind) {
    const Files::Path file = dataFolder.path / "new/folder/file";
    Files::Write(file, "o\0ld"s);
    std::filesystem::create_hard_link(file, dataFolder.path / "witness");
    Files::Write(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_EQ(Files::Read(dataFolder.path / "witness"), "o\0ld"s) << "the old file was written in place";

    EXPECT_THROW(Files::Write(file.parent_path(), "over a folder"), std::system_error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.path / "new"), {}), 1);
    EXPECT_EQ(Files::Read(file.parent_path()), std::nullopt);
}

TEST_F(StorageTest, AnUnwritableDataFolderIsNamedOnceAndTheGameGoesOn) {
    Files::Write(dataFolder.path / "file", "");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Files::UseDataFolder(dataFolder.path / "file/below"));
    Preferences::SetInt("coins", 3);
    EXPECT_FALSE(Preferences::Save());
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_THAT(said, HasSubstr("file/below"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

/// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t ended = fork();
    if (ended == 0) std::_Exit(0);
    waitpid(ended, nullptr, 0);
    return ended;
}

TEST_F(StorageTest, AStartSweepsOnlyTheTemporaryFilesOfItsOwnFilesThatEarlierRunsLeft) {
    // The folder serves one running copy of the game: a temporary file named for another process, running or not, is
    // what an earlier run left.
    const pid_t ended = EndedProcess();
    const Files::Path left[] = {dataFolder.path / fmt::format("preferences.json.{}.tmp", ended),
                                dataFolder.path / fmt::format("preferences.json.{}.tmp", getppid()),
                                dataFolder.path / fmt::format("saves.{0}.journal.{0}.tmp", ended)};
    const Files::Path kept[] = {dataFolder.path / fmt::format("report.{}.tmp", ended),
                                dataFolder.path / fmt::format("notes/deep/report.{}.tmp", ended),
                                dataFolder.path / fmt::format("notes/preferences.json.{}.tmp", ended),
                                dataFolder.path / "notes.tmp"};
    for (const auto& file : left) Files::Write(file, "half");
    for (const auto& file : kept) Files::Write(file, "whole");

    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    Preferences::Unload();
    EXPECT_FALSE(Preferences::HasKey("level"));
    for (const auto& file : left) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept) EXPECT_EQ(Files::Read(file), "whole") << file;
}

/// Three files, each holding `content`.
class Commits : public StorageTest {
protected:
    const std::vector<std::string> names{"coins", "skin", "price"};

    /// Runs `run`, a start of the game and what its session does, in a process of its own, so that nothing of it stays
    /// in this one. True when `run` found all as it should be.
    static bool InARunOfItsOwn(const std::function<bool()>& run) {
        const pid_t child = fork();
        if (child == 0) std::_Exit(run() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    void Fill(const std::string& content) {
        for (const std::string& name : names) Files::Write(dataFolder.path / name, content);
    }

    void Commit(const std::string& content) {
        std::map<std::string, std::string> contents;
        for (const std::string& name : names) contents[name] = content;
        CommitFiles(contents);
    }

    /// Commits these files of the folder, by name, in one batch.
    void CommitFiles(const std::map<std::string, std::string>& contents) {
        Files::Batch batch(dataFolder.path);
        for (const auto& [name, content] : contents) batch.Write(dataFolder.path / name, content);
        Files::Commit(std::move(batch));
    }

    /// Commits them in one batch in a process of its own, after the fault it was given.
    template <class Setup>
    pid_t StartCommitInAChild(const std::string& content, Setup setup) {
        const pid_t child = fork();
        if (child == 0) {
            setup();
            Commit(content);
            std::_Exit(Files::Flush() ? 0 : 1);
        }
        return child;
    }

    /// The same, waiting for the child, and tells whether it was killed.
    template <class Setup>
    bool CommitInAChild(const std::string& content, Setup setup) {
        lastChild = StartCommitInAChild(content, setup);
        int status = 0;
        waitpid(lastChild, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// What a start finds: the same in every file, and nothing else.
    std::string Start() {
        EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
        // As each store does with the temporary files of its own files.
        Files::SweepTemporaryFiles(dataFolder.path,
                                   [&](std::string_view name) { return std::ranges::count(names, name); });
        std::set<std::optional<std::string>> contents;
        for (const std::string& name : names) contents.insert(Files::Read(dataFolder.path / name));
        EXPECT_EQ(contents.size(), 1u);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.path), {}), std::ssize(names))
            << "something was left behind";
        return contents.begin()->value_or("none");
    }

    /// Where in a batch the call described as `call` comes, from 1.
    int CallNumber(const std::string& call) {
        Fill("old");
        StorageFaults::Forget();
        Commit("new");
        Files::Flush();
        const std::vector<std::string> calls = StorageFaults::Calls();
        return static_cast<int>(std::ranges::find(calls, call) - calls.begin()) + 1;
    }

    /// Empties the folder and fills it with these files, by name.
    void LayOut(const std::map<std::string, std::string>& files) const {
        std::filesystem::remove_all(dataFolder.path);
        std::filesystem::create_directories(dataFolder.path);
        for (const auto& [name, bytes] : files) std::ofstream(dataFolder.path / name, std::ios::binary) << bytes;
    }

    /// Every file of the folder, by name.
    std::map<std::string, std::string> Folder() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            found[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(file), {});
        }
        return found;
    }

    pid_t lastChild = 0;
};

TEST_F(Commits, ABatchSyncsEachTemporaryFileItsJournalAndTheirFolderBeforeRenamingThemIntoPlace) {
    Fill("old");
    StorageFaults::Forget();
    CommitInAChild("new", [] {});
    EXPECT_EQ(Start(), "new");

    // The child's calls are lost with it, so it runs again here.
    Fill("old");
    StorageFaults::Forget();
    Commit("new");
    Files::Flush();
    const std::string folder = dataFolder.path.filename().string();
    EXPECT_THAT(StorageFaults::Calls(),
                ElementsAre("fsync coins.PID.tmp", "fsync price.PID.tmp", "fsync skin.PID.tmp",
                            "fsync saves.PID.journal.PID.tmp", "fsync " + folder,
                            "rename saves.PID.journal.PID.tmp saves.PID.journal", "fsync " + folder,
                            "rename coins.PID.tmp coins", "rename price.PID.tmp price", "rename skin.PID.tmp skin",
                            "fsync " + folder, "unlink saves.PID.journal"));

    StorageFaults::Forget();
    Files::Write(dataFolder.path / "coins", "one");
    EXPECT_THAT(StorageFaults::Calls(),
                ElementsAre("fsync coins.PID.tmp", "rename coins.PID.tmp coins", "fsync " + folder));

    // A folder made for a file is found after a power cut only once the folder it is in is synced.
    StorageFaults::Forget();
    Files::Write(dataFolder.path / "new/deeper/file", "one");
    EXPECT_THAT(StorageFaults::Calls(), ElementsAre("fsync " + folder, "fsync new", "fsync file.PID.tmp",
                                                    "rename file.PID.tmp file", "fsync deeper"));
}

TEST_F(Commits, AKillAnywhereInABatchOrInItsReplayLeavesAllOrNothing) {
    std::set<std::string> outcomes;
    for (int call = 1;; ++call) {
        Fill("old");
        const bool killed = CommitInAChild("new", [call] { StorageFaults::KillBefore(call); });
        // The start that follows may be killed too: its replay must survive that as well.
        for (int replayCall = 1; killed; ++replayCall) {
            const pid_t child = fork();
            if (child == 0) {
                StorageFaults::KillBefore(replayCall);
                std::_Exit(Files::UseDataFolder(dataFolder.path) ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
            if (!WIFSIGNALED(status)) break;
        }
        outcomes.insert(Start());
        if (!killed) break;
        ASSERT_LT(call, 50);
    }
    EXPECT_THAT(outcomes, ElementsAre("new", "old"));
}

TEST_F(Commits, AJournalIsCompletedWholeOrNotAtAllWhicheverProcessHasItsWritersIdNow) {
    const int firstPlace = CallNumber("rename coins.PID.tmp coins");
    Fill("old");
    ASSERT_TRUE(CommitInAChild("new", [=] { StorageFaults::KillBefore(firstPlace); }));
    const std::map<std::string, std::string> left = Folder();
    const std::string journal = fmt::format("saves.{}.journal", lastChild);
    ASSERT_TRUE(left.contains(journal));

    // As the killed writer left the folder, but with its id given to `writer` and its journal cut to `kept` bytes.
    const auto leave = [&](pid_t writer, std::size_t kept) {
        std::filesystem::remove_all(dataFolder.path);
        std::filesystem::create_directories(dataFolder.path);
        for (const auto& [leftName, leftBytes] : left) {
            std::string name = leftName, bytes = leftBytes;
            if (name == journal) bytes.resize(kept);
            const std::string from = fmt::format(".{}.", lastChild), to = fmt::format(".{}.", writer);
            if (const std::size_t at = name.find(from); at != std::string::npos) name.replace(at, from.size(), to);
            std::ofstream(dataFolder.path / name, std::ios::binary) << bytes;
        }
    };
    // After a restart, any process may have the id, and this test's parent stands for one.
    leave(getppid(), left.at(journal).size());
    EXPECT_EQ(Start(), "new");
    for (std::size_t kept = 0; kept < left.at(journal).size(); ++kept) {
        SCOPED_TRACE(kept);
        leave(lastChild, kept);
        EXPECT_EQ(Start(), "old");
    }
}

TEST_F(Commits, ABatchThatFailedOnceItsJournalWasInPlaceIsCompletedBeforeTheNextBatch) {
    Fill("old");
    StorageFaults::FailOnce("rename price.PID.tmp price", EIO);
    Files::Batch first(dataFolder.path);
    first.Remove(dataFolder.path / "coins");
    first.Write(dataFolder.path / "price", "one");
    first.Write(dataFolder.path / "skin", "one");
    Files::Commit(std::move(first));
    EXPECT_FALSE(Files::Flush());
    EXPECT_EQ(TakeErrors(), 1);

    // It goes again with the next, which writes the coins again and puts the price back as it was on the disk.
    CommitFiles({{"coins", "two"}, {"price", "old"}});
    EXPECT_TRUE(Files::Flush());

    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "two"), Pair("price", "old"), Pair("skin", "one")));
}

TEST_F(Commits, AFileThatABatchMayNotReplaceIsNamedOnceAndTheRestIsSaved) {
    for (const int refusal : {EPERM, EACCES}) {
        SCOPED_TRACE(std::strerror(refusal));
        Fill("old");
        TakeErrors();
        StorageFaults::FailOnce("rename price.PID.tmp price", refusal);
        Commit("new");
        EXPECT_TRUE(Files::Flush());
        EXPECT_EQ(TakeErrors(), 1);
        EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "new"), Pair("price", "old"), Pair("skin", "new")));
        // The file goes again with the next save.
        StorageFaults::FailOnce("rename price.PID.tmp price", refusal);
        CommitFiles({{"coins", "newer"}});
        EXPECT_TRUE(Files::Flush());
        CommitFiles({{"coins", "newest"}});
        EXPECT_TRUE(Files::Flush());
        EXPECT_EQ(TakeErrors(), 0);
        EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "newest"), Pair("price", "new"), Pair("skin", "new")));
    }
}

TEST_F(Commits, AJournalThatWaitsSaysThatItKeepsItsTemporaryFilesOnlyWhileSomeAreLeft) {
    // The coins and the price are written in that order, and then the skin removed.
    const std::pair<const char*, bool> failures[] = {{"rename price.PID.tmp price", true}, {"unlink skin", false}};
    for (const auto& [call, someLeft] : failures) {
        SCOPED_TRACE(call);
        Fill("old");
        StorageFaults::FailOnce(call, EIO);
        Files::Batch batch(dataFolder.path);
        batch.Write(dataFolder.path / "coins", "one");
        batch.Write(dataFolder.path / "price", "one");
        batch.Remove(dataFolder.path / "skin");
        Files::Commit(std::move(batch));
        EXPECT_FALSE(Files::Flush());
        EXPECT_EQ(TakeErrors(), 1);

        // A temporary file of the same writer that the journal doesn't name is none of its own.
        const Files::Path stray = dataFolder.path / fmt::format("notes.{}.tmp", getpid());
        std::ofstream(stray) << "stray";
        StorageFaults::FailOnce(call, EIO);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
        const std::string said = testing::internal::GetCapturedStderr();
        std::filesystem::remove(stray);
        EXPECT_THAT(said, HasSubstr("Input/output error"));
        EXPECT_EQ(said.find(someLeft ? "with its temporary files" : "with its") != std::string::npos, someLeft) << said;
        EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
        EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "one"), Pair("price", "one")));
    }
}

/// Leaves the folder as a kill right after the journal's rename does: every temporary file made, none renamed into
/// place.
class LeftJournal : public Commits {
protected:
    LeftJournal() {
        Fill("old");
        CommitInAChild("new", [] { StorageFaults::KillAfter("rename saves.PID.journal.PID.tmp saves.PID.journal"); });
        journal = dataFolder.path / fmt::format("saves.{}.journal", lastChild);
        EXPECT_TRUE(std::filesystem::exists(journal));
    }

    Files::Path TemporaryFileOf(const std::string& name) const {
        return dataFolder.path / fmt::format("{}.{}.tmp", name, lastChild);
    }

    /// What the files hold on the disk, as the next process would read them.
    std::set<std::string> OnTheDisk() const {
        std::set<std::string> held;
        for (const std::string& name : names) held.insert(Folder().at(name));
        return held;
    }

    /// `session` in a run of its own whose start fails to read `name` at each of its tries, as a disk's hiccup that
    /// lasts, and whose later reads get it well, with stderr caught. True when the folder could be written and
    /// `session` found all as it should be.
    bool InARunWhoseStartCannotRead(const std::string& name, const std::function<bool()>& session) {
        return InARunOfItsOwn([&] {
            StorageFaults::FailReads(name, EIO, 4);
            testing::internal::CaptureStderr();
            const bool writable = Files::UseDataFolder(dataFolder.path);
            const bool well = session();
            testing::internal::GetCapturedStderr();
            return writable && well;
        });
    }

    /// Calls `check` with the name of each file that a start may fail to read, the temporary file of "price" and then
    /// the journal, each time on the folder as the fixture left it.
    void WithEachFileTheStartCannotRead(const std::function<void(const std::string&)>& check) {
        const std::map<std::string, std::string> left = Folder();
        for (const Files::Path& unreadable : {TemporaryFileOf("price"), journal}) {
            const std::string name = unreadable.filename().string();
            SCOPED_TRACE(name);
            LayOut(left);
            check(name);
        }
    }

    /// The next start finds what the journal saved, completed by a later batch of the run, beside the level that only
    /// the run saved.
    void ExpectTheJournalCompletedBesideTheRunsLevel() {
        EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
        EXPECT_THAT(Folder(),
                    ElementsAre(Pair("coins", "new"), Pair("level", "run"), Pair("price", "new"), Pair("skin", "new")));
    }

    Files::Path journal;
};

TEST_F(LeftJournal, AReplayThatFailsKeepsItsTemporaryFilesAndIsCompletedBeforeTheNextBatch) {
    StorageFaults::FailOnce(fmt::format("rename coins.{}.tmp coins", lastChild), EIO);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    Files::SweepTemporaryFiles(dataFolder.path, [&](std::string_view name) { return std::ranges::count(names, name); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(journal.string()));
    EXPECT_THAT(said, HasSubstr("Input/output error"));
    EXPECT_TRUE(std::filesystem::exists(TemporaryFileOf("coins")));
    // The session goes on from what the journal commits, and its next save lies over it.
    for (const std::string& name : names) EXPECT_EQ(Files::Read(dataFolder.path / name), "new") << name;
    CommitFiles({{"price", "newer"}});
    EXPECT_TRUE(Files::Flush());

    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "new"), Pair("price", "newer"), Pair("skin", "new")));
}

TEST_F(LeftJournal, AJournalOrATemporaryFileThatCannotBeReadWaitsWithAllOfThemForTheNextStart) {
    const std::map<std::string, std::string> left = Folder();
    for (const Files::Path& unreadable : {TemporaryFileOf("coins"), journal}) {
        const std::string name = unreadable.filename().string();
        SCOPED_TRACE(name);
        // A hiccup of the disk passes.
        StorageFaults::FailReads(name, EIO, 1);
        EXPECT_EQ(Start(), "new");

        LayOut(left);
        EXPECT_TRUE(InARunOfItsOwn([&] {
            StorageFaults::FailReads(name, EIO);
            testing::internal::CaptureStderr();
            const bool writable = Files::UseDataFolder(dataFolder.path);
            // As each store does with the temporary files of its own files.
            Files::SweepTemporaryFiles(dataFolder.path,
                                       [&](std::string_view file) { return std::ranges::count(names, file); });
            // A save of this run would lie under the journal.
            CommitFiles({{"coins", "newer"}, {"price", "newer"}});
            const bool saved = Files::Flush();
            const std::string said = testing::internal::GetCapturedStderr();
            // The player is told why the run's progress in those files isn't saved.
            const std::string kept = unreadable == journal ? "the files it names" : "coins, price and skin";
            return writable && !saved && said.find(name) != std::string::npos &&
                   said.find("Input/output error") != std::string::npos &&
                   said.find(kept + " are kept as they are until the next start") != std::string::npos;
        })) << "the start did not say why the save waits, and which files it keeps";
        EXPECT_EQ(Folder(), left);
        EXPECT_EQ(Start(), "new");
        LayOut(left);
    }
}

TEST_F(LeftJournal, AJournalWithATemporaryFileThatTheStartCannotReadKeepsEveryFileItNamesForTheNextStart) {
    const std::map<std::string, std::string> left = Folder();
    for (const bool begun : {false, true}) {
        SCOPED_TRACE(begun ? "with the coins in place" : "with none of it in place");
        LayOut(left);
        if (begun) std::filesystem::rename(TemporaryFileOf("coins"), dataFolder.path / "coins");
        // The start's tries fail, and a later batch reads it well.
        EXPECT_TRUE(InARunWhoseStartCannotRead(TemporaryFileOf("price").filename().string(), [&] {
            // Half a batch is no state that the game ever saved: the old one answers whole, until some of the new one
            // is in place. Then what the journal makes of each file it could read is the nearest to a whole.
            const std::string read = begun ? "new" : "old";
            const bool seen = Files::Read(dataFolder.path / "coins") == read &&
                              Files::Read(dataFolder.path / "price") == "old" &&
                              Files::Read(dataFolder.path / "skin") == read;
            // The session saves what it read, and a file of its own.
            CommitFiles({{"coins", "run"}, {"level", "run"}, {"price", "run"}, {"skin", "run"}});
            return Files::Flush() && seen;
        })) << "the session read no state that was saved";
        ExpectTheJournalCompletedBesideTheRunsLevel();
    }
}

TEST_F(LeftJournal, AFileThatALaterBatchReplacedByReplayingTheJournalNeverAnswersAFailedReadWithTheOldBytes) {
    WithEachFileTheStartCannotRead([&](const std::string& name) {
        // The start's tries fail, and the next batch reads it well and completes the journal.
        EXPECT_TRUE(InARunWhoseStartCannotRead(name, [&] {
            const bool readOld = Files::Read(dataFolder.path / "coins") == "old";
            CommitFiles({{"level", "run"}});
            const bool saved = Files::Flush();
            // The disk holds the journal's coins now, and can't give them back.
            StorageFaults::FailReads("coins", EIO);
            return readOld && saved && !Files::Read(dataFolder.path / "coins");
        })) << "a failed read answered a state that the journal replaced";
        ExpectTheJournalCompletedBesideTheRunsLevel();
    });
}

TEST_F(LeftJournal, AJournalThatALaterBatchDropsWholeLeavesTheFilesItNamesToTheRunsSaves) {
    WithEachFileTheStartCannotRead([&](const std::string& name) {
        EXPECT_TRUE(InARunWhoseStartCannotRead(name, [&] {
            bool seen = true;
            for (const std::string& file : names) seen &= Files::Read(dataFolder.path / file) == "old";
            // Read whole at the next batch, the temporary file is not what it saved: the disk keeps the old state,
            // which the session read.
            std::ofstream(TemporaryFileOf("price"), std::ios::binary) << "nEw";
            CommitFiles({{"coins", "run"}, {"level", "run"}, {"price", "run"}, {"skin", "run"}});
            return Files::Flush() && seen;
        })) << "the session read no state that was saved";
        EXPECT_THAT(Folder(),
                    ElementsAre(Pair("coins", "run"), Pair("level", "run"), Pair("price", "run"), Pair("skin", "run")));
    });
}

TEST_F(LeftJournal, ASaveThatWaitsOnATemporaryFileThatCannotBeReadSaysSoAgainOnlyWhenItsReasonChanges) {
    const std::string unreadable = TemporaryFileOf("coins").filename().string();
    StorageFaults::FailReads(unreadable, EIO);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    // Between levels, on losing focus, and on leaving: the start has said why, and the first says that it isn't saved.
    for (const char* level : {"1", "2", "3"}) {
        CommitFiles({{"level", level}});
        EXPECT_FALSE(Files::Flush());
    }
    EXPECT_EQ(TakeErrors(), 1);
    StorageFaults::FailReads(unreadable, EACCES);
    CommitFiles({{"level", "4"}});
    EXPECT_FALSE(Files::Flush());
    EXPECT_EQ(TakeErrors(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 3) << said;
    EXPECT_EQ(said.find("The game was not saved"), said.rfind("The game was not saved: it waits")) << said;
    const auto times = [&](std::string_view text) {
        std::size_t found = 0;
        for (std::size_t at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(times(unreadable + " cannot be read: "s + std::strerror(EIO)), 1u) << said;
    EXPECT_EQ(times(unreadable + " cannot be read: "s + std::strerror(EACCES)), 1u) << said;
}

TEST_F(LeftJournal, AnEntryWhoseTypeCannotBeToldIsStillReplayedAndListed) {
    // As on a file system that keeps no types in its folders, where the look that would tell one fails.
    StorageFaults::ListWithoutTypes();
    StorageFaults::FailLooks(journal.filename().string(), EIO);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Files::Read(dataFolder.path / "coins"), "new");
    CommitFiles({{"coins", "newer"}});
    EXPECT_TRUE(Files::Flush());
    // A save file that a listing leaves out is one that the game takes for missing.
    StorageFaults::FailLooks("price", EIO);
    EXPECT_THAT(Files::List(dataFolder.path), ElementsAre("coins", "price", "skin"));

    StorageFaults::ListAll();
    StorageFaults::LookAll();
    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "newer"), Pair("price", "new"), Pair("skin", "new")));
}

TEST_F(LeftJournal, ATemporaryFileOrAJournalThatIsDamagedDropsTheWholeBatchAndIsNamed) {
    const std::map<std::string, std::string> left = Folder();
    const std::string copy = TemporaryFileOf("coins").filename().string(), named = journal.filename().string();
    const std::string journalText = left.at(named);
    const std::size_t nameAt = journalText.find("price");
    ASSERT_NE(nameAt, std::string::npos);
    // None for a temporary file that is gone: it passes for one already in place only where its file holds what it
    // saved.
    const std::tuple<std::string, std::string, std::optional<std::string>, std::string> damages[] = {
        {"a temporary file cut short", copy, left.at(copy).substr(0, 2), "coins"},
        {"a byte of a temporary file flipped", copy, "nEw", "coins"},
        {"a temporary file lost", copy, std::nullopt, "coins"},
        {"a byte of a name flipped", named, std::string(journalText).replace(nameAt, 1, "q"), named},
    };
    for (const auto& [damage, file, bytes, dropped] : damages) {
        SCOPED_TRACE(damage);
        LayOut(left);
        if (bytes) std::ofstream(dataFolder.path / file, std::ios::binary) << *bytes;
        if (!bytes) std::filesystem::remove(dataFolder.path / file);

        testing::internal::CaptureStderr();
        EXPECT_EQ(Start(), "old");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(dropped));
    }
}

TEST_F(LeftJournal, AFolderInPlaceOfAFileItWritesHoldsBackNeitherTheRestNorTheNextSave) {
    std::filesystem::remove(dataFolder.path / "price");
    std::filesystem::create_directory(dataFolder.path / "price");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr((dataFolder.path / "price").string()));
    EXPECT_EQ(Files::Read(dataFolder.path / "skin"), "new");

    CommitFiles({{"coins", "newer"}});
    EXPECT_TRUE(Files::Flush());
    EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "newer"), Pair("skin", "new")));
}

TEST_F(LeftJournal, AFileThatItMayNotReplaceHoldsBackNeitherTheRestNorTheNextSave) {
    for (const int refusal : {EPERM, EACCES}) {
        SCOPED_TRACE(std::strerror(refusal));
        const std::map<std::string, std::string> left = Folder();
        StorageFaults::FailOnce(fmt::format("rename price.{}.tmp price", lastChild), refusal);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said, HasSubstr((dataFolder.path / "price").string() + " ("));
        EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "new"), Pair("price", "old"), Pair("skin", "new")));

        CommitFiles({{"coins", "newer"}});
        EXPECT_TRUE(Files::Flush());
        EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "newer"), Pair("price", "old"), Pair("skin", "new")));
        LayOut(left);
    }
}

TEST_F(LeftJournal, AJournalOfNamesOnlyFromThePreviousVersionIsStillCompleted) {
    std::ofstream(journal, std::ios::binary) << "Tarnhollow saves\n"s + "wcoins\0wprice\0wskin\0e\0"s;
    EXPECT_EQ(Start(), "new");
}

TEST_F(LeftJournal, AStartInAFolderThatCannotBeWrittenReadsWhatTheJournalCommits) {
    const std::map<std::string, std::string> left = Folder();
    const pid_t child = fork();
    if (child == 0) {
        // A folder of its own that is mounted read-only: even a superuser may not write it.
        const char* folder = dataFolder.path.c_str();
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(folder, folder, nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            std::_Exit(2);
        testing::internal::CaptureStderr();
        const bool writable = Files::UseDataFolder(dataFolder.path);
        testing::internal::GetCapturedStderr();
        bool read = true;
        for (const std::string& name : names) read &= Files::Read(dataFolder.path / name) == "new";
        std::_Exit(!writable && read ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no folder can be mounted read-only here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reads did not answer from the journal";
    EXPECT_EQ(Folder(), left);
}

TEST_F(Commits, EveryFolderThatAPowerCutCanLeaveStartsAsTheOldStateOrTheNew) {
    Fill("old");
    StorageFaults::KeepContents();
    StorageFaults::Forget();
    Commit("new");
    Files::Flush();
    const std::vector<std::string> calls = StorageFaults::Calls(), contents = StorageFaults::SyncedContents();
    const std::string folder = dataFolder.path.filename().string();
    const pid_t ended = EndedProcess();
    const auto real = [&](std::string name) {
        for (std::size_t at; (at = name.find(".PID.")) != std::string::npos;)
            name.replace(at, 5, fmt::format(".{}.", ended));
        return name;
    };

    // A name leads to a file of its own, whose bytes are durable once it was synced. Before that, a power cut may
    // leave nothing of them, or zeros.
    struct File {
        std::string bytes;
        bool synced = true;
    };
    using Names = std::map<std::string, int>;
    std::vector<File> files;
    Names durable;
    for (const std::string& name : names) {
        durable[name] = static_cast<int>(files.size());
        files.push_back({"old"});
    }
    // Since the folder's last sync: the files made, each with its name, and the renames and removals.
    std::vector<std::string> unsynced;
    Names made;

    std::set<std::string> outcomes;
    int folders = 0;
    for (std::size_t cut = 0; cut <= calls.size(); ++cut) {
        std::vector<std::string> pending = unsynced;
        Names making = made;
        std::vector<File> cutFiles = files;
        // A copy being written is there before its sync.
        if (cut < calls.size() && calls[cut].starts_with("fsync ") && calls[cut] != "fsync " + folder) {
            const std::string name = calls[cut].substr(6);
            making[name] = static_cast<int>(cutFiles.size());
            cutFiles.push_back({contents[cut], false});
            pending.push_back("make " + name);
        }
        ASSERT_LT(pending.size(), 12u);
        for (unsigned kept = 0; kept < 1u << pending.size(); ++kept) {
            for (const bool zeroed : {false, true}) {
                Names at = durable;
                for (std::size_t step = 0; step < pending.size(); ++step) {
                    if (!(kept >> step & 1)) continue;
                    std::istringstream words(pending[step]);
                    std::string verb, from, to;
                    words >> verb >> from >> to;
                    if (verb == "make") at[from] = making.at(from);
                    if (verb == "rename" && at.contains(from)) at[to] = at[from], at.erase(from);
                    if (verb == "unlink") at.erase(from);
                }
                std::filesystem::remove_all(dataFolder.path);
                std::filesystem::create_directories(dataFolder.path);
                for (const auto& [name, file] : at) {
                    const File& found = cutFiles[static_cast<std::size_t>(file)];
                    const std::string bytes = found.synced ? found.bytes
                                              : zeroed     ? std::string(found.bytes.size(), '\0')
                                                           : "";
                    std::ofstream(dataFolder.path / real(name), std::ios::binary) << bytes;
                }
                SCOPED_TRACE(
                    fmt::format("cut before call {} of {}, kept {}, zeroed {}", cut, calls.size(), kept, zeroed));
                testing::internal::CaptureStderr();
                outcomes.insert(Start());
                // Nothing that a journal names is lost to a power cut, so the start has nothing to drop.
                EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
                ++folders;
            }
        }
        if (cut == calls.size()) break;

        std::istringstream words(calls[cut]);
        std::string verb, from, to;
        words >> verb >> from >> to;
        if (verb == "fsync" && from == folder) {
            for (const std::string& step : unsynced) {
                std::istringstream done(step);
                std::string doneVerb, doneFrom, doneTo;
                done >> doneVerb >> doneFrom >> doneTo;
                if (doneVerb == "make") durable[doneFrom] = made.at(doneFrom);
                if (doneVerb == "rename" && durable.contains(doneFrom))
                    durable[doneTo] = durable[doneFrom], durable.erase(doneFrom);
                if (doneVerb == "unlink") durable.erase(doneFrom);
            }
            unsynced.clear();
            made.clear();
        } else if (verb == "fsync") {
            const auto known = made.find(from);
            if (known == made.end()) {
                made[from] = static_cast<int>(files.size());
                files.push_back({contents[cut]});
                unsynced.push_back("make " + from);
            } else {
                files[static_cast<std::size_t>(known->second)] = {contents[cut]};
            }
        } else {
            unsynced.push_back(calls[cut]);
        }
    }
    EXPECT_THAT(outcomes, ElementsAre("new", "old"));
    EXPECT_GT(folders, 100);
}

TEST_F(Commits, AFileThatCannotBeReadIsNamedOnceAndNoSaveOfTheRunReplacesMovesOrRemovesIt) {
    Fill("old");
    const Files::Path coins = dataFolder.path / "coins";
    // A hiccup of the disk passes.
    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    StorageFaults::FailReads("coins", EIO, 1);
    EXPECT_EQ(Files::Read(coins), "old");

    // A start that never read the file well.
    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    StorageFaults::FailReads("coins", EIO);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Files::Read(coins), std::nullopt);
    EXPECT_TRUE(Files::Exists(coins)) << "a file that cannot be read is not missing";
    Commit("new");
    EXPECT_TRUE(Files::Flush());
    Files::Batch removal(dataFolder.path);
    removal.Remove(coins);
    Files::Commit(std::move(removal));
    EXPECT_TRUE(Files::Flush());
    EXPECT_THROW(Files::Write(coins, "new"), std::system_error);
    EXPECT_EQ(Files::SetAside(coins), std::nullopt);
    // However well the disk reads again, this run never takes what it holds for its own.
    StorageFaults::ReadAll();
    Commit("newer");
    EXPECT_TRUE(Files::Flush());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, HasSubstr(coins.string() + " "));
    EXPECT_THAT(said, HasSubstr("Input/output error"));
    EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "old"), Pair("price", "newer"), Pair("skin", "newer")));
}

TEST_F(Commits, AFolderThatCannotBeListedIsNamedOnceAndNothingInItIsReplaced) {
    Fill("old");
    // A store that lists its files to read them would take every one for missing, and save its defaults over them.
    StorageFaults::FailListings(dataFolder.path.filename().string(), EIO);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Files::UseDataFolder(dataFolder.path));
    EXPECT_THAT(Files::List(dataFolder.path), testing::IsEmpty());
    EXPECT_FALSE(Files::CanSave());
    Files::List(dataFolder.path);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, HasSubstr(dataFolder.path.string() + " "));
    EXPECT_THAT(said, HasSubstr("Input/output error"));

    // However well it reads again, this run never replaces what it could not see.
    StorageFaults::ListAll();
    Commit("new");
    EXPECT_FALSE(Files::Flush());
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "old"), Pair("price", "old"), Pair("skin", "old")));
}

TEST_F(Commits, AFileOrFolderThatTheRunReadWellOrSavedAnswersFromThatWhenALaterLookFails) {
    const Files::Path coins = dataFolder.path / "coins";
    // Saved by this run, or read whole by a start.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "read at the start" : "saved by the run");
        Fill("old");
        if (restarted) {
            EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
            EXPECT_EQ(Files::Read(coins), "old");
            EXPECT_THAT(Files::List(dataFolder.path), ElementsAre("coins", "price", "skin"));
        }
        StorageFaults::FailReads("coins", EIO);
        StorageFaults::FailListings(dataFolder.path.filename().string(), EIO);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Files::Read(coins), "old");
        EXPECT_TRUE(Files::Exists(coins));
        EXPECT_TRUE(Files::MayReplace(coins));
        Files::Batch batch(dataFolder.path);
        batch.Write(coins, "new");
        batch.Write(dataFolder.path / "level", "new");
        batch.Remove(dataFolder.path / "skin");
        Files::Commit(std::move(batch));
        EXPECT_TRUE(Files::Flush());
        EXPECT_EQ(Files::Read(coins), "new");
        EXPECT_THAT(Files::List(dataFolder.path), ElementsAre("coins", "level", "price"));
        EXPECT_TRUE(Files::CanSave());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        StorageFaults::ReadAll();
        StorageFaults::ListAll();
        EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "new"), Pair("level", "new"), Pair("price", "old")));
        LayOut({});
    }
}

TEST_F(Commits, ABatchWhoseFolderCannotBeListedStillCompletesTheRunsOwnJournalFirst) {
    Fill("old");
    StorageFaults::FailOnce("rename price.PID.tmp price", EIO);
    Commit("one");
    EXPECT_FALSE(Files::Flush());
    // The journal is in place, and the run's last listing of the folder was taken before it was.
    StorageFaults::FailListings(dataFolder.path.filename().string(), EIO);
    // A batch that lay under it would write its temporary files over the journal's, and take them away as it fails.
    StorageFaults::FailOnce("rename saves.PID.journal.PID.tmp saves.PID.journal", ENOSPC);
    CommitFiles({{"level", "two"}, {"price", "two"}});
    EXPECT_FALSE(Files::Flush());
    EXPECT_EQ(TakeErrors(), 2);

    StorageFaults::ListAll();
    EXPECT_TRUE(Files::UseDataFolder(dataFolder.path));
    EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "one"), Pair("price", "one"), Pair("skin", "one")));
}

TEST_F(StorageTest, AFolderBelowTheDataFolderThatCannotBeListedIsNamedHoweverWellItWasListedBefore) {
    // Its files are written by other means too, and the run keeps no account of those it writes there.
    const Files::Path below = dataFolder.path / "below";
    Files::Write(below / "first", "one");
    Files::Write(below / "second", "two");
    StorageFaults::FailListings("below", EIO);
    testing::internal::CaptureStderr();
    EXPECT_THAT(Files::List(below), testing::IsEmpty());
    EXPECT_FALSE(Files::MayReplace(below / "second"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(below.string() + " "));
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(Commits, AFolderNamedAsAJournalHoldsBackNeitherTheStartNorASave) {
    const Files::Path named = dataFolder.path / fmt::format("saves.{}.journal", EndedProcess());
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "a folder that the player may not open" : "a folder");
        LayOut({});
        Fill("old");
        std::filesystem::create_directory(named);
        if (closed) {
            // Root plays as an ordinary user, who is given the folder.
            if (geteuid() == 0) {
                const std::optional<OrdinaryUser::Ids> player = OrdinaryUser::Find();
                if (!player) GTEST_SKIP() << "the system has no ordinary user to play as";
                std::vector<Files::Path> given{dataFolder.path};
                for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path))
                    given.push_back(entry.path());
                for (const Files::Path& path : given) ASSERT_EQ(chown(path.c_str(), player->user, player->group), 0);
            }
            std::filesystem::permissions(named, std::filesystem::perms::none);
            if (!OrdinaryUser::Finds([&] {
                    return access(dataFolder.path.c_str(), W_OK | X_OK) == 0 && access(named.c_str(), R_OK) != 0;
                }))
                GTEST_SKIP() << "no process here is a player whom the folder's mode keeps from opening it";
        }
        EXPECT_TRUE(InARunOfItsOwn([&] {
            if (closed && !OrdinaryUser::Become()) std::_Exit(2);
            testing::internal::CaptureStderr();
            const bool writable = Files::UseDataFolder(dataFolder.path);
            Commit("new");
            const bool saved = Files::Flush();
            const std::string said = testing::internal::GetCapturedStderr();
            return writable && saved && said.empty();
        })) << "the folder held back the start or the save";
        std::filesystem::permissions(named, std::filesystem::perms::owner_all);
        EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "new"), Pair("price", "new"), Pair("skin", "new")));
    }
}

TEST_F(Commits, ASaveWhoseThreadCannotStartIsWrittenAtOnce) {
    Fill("old");
    StorageFaults::FailThreadStart(1);
    Commit("new");
    EXPECT_TRUE(Files::Flush());
    EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "new"), Pair("price", "new"), Pair("skin", "new")));
}

TEST_F(Commits, ABatchThatFailsBeforeItsJournalIsInPlaceLeavesNothingOnTheDisk) {
    for (const char* call : {"fsync skin.PID.tmp", "fsync saves.PID.journal.PID.tmp",
                             "rename saves.PID.journal.PID.tmp saves.PID.journal"}) {
        SCOPED_TRACE(call);
        Fill("old");
        StorageFaults::FailOnce(call, ENOSPC);
        Commit("new");
        EXPECT_FALSE(Files::Flush());
        EXPECT_EQ(TakeErrors(), 1);
        EXPECT_THAT(Folder(), ElementsAre(Pair("coins", "old"), Pair("price", "old"), Pair("skin", "old")));

        // It goes with the next batch.
        Files::Commit(Files::Batch(dataFolder.path));
        EXPECT_TRUE(Files::Flush());
        EXPECT_EQ(Start(), "new");
    }
}

TEST_F(StorageTest, AWriteSweepsTheTemporaryFilesOfItsOwnFileThatEarlierRunsLeft) {
    const Files::Path folder = dataFolder.path / "cache", file = folder / "list.xml";
    const Files::Path left[] = {folder / fmt::format("list.xml.{}.tmp", EndedProcess()),
                                folder / fmt::format("list.xml.{}.tmp", getppid())};
    const Files::Path kept[] = {folder / fmt::format("notes.xml.{}.tmp", EndedProcess()),
                                folder / fmt::format("deep/list.xml.{}.tmp", EndedProcess())};
    for (const Files::Path& copy : kept) Files::Write(copy, "whole");
    for (const Files::Path& copy : left) Files::Write(copy, "half");

    Files::Write(file, "list");
    for (const Files::Path& copy : left) EXPECT_FALSE(std::filesystem::exists(copy)) << copy;
    for (const Files::Path& copy : kept) EXPECT_EQ(Files::Read(copy), "whole") << copy;
}

TEST_F(StorageTest, PreferencesKeepTheirTypesOnceSavedByLeaving) {
    Preferences::SetInt("int", -2);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("endless", INFINITY);
    Preferences::SetString("text", "\"视频\"\n");
    EXPECT_FALSE(std::filesystem::exists(preferencesFile));
    engine.Leave();
    Preferences::Unload();

    EXPECT_EQ(Preferences::GetInt("int"), -2);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_GT(Preferences::GetFloat("endless"), 1e38f);
    EXPECT_EQ(Preferences::GetString("text"), "\"视频\"\n");

    Preferences::DeleteKey("int");
    Preferences::Save();
    Preferences::Unload();
    EXPECT_FALSE(Preferences::HasKey("int"));
}

TEST_F(StorageTest, ASaveThatFailsAtTheQuitIsTriedOnceMore) {
    StorageFaults::FailOnce("fsync preferences.json.PID.tmp", EIO);
    Preferences::SetInt("level", 4);
    engine.Leave();
    EXPECT_EQ(TakeErrors(), 1);
    std::ifstream file(preferencesFile);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), HasSubstr("\"level\": 4"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.path), {}), 1) << "a copy was left";
}

TEST_F(StorageTest, LosingFocusSavesThePreferences) {
    Preferences::SetInt("level", 4);
    engine.SetFocus(false);
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("level"), 4);
}

TEST_F(StorageTest, WhatLosingFocusSavesIsOnTheDiskBeforeTheGameGoesOn) {
    const pid_t child = fork();
    if (child == 0) {
        // The game may be killed as soon as it has lost focus, even on a slow disk.
        StorageFaults::SlowDown(std::chrono::milliseconds(20));
        Preferences::SetInt("level", 4);
        engine.SetFocus(false);
        std::raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("level"), 4);
}

TEST_F(StorageTest, APreferenceThatCannotBeReadCostsOnlyItselfAndTheFileIsSetAside) {
    const std::pair<std::string, std::vector<std::string>> files[] = {
        {"", {}},
        {"[1]", {}},
        {R"({"level": 4)", {}},
        {R"({"level": 4, "odd": [], "huge": 99999999999})", {"level"}},
        {"{\n  \"big\": 1e400,\n  \"level\": 4,\n  \"name\": \"Ann\"\n}\n", {"level", "name"}},
        {"{\"\xff\": 1, \"level\": 4}", {"level"}},
        {"{\"level\": 4, \"cut\": \"half\n  \"name\": \"Ann\"}", {"level", "name"}},
        {R"({"level": 4, "name": "Ann", "tail": 12)", {"level", "name"}},
        {R"({"level": 4}  junk)", {"level"}},
    };
    for (const auto& [text, readable] : files) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(dataFolder.path);
        Files::Write(preferencesFile, text);
        Preferences::Unload();
        std::vector<std::string> read;
        for (const char* key : {"level", "name", "huge", "big", "cut", "tail"}) {
            if (Preferences::HasKey(key)) read.emplace_back(key);
        }
        EXPECT_EQ(read, readable);
        EXPECT_EQ(Preferences::GetInt("level", 4), 4);
        const bool damaged = text.find("huge") == std::string::npos;
        EXPECT_EQ(Files::Read(dataFolder.path / "preferences.json.bad"), damaged ? std::optional(text) : std::nullopt);

        // What was read is saved whole at once, and the damage is gone.
        EXPECT_TRUE(Preferences::Save());
        Files::Flush();
        Preferences::Unload();
        EXPECT_EQ(Preferences::HasKey("level"), !readable.empty());
    }
}

TEST_F(StorageTest, ADamagedFileSetAsideNeverReplacesOneSetAsideBefore) {
    const Files::Path bad = dataFolder.path / "preferences.json.bad",
                      second = dataFolder.path / "preferences.json.2.bad";
    for (const std::string damaged : {"{first", "{second", "{second", "{first"}) {
        Files::Write(preferencesFile, damaged);
        Preferences::Unload();
        Preferences::HasKey("level");
    }
    EXPECT_EQ(Files::Read(bad), "{first");
    EXPECT_EQ(Files::Read(second), "{second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.path), {}), 3);
}

TEST(TableTest, ReadsTypedValuesInTheOrderOfTheFile) {
    const Table table = Table::Parse(R"({"z": 2, "at": [1, 2.5, 3], "tint": "#ff0000", "kinds": ["b"]})", "t.json");
    EXPECT_THAT(table.Keys(), ElementsAre("z", "at", "tint", "kinds"));
    EXPECT_EQ(table.Float("z"), 2);
    EXPECT_EQ(table.Int("absent", 9), 9);
    EXPECT_EQ(table.Vector("at"), Vec3(1, 2.5f, 3));
    EXPECT_EQ(table.Colour("tint"), Color::Red);
    EXPECT_EQ(table["kinds"].Items()[0].OneOf({"a", "b"}), 1);
}

TEST(TableTest, AFaultNamesTheFileTheKeyAndWhatWasExpected) {
    const Table row =
        Table::Parse(R"({"rows": [{"n": 1.5, "big": 4294967296, "at": [1, 2], "tint": "red"}]})", "t.json")["rows"]
            .Items()[0];
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { row.Int("n", 0); }, "t.json: rows[0].n: expected a whole number of 32 bits, found 1.5"},
        {[&] { row.Int("big"); }, "rows[0].big: expected a whole number"},
        {[&] { row.Text("name"); }, "t.json: rows[0].name: expected a value"},
        {[&] { row.Vector("at"); }, "rows[0].at: expected a list of 3 numbers"},
        {[&] { row.List<bool>("at"); }, "rows[0].at[0]: expected true or false"},
        {[&] { row.Colour("tint"); }, "expected a colour"},
        {[&] {
             row["tint"].OneOf({"a", "b"});
         },
         R"(expected one of "a", "b", found "red")"},
        {[] { Table::Parse("{,", "t.json"); }, "t.json: expected JSON"},
        {[] { Table::Load("data/absent.json"); }, "data/absent.json"},
    };
    for (const auto& [read, message] : faults)
        EXPECT_THAT(read, testing::ThrowsMessage<TableError>(HasSubstr(message)));
}

TEST(TableTest, NestingThatCouldOverflowTheStackIsRefusedButBracketsInATextAreNot) {
    const std::string opening(200'000, '['), closing(200'000, ']');
    EXPECT_THROW(Table::Parse(R"({"a":)" + opening + closing + R"(,"b":1})", "answer"), TableError);
    EXPECT_EQ(Table::Parse(R"({"a":"\")" + opening + R"(","b":1})", "answer").Int("b"), 1);
}

TEST(EncodingTest, Base64GoesBothWaysAndRefusesWhatIsNot) {
    const std::pair<std::string, const char*> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\0"s, "+/8A"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Encoding::ToBase64(bytes), text);
        EXPECT_EQ(Encoding::FromBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "====", "Z=g=", "Zm9!"})
        EXPECT_EQ(Encoding::FromBase64(text), std::nullopt) << text;
}

TEST(CryptoTest, MatchesPublishedVectors) {
    EXPECT_EQ(Encoding::ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Encoding::ToHex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THAT(Encoding::ToHex(Crypto::Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea414140de5dae2223"));

    const std::string key(32, '\0'), block(16, '\0');
    const std::string cipher = Crypto::AesEncrypt(block, key, block).value();
    EXPECT_EQ(Encoding::ToHex(cipher.substr(0, 16)), "dc95c078a2408989ad48a21492842087");
    EXPECT_EQ(Crypto::AesDecrypt(cipher, key, block), block);
    EXPECT_EQ(Crypto::AesDecrypt(cipher.substr(1), key, block), std::nullopt);
    EXPECT_EQ(Crypto::AesEncrypt(block, "short", block), std::nullopt);
}

TEST(GuidTest, NewOnesDifferAndAreWellFormed) {
    EXPECT_NE(Guid::New(), Guid::New());
    EXPECT_THAT(Guid::New().ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
