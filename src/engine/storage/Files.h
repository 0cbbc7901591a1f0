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
/// mid-commit. Otherwise it replays those saves, and removes what those that never reached their commit left behind.
/// A save that cannot be completed (a rename fails, or a file it needs cannot be read) is said on stderr, keeps its
/// temporary files, answers reads, and is completed before the next save of the folder. Where a file it needs cannot
/// be read, the run leaves every file that it names as it is, and reads answer from the old state, whole, or, once
/// some of it is in place, from what it makes of each file it could read. One whose temporary files are not what it
/// saved is dropped whole, and stderr names the file. A file that cannot be replaced (a folder in its place, or one
/// whose rename is refused for want of permission) is left out, and named, as a batch does. The folder serves one
/// running copy of the game: what other processes left there is an earlier run's. Returns false, too, where the folder
/// cannot be read through.
bool UseDataFolder(const Path& folder);

/// False once `UseDataFolder` has said that the data folder cannot be written, or a listing of it has said that it
/// cannot be read: there is no point in complaining at every save.
bool CanSave();

/// The `assets` folder beside the executable.
const Path& AssetsFolder();

/// The whole file, or nothing if it is missing or cannot be read. A file that a save is still taking to the disk reads
/// as that save left it, and so do `Exists` and `List`.
///
/// A read that fails for any reason but absence (no such file, or no such folder on the way) is tried again a few times
/// over a short while. A file that still cannot be read is named once on stderr, reads as nothing for the rest of the
/// run, though `Exists` says it is there, and no save of the run replaces, removes or sets it aside: what it holds
/// waits for the next start.
std::optional<std::string> Read(const Path& file);
bool Exists(const Path& file);
/// The names of the regular files in the folder, and of the entries whose type cannot be told, in no order. A folder
/// that cannot be read through is named once on stderr, and nothing in it is saved from then on, since a save could no
/// longer tell what it replaces.
std::vector<std::string> List(const Path& folder);

/// False for a file that the run leaves as it is: one that could not be read, or one of a save that has to wait for a
/// file it could not read.
bool MayReplace(const Path& file);

/// Writes beside the file, syncs, and renames over it, so that a crash or a power cut leaves the old content or the
/// new, never a part. Creates missing folders, durably, and removes the temporary files of the same file that earlier
/// runs left. Throws `std::system_error`, also for a file that the run leaves as it is. It waits for the disk: saves
/// of the player's progress are a `Batch`.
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
/// thread can be started. Batches reach the disk in the order they were committed. One that fails is logged, unless
/// the one before failed for the same reason, and goes with the next batch of its folder. A file that cannot be
/// replaced (a folder in its place, a file the process may not write, a folder that allows no rename over it, such as
/// another user's file in a sticky folder, a rename refused for want of permission) is logged once, and the rest of
/// the batch goes without it; the file goes again with each later batch. A file that the run leaves as it is goes the
/// same way, unsaid, since it was named when it was found.
void Commit(Batch batch);

/// Waits until every batch committed so far is on the disk, or has failed. True if none has failed since the last call.
bool Flush();

/// Keeps the bytes of a damaged file beside it as `NAME.bad`, or `NAME.2.bad` and on where an earlier one is taken by
/// other bytes: nothing that a player might want back is overwritten. The file itself stays. Gives the name, or none
/// if it could not, or if the run leaves the file as it is.
std::optional<Path> SetAside(const Path& file);

/// Removes from `folder`, not below it, the temporary files that `Write` and `Commit` of earlier runs left of files
/// that `isOwn` accepts by name, except those that a save which has to wait still needs.
void SweepTemporaryFiles(const Path& folder, const std::function<bool(std::string_view name)>& isOwn);

}  // namespace Files
