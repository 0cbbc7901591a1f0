/*
 * Parses the command line, picks a script file or standard input as the command source, then feeds
 * it to one session, with output going to standard output.
 */
#include <fstream>
#include <iostream>

#include "playtest/Script.h"
#include "playtest/Session.h"

namespace {

constexpr std::string_view Usage =
    R"(usage: playtest [--data DIR] [--seed N] [--size 540x960] [--now UNIX_SECONDS] [--settings FILE]
                [--flag NAME=on|off]... [--render] [SCRIPT]

Plays the game with no window. Commands come one a line, from SCRIPT or standard input:
  wait S, until S TEXT, tap X Y, tap WORDS, drag X Y ..., stroke U V ..., back, focus on|off, clock S,
  ads fill|nofill|fail, shot FILE.png, state, journal, stats, home, start, race, quit, kill
See docs/playtest.md.
)";

}  // namespace

int main(int argc, char** argv) {
    CommandLine line(argc, argv);
    return line.Run("playtest", Usage, [&line] {
        const Playtest::Options options = Playtest::Options::Parse(line);
        std::ifstream script(options.script);
        // With no script named, the failed open of an empty path is expected and selects standard
        // input below. A directory is tested separately because on some platforms opening one
        // succeeds and only reading fails.
        if (!options.script.empty() && (!script || std::filesystem::is_directory(options.script))) {
            throw UsageError("cannot read the script " + options.script.string());
        }

        // Built only after the script check, so a bad path is reported before a session exists.
        Playtest::Session session(options);
        return Playtest::RunScript(session, script.is_open() ? script : std::cin, std::cout);
    });
}
