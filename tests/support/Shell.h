#pragma once

#include <string>

/// How a command ended, and what it wrote.
struct ShellResult {
    int status = -1;
    std::string out, err;
};

/// Runs a shell command in an empty folder of its own, which is also its home, with no display, no sound, and the
/// built programs on its path.
ShellResult RunShell(const std::string& command);
