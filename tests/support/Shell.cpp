/*
 * Wraps the command in a subshell whose output goes to two files in a temporary folder, and reads
 * them before the folder goes.
 */
#include "support/Shell.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/storage/Files.h"
#include "playtest/TemporaryFolder.h"

ShellResult RunShell(const std::string& command) {
    const Playtest::TemporaryFolder folder;
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The newline before the closing bracket lets the command end in a comment.
    const std::string script = fmt::format(
        "cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME && "
        "export HOME='{0}' PATH='{1}':\"$PATH\" SDL_AUDIODRIVER=none && ({2}\n) >.out 2>.err </dev/null",
        folder.Path().string(), programs, command);
    const int status = std::system(script.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder.Path() / ".out").value_or(""),
            Files::Read(folder.Path() / ".err").value_or("")};
}
