#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The two folders the game knows, and whole-file reads and writes. Contents are bytes held in a string.
namespace Files {

using Path = std::filesystem::path;

/// Where everything the player has earned is kept: `$XDG_DATA_HOME/tarnhollow` unless another folder was chosen.
const Path& DataFolder();

/// Chooses and creates the data folder; an empty path means the usual one. If it cannot be written, says so on stderr
/// and returns false: the game still runs, but keeps nothing. Otherwise removes the copies that `Write` left where its
/// process ended in mid-write.
bool UseDataFolder(const Path& folder);

/// False once `UseDataFolder` has said that it cannot be written: there is no point in complaining at every save.
bool CanSave();

/// The `assets` folder beside the executable.
const Path& AssetsFolder();

/// The whole file, or nothing if it is missing or cannot be read.
std::optional<std::string> Read(const Path& file);

/// Writes beside the file and renames over it, so that a crash leaves the old content or the new, never a part.
/// Creates missing folders. Throws `std::system_error`.
void Write(const Path& file, std::string_view bytes);

}  // namespace Files
