#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Strings.h"

namespace {

using Path = std::filesystem::path;

/// The lock file, made where it is missing. Where it may not be written, as in a read-only folder that an earlier run
/// left it in, it is opened for reading: a lock needs no more.
int Open(const Path& path) {
    constexpr int Always = O_NOFOLLOW | O_CLOEXEC;
    const int made = open(path.c_str(), O_RDWR | O_CREAT | Always, 0644);
    if (made >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) return made;
    return open(path.c_str(), O_RDONLY | Always);
}

int Lock(int file) {
    for (;;) {
        if (flock(file, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

/// Whether `path` still leads to the open file: a lock on one that another process has replaced or removed meanwhile
/// holds nothing.
bool IsInPlace(int file, const Path& path) {
    struct stat opened = {};
    struct stat there = {};
    return fstat(file, &opened) == 0 && lstat(path.c_str(), &there) == 0 && opened.st_dev == there.st_dev &&
           opened.st_ino == there.st_ino;
}

/// The process that holds the lock, as it wrote itself in. One that has only just taken it may not have yet, and
/// leaves an earlier holder's number, which counts only while that process lives.
std::optional<pid_t> HolderOf(int file) {
    char text[32];
    const ssize_t count = pread(file, text, sizeof text, 0);
    if (count <= 0) return std::nullopt;
    std::string_view id(text, static_cast<std::size_t>(count));
    if (id.ends_with('\n')) id.remove_suffix(1);
    const std::optional<pid_t> holder = ParseNumber<pid_t>(id);
    if (!holder || *holder <= 0 || (kill(*holder, 0) != 0 && errno == ESRCH)) return std::nullopt;
    return holder;
}

/// Only a process that is turned away reads it, so it need not reach the disk. A file open for reading alone keeps
/// the number it has.
void WriteHolder(int file) {
    const std::string id = fmt::format("{}\n", getpid());
    [[maybe_unused]] const bool written =
        ftruncate(file, 0) == 0 && pwrite(file, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
}

/// A rename or a new entry is on the disk only once its folder is synced.
bool SyncFolder(const Path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = handle >= 0 && fsync(handle) == 0;
    if (handle >= 0) close(handle);
    return synced;
}

/// Makes the folder and those above it that are missing, each made durable by a sync of the folder it is in, so that
/// a power cut can't take the saves away with their folder. The lock file is never written over: a process that has
/// locked one would hold nothing once another had replaced it.
bool MakeFolders(const Path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    const Path above = folder.has_parent_path() ? folder.parent_path() : Path(".");
    if (above == folder || !MakeFolders(above)) return false;
    return (mkdir(folder.c_str(), 0755) == 0 || std::filesystem::is_directory(folder, error)) && SyncFolder(above);
}

void SayUnlocked(const Path& folder, int reason) {
    // Where the folder may not be written, the storage says so, and nothing is written there anyway.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return;
    fmt::print(stderr,
               "The folder {} cannot be locked ({}): another copy of the game on it would not be turned away.\n",
               folder.string(), std::strerror(reason));
}

std::string Sentence(const Path& folder, std::optional<pid_t> holder) {
    return holder ? fmt::format("{} is in use by process {}", folder.string(), *holder)
                  : fmt::format("{} is in use by another process", folder.string());
}

}  // namespace

FolderLock::InUse::InUse(Path folder, std::optional<pid_t> holder)
    : runtime_error(Sentence(folder, holder)), folder(std::move(folder)), holder(holder) {}

FolderLock::FolderLock(const Path& folder) {
    const Path path = folder / FileName;
    // Where it can't be made, the storage says so once the folder is chosen, and the game keeps nothing.
    if (!MakeFolders(folder)) return;
    constexpr int MostTries = 3;
    for (int tried = 0; tried < MostTries; ++tried) {
        if (TryFile(folder, path)) return;
    }
    SayUnlocked(folder, EBUSY);
}

FolderLock::~FolderLock() {
    if (file >= 0) close(file);
}

bool FolderLock::TryFile(const Path& folder, const Path& path) {
    const int opened = Open(path);
    if (opened < 0) {
        SayUnlocked(folder, errno);
        return true;
    }
    if (const int reason = Lock(opened)) {
        const std::optional<pid_t> holder = reason == EWOULDBLOCK ? HolderOf(opened) : std::nullopt;
        close(opened);
        if (reason == EWOULDBLOCK) throw InUse(folder, holder);
        SayUnlocked(folder, reason);
        return true;
    }
    if (!IsInPlace(opened, path)) {
        close(opened);
        return false;
    }
    WriteHolder(opened);
    file = opened;
    return true;
}
