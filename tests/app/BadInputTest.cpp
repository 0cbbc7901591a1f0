/*
 * Runs the two programs as shell commands with faulty input and checks the exit status and both
 * output streams. Status 2 goes with the usage text when the command line is wrong, status 1 with
 * a complaint when the start fails, and status 0 with a complaint when the game can go on without
 * what it lacks. Some cases make their own broken files in the same shell line, before the program
 * starts.
 */
#include <gmock/gmock.h>

#include "support/Shell.h"

namespace {

using testing::HasSubstr;

TEST(BadInput, AnUnknownOptionOrABadValueGivesTheUsageAndStatusTwo) {
    // Where --data is followed by --size, the next option must not be taken for the folder. The
    // long run of nines does not fit 32 bits, so a size has to be checked for range as well as for
    // digits.
    for (const char* command : {
             "tarnhollow --fast",
             "tarnhollow stray",
             "tarnhollow --data",
             "tarnhollow --data --size 540x960",
             "tarnhollow --size 540",
             "tarnhollow --size 0x960",
             "tarnhollow --size 540x960x2",
             "tarnhollow --size 99999999999x960",
             "tarnhollow --settings missing.json",
             "tarnhollow --flag DEFEAT_FASTER=on",
             "playtest --seed one",
             "playtest --now 999999999999999",
             "playtest --flag DEFEAT_FASTER",
             "playtest --flag DEFEAT_FASTER=maybe",
             "playtest --flag NO_SUCH_FLAG=on",
             "playtest missing.txt",
             "playtest .",
         }) {
        const ShellResult result = RunShell(command);
        EXPECT_EQ(result.status, 2) << command;
        // The newline in front means that the usage is not the first thing printed: a line comes
        // before it.
        EXPECT_THAT(result.err, HasSubstr("\nusage: ")) << command;
        EXPECT_EQ(result.out, "") << command;
    }
}

TEST(BadInput, NoDisplayOrNoOpenGlGivesOneLineAndStatusOne) {
    for (const auto& [command, complaint] : {
             std::pair{"tarnhollow", "no display"},
             // The system's D-Bus library keeps a block when SDL fails this late, which the leak checker would report.
             std::pair{"ASAN_OPTIONS=detect_leaks=0 DISPLAY=unix:4321 tarnhollow", "no display"},
             std::pair{"SDL_VIDEODRIVER=dummy tarnhollow", "no OpenGL"},
         }) {
        const ShellResult result = RunShell(command);
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.err, HasSubstr(complaint)) << command;
        // One newline in all, so nothing else may add a line of its own beside the complaint.
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
    }
}

TEST(BadInput, BrokenSettingsStopTheStartAndAreNamed) {
    // A pipeline ends with the status of its last command, so the status checked here is
    // playtest's and not echo's.
    const ShellResult result = RunShell("echo '{' > broken.json; echo state | playtest --settings broken.json");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("broken.json"));
    EXPECT_EQ(result.out, "");
}

// The assets are links, and rm takes away just the link to the data folder. The -L of cp then
// follows links and writes real files, so the change in each case stays in the copy.
TEST(BadInput, ADataFileThatNoSectionReadsOrASectionWithoutItsFileStopsTheStartAndIsNamed) {
    // A copy of the driver beside assets of its own, whose data folder is a copy that the case changes.
    const std::string copy =
        "cp \"$(command -v playtest)\" . && mkdir assets && ln -s \"$(dirname \"$(command -v "
        "playtest)\")\"/assets/* assets/ && rm assets/data && cp -rL \"$(dirname \"$(command -v "
        "playtest)\")\"/assets/data assets/data && ";
    for (const auto& [change, named] : {
             std::pair{"echo '{}' > assets/data/lanterns.json", "data/lanterns.json"},
             std::pair{"rm assets/data/quests.json", "data/quests.json"},
         }) {
        const ShellResult result = RunShell(copy + change + " && echo state | ./playtest");
        EXPECT_EQ(result.status, 1) << change;
        EXPECT_THAT(result.err, HasSubstr(named)) << change;
        EXPECT_EQ(result.out, "") << change;
    }
}

TEST(BadInput, ADataFolderThatCannotBeWrittenIsNamedOnceAndTheGameRuns) {
    // The touch makes blocker a plain file, so no folder can be made beneath it.
    const ShellResult result = RunShell("touch blocker; echo 'wait 1' | playtest --data blocker/profile");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.err, HasSubstr("blocker/profile"));
    // First and last place agree when the name occurs once. They would also agree if it were
    // absent, which the check above rules out.
    EXPECT_EQ(result.err.find("blocker/profile"), result.err.rfind("blocker/profile")) << result.err;
}

}  // namespace
