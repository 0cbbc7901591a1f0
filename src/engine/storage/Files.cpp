#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include "engine/storage/Strings.h"

namespace Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool canSave = true;

Path UsualDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && Path(data).is_absolute()) return Path(data) / "tarnhollow";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/tarnhollow";
}

Path& ChosenDataFolder() {
    static Path folder = UsualDataFolder();
    return folder;
}

bool WriteThrough(const Path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
    return std::fflush(file.get()) == 0;
}

constexpr std::string_view CopyExtension = ".tmp";

/// Where a process writes a file before it renames it into place. The process id keeps two copies of the game out of
/// each other's half-written files.
Path CopyBeside(const Path& file, pid_t writer) { return fmt::format("{}.{}{}", file.string(), writer, CopyExtension); }

/// The process id in a copy that `CopyBeside` named, or none if `path` isn't one.
std::optional<pid_t> WriterOf(const Path& path) {
    if (path.extension() != CopyExtension) return std::nullopt;
    const std::string id = path.stem().extension().string();
    return id.empty() ? std::nullopt : ParseNumber<pid_t>(std::string_view(id).substr(1));
}

/// A process that ends in mid-write leaves its copy beside the file, and a player whose game is killed often would see
/// them pile up. Another copy of the game may still be writing its own, so only those of ended processes go.
void SweepCopiesOfEndedWriters(const Path& folder) {
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path());
        if (writer && *writer > 0 && kill(*writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

}  // namespace

const Path& DataFolder() { return ChosenDataFolder(); }

bool UseDataFolder(const Path& folder) {
    std::error_code error;
    ChosenDataFolder() = folder.empty() ? UsualDataFolder() : std::filesystem::absolute(folder, error);
    std::filesystem::create_directories(DataFolder(), error);
    canSave = !error && access(DataFolder().c_str(), W_OK | X_OK) == 0;
    if (!canSave) {
        fmt::print(stderr, "The data folder {} cannot be written: progress will not be kept.\n", DataFolder().string());
        return false;
    }
    SweepCopiesOfEndedWriters(DataFolder());
    return true;
}

bool CanSave() { return canSave; }

const Path& AssetsFolder() {
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

std::optional<std::string> Read(const Path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;

    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void Write(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    const Path beside = CopyBeside(file, getpid());
    if (WriteThrough(beside, bytes) && std::rename(beside.c_str(), file.c_str()) == 0) return;

    const int reason = errno;
    std::remove(beside.c_str());
    throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
}

}  // namespace Files
