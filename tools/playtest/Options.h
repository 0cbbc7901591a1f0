#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/CommandLine.h"

namespace Playtest {

/// How a run is set up. With no data folder it gets a temporary one.
struct Options : GameOptions {
    std::uint64_t seed = 1;
    std::int64_t now = 1'710'417'600;   ///< Unix seconds at frame 0: noon on 14 March 2024
    std::map<std::string, bool> flags;  ///< A/B overrides, by property name
    bool render = false;                ///< draws every frame, and not only the shots
    bool sound = false;                 ///< opens the audio device, so that sounds are made and mixed
    /// Shows every frame in a real window, with sound, at the pace of the wall clock.
    bool window = false;
    std::filesystem::path script;  ///< empty for standard input

    /// Throws `UsageError`.
    static Options Parse(CommandLine& line);
};

}  // namespace Playtest
