#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

/// Where a lock is, as the kernel lists it.
struct Place {
    dev_t device = 0;
    ino_t inode = 0;
};

/// "MAJOR:MINOR:INODE", with the device's numbers in hex.
std::optional<Place> ParsePlace(std::string_view where) {
    const std::size_t first = where.find(':'), second = where.rfind(':');
    if (first == second || second == where.npos) return std::nullopt;
    const auto hex = [](std::string_view text) {
        unsigned number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
    };
    const std::optional<unsigned> major = hex(where.substr(0, first)),
                                  minor = hex(where.substr(first + 1, second - first - 1));
    const std::optional<ino_t> inode = ParseNumber<ino_t>(where.substr(second + 1));
    if (!major || !minor || !inode) return std::nullopt;
    return Place{makedev(*major, *minor), *inode};
}

/// The process whose lock on `file` the kernel lists, where it lists locks and can name the process.
std::optional<pid_t> ListedHolderOf(int file) {
    struct stat opened = {};
    if (fstat(file, &opened) != 0) return std::nullopt;
    std::ifstream locks("/proc/locks");
    std::string line;
    // An inode's number is only unique on its device. Some file systems list their locks under a device of their own,
    // not the one that the file's status gives; the holder's lock is listed all the same, so that where no line has
    // the file's device, the only lock on its inode is the holder's.
    std::optional<pid_t> onTheInode;
    int locksOnTheInode = 0;
    while (std::getline(locks, line)) {
        // "1: FLOCK  ADVISORY  WRITE 1234 fd:01:567 0 EOF": the process, then the device and the inode.
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, where;
        pid_t holder = 0;
        if (!(fields >> number >> kind >> advisory >> mode >> holder >> where) || kind != "FLOCK") continue;
        const std::optional<Place> place = ParsePlace(where);
        if (!place || place->inode != opened.st_ino) continue;
        // A holder beyond this process's pid namespace is listed as 0.
        const std::optional<pid_t> named = holder > 0 ? std::optional(holder) : std::nullopt;
        if (place->device == opened.st_dev) return named;
        onTheInode = named;
        ++locksOnTheInode;
    }
    return locksOnTheInode == 1 ? onTheInode : std::nullopt;
}

/// The process that holds the lock. The kernel's list tells it best; failing that, the number the holder wrote in,
/// which counts only while that process lives: one that has only just taken the lock, or may not write the file,
/// leaves an earlier holder's number there.
std::optional<pid_t> HolderOf(int file) {
    if (const std::optional<pid_t> listed = ListedHolderOf(file)) return listed;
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

/// Where the folder may not be written, the storage says so, and nothing is written there anyway: no lock is needed.
/// Where it may, a copy that went on without one could save over another's progress.
void RefuseIfWritable(const Path& folder, int reason) {
    if (access(folder.c_str(), W_OK | X_OK) == 0) throw FolderLock::Unlockable(folder, reason);
}

std::string Sentence(const Path& folder, std::optional<pid_t> holder) {
    return holder ? fmt::format("{} is in use by process {}", folder.string(), *holder)
                  : fmt::format("{} is in use by another process", folder.string());
}

}  // namespace

FolderLock::InUse::InUse(Path folder, std::optional<pid_t> holder)
    : runtime_error(Sentence(folder, holder)), folder(std::move(folder)), holder(holder) {}

FolderLock::Unlockable::Unlockable(Path folder, int error)
    : runtime_error(fmt::format("{} cannot be locked ({})", folder.string(), std::strerror(error))),
      folder(std::move(folder)),
      error(error) {}

FolderLock::FolderLock(const Path& folder) {
    const Path path = folder / FileName;
    // Where it can't be made, the storage says so once the folder is chosen, and the game keeps nothing. One made
    // whose making could not be synced is there all the same, and is written to: it is locked like any other.
    std::error_code unknown;
    if (!MakeFolders(folder) && !std::filesystem::is_directory(folder, unknown)) return;
    constexpr int MostTries = 3;
    for (int tried = 0; tried < MostTries; ++tried) {
        if (TryFile(folder, path)) return;
    }
    RefuseIfWritable(folder, EBUSY);
}

FolderLock::~FolderLock() {
    if (file >= 0) close(file);
}

bool FolderLock::TryFile(const Path& folder, const Path& path) {
    const int opened = Open(path);
    if (opened < 0) {
        RefuseIfWritable(folder, errno);
        return true;
    }
    if (const int reason = Lock(opened)) {
        const std::optional<pid_t> holder = reason == EWOULDBLOCK ? HolderOf(opened) : std::nullopt;
        close(opened);
        if (reason == EWOULDBLOCK) throw InUse(folder, holder);
        RefuseIfWritable(folder, reason);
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
