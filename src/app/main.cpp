/*
 * Starts the game from the command line. The options are parsed inside `CommandLine::Run`, which
 * reports bad ones with the usage, and `Play` then builds what the game needs and runs it to its
 * end.
 */
#include <random>

#include <fmt/core.h>

#include "app/Desktop.h"
#include "app/Game.h"
#include "platform/Window.h"

namespace {

constexpr std::string_view Usage = R"(usage: tarnhollow [--data DIR] [--settings FILE] [--size WIDTHxHEIGHT]

  --data DIR       where progress is kept (default: $XDG_DATA_HOME/tarnhollow)
  --settings FILE  JSON that overrides keys of assets/settings.json
  --size WxH       the window's first size (default: 540x960, or what the desktop has room for)

Draw with the mouse or a finger. Escape is the back key.
)";

int Play(const GameOptions& options) {
    // Locals are destroyed in reverse, so the game leaves and saves while the audio is still open
    // and the folder still locked. Keep the lock first.
    const FolderLock folder = ClaimDataFolder(options);
    Desktop desktop(options.size);
    Game game(options, std::random_device()());
    desktop.Play(game);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line(argc, argv);
    return line.Run("tarnhollow", Usage, [&line] {
        GameOptions options;
        while (line.Next()) {
            if (!options.Take(line)) line.RejectOption();
        }

        // Caught here and not in `Run`, which would only print it: a player who started the game
        // from an icon sees no terminal.
        try {
            return Play(options);
        } catch (const DataFolderRefused& busy) {
            // Said on stderr first, for whoever started the game from a terminal; the box waits for a click.
            fmt::print(stderr, "tarnhollow: {}\n", busy.what());
            Window::Tell(Desktop::Title, busy.what());
            return 1;
        }
    });
}
