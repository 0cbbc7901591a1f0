#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The two folders the game knows, whole-file reads and writes, and saves that reach the disk whole. Contents are bytes
/// held in a string.
namespace Files {

using Path = std::filesystem::path;

/// Where everything the player has earned is kept: `$XDG_DATA_HOME/tarnhollow` unless another folder was chosen.
const Path& DataFolder();

/// Chooses and creates the data folder; an empty path means the usual one. If it cannot be written, says so on stderr
/// and returns false: the game still runs, but keeps nothing, and reads answer from the saves that a process ended in
/// mid-commit. Otherwise it finishes those saves, and removes what those that never reached their commit left behind.
/// A save that cannot be finished is said on stderr, keeps its copies, answers reads, and is finished before the next
/// save of the folder; one whose copies are not what it saved is dropped whole, and stderr names the file. A file that
/// cannot be replaced (a folder in its place) is left out, and named, as a batch does.
bool UseDataFolder(const Path& folder);

/// False once `UseDataFolder` has said that it cannot be written: there is no point in complaining at every save.
bool CanSave();

/// The `assets` folder beside the executable.
const Path& AssetsFolder();

/// The whole file, or nothing if it is missing or cannot be read. A file that a save is still taking to the disk reads
/// as that save left it, and so do `Exists` and `List`.
std::optional<std::string> Read(const Path& file);
bool Exists(const Path& file);
/// The names of the regular files in the folder, in no order.
std::vector<std::string> List(const Path& folder);

/// Writes beside the file, syncs, and renames over it, so that a crash or a power cut leaves the old content or the
/// new, never a part. Creates missing folders, durably, and removes the copies of the same file that ended processes
/// left. Throws `std::system_error`. It waits for the disk: saves of the player's progress are a `Batch`.
void Write(const Path& file, std::string_view bytes);

/// Changes to the files of one folder that reach the disk together: after a kill or a power cut at any moment, the
/// next start finds every one of them made, or none.
class Batch {
public:
    explicit Batch(Path folder) : folder(std::move(folder)) {}

    /// A name of a file in the folder: a path that leads elsewhere is refused with `std::invalid_argument`.
    void Write(const Path& file, std::string bytes);
    void Remove(const Path& file);

    bool Empty() const { return changes.empty(); }
    const Path& Folder() const { return folder; }

private:
    friend void Commit(Batch batch);
    friend struct Writer;

    std::string NameOf(const Path& file) const;

    Path folder;
    /// By file name; none removes the file.
    std::map<std::string, std::optional<std::string>> changes;
};

/// Hands the batch to a thread of its own, so that syncing never holds up a frame, or writes it at once where no
/// thread can be started. Batches reach the disk in the order they were committed. One that fails is logged, and goes
/// with the next batch of its folder. A file that cannot be replaced (a folder in its place, a file the process may not
/// write) is logged once, and the rest of the batch goes without it; the file goes again with each later batch.
void Commit(Batch batch);

/// Waits until every batch committed so far is on the disk, or has failed. True if none has failed since the last call.
bool Flush();

/// Keeps the bytes of a damaged file beside it as `NAME.bad`, or `NAME.2.bad` and on where an earlier one is taken by
/// other bytes: nothing that a player might want back is overwritten. The file itself stays. Gives the name, or none
/// if it could not.
std::optional<Path> SetAside(const Path& file);

/// Removes from `folder`, not below it, the copies that `Write` and `Commit` left of files that `isOwn` accepts by
/// name, where the process that wrote them has ended. Another copy of the game may still be writing its own.
void SweepCopies(const Path& folder, const std::function<bool(std::string_view name)>& isOwn);

}  // namespace Files
