#include "engine/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Strings.h"

namespace Files {
namespace {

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

[[noreturn]] void Fail(const Path& path, int reason = errno) {
    throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    int Get() const { return fd; }

private:
    int fd;
};

/// Writes the whole of `bytes` to a file just created or emptied, and returns once they are on the disk.
void WriteDurably(const Descriptor& file, const Path& path, std::string_view bytes) {
    if (file.Get() < 0) Fail(path);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) Fail(path, count < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(count);
    }
    if (fsync(file.Get()) != 0) Fail(path);
}

int Create(const Path& path) { return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }

void WriteDurably(const Path& path, std::string_view bytes) { WriteDurably(Descriptor(Create(path)), path, bytes); }

/// A rename or a removal is on the disk only once its folder is synced.
void SyncFolder(const Path& folder) {
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() < 0 || fsync(handle.Get()) != 0) Fail(folder);
}

void Rename(const Path& from, const Path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(to);
}

// Reading tells a file that isn't there from one that is there but can't be read. Only the second may hold what a
// player has earned, so it is looked at again, and if it still can't be read, no save of the run replaces it.

bool IsAbsent(int error) { return error == ENOENT || error == ENOTDIR; }

/// A disk's hiccup passes: a look that fails for any reason but absence is tried three more times, over a fifth of a
/// second.
template <class Look>
auto Retried(const Look& look) {
    auto found = look();
    for (const int milliseconds : {10, 40, 150}) {
        if (found.error == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        found = look();
    }
    return found;
}

/// What a read found: the bytes, or none where no file is there; and why a file that is there could not be read.
struct Found {
    std::optional<std::string> bytes;
    int error = 0;
};

Found ReadAll(const Descriptor& file) {
    std::string bytes;
    char block[16384];
    for (ssize_t count; (count = read(file.Get(), block, sizeof block)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {std::nullopt, errno};
        bytes.append(block, static_cast<std::size_t>(count));
    }
    return {std::move(bytes)};
}

/// What is on the disk, and nothing that a save is still taking there. A folder in the file's place, or anything else
/// that is not a file, holds nothing to read.
Found ReadOnce(const Path& path) {
    // A pipe of that name holds nothing up.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return {std::nullopt, IsAbsent(errno) ? 0 : errno};
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) return {std::nullopt, errno};
    if (!S_ISREG(status.st_mode)) return {};
    return ReadAll(file);
}

Found ReadDisk(const Path& path) {
    return Retried([&] { return ReadOnce(path); });
}

/// Whether a file is there, and why that could not be told.
struct Presence {
    bool file = false;
    int error = 0;
};

Presence LookOnce(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {false, IsAbsent(errno) ? 0 : errno};
    return {S_ISREG(status.st_mode)};
}

/// What a folder holds, and why it could not be read through. A folder that isn't there holds nothing.
struct Listing {
    std::vector<std::filesystem::directory_entry> entries;
    int error = 0;
    /// The folder could not be read through now, and these are what it held when it last could.
    bool remembered = false;
};

/// The last good listing of the data folder. The folder is this run's alone, so what it held then, and what the run's
/// own saves made of it since, is what it holds now. The folders below it are not, in the same sense: their files are
/// added by other means, and the run keeps no account of those that it writes there.
struct LastListings {
    std::mutex lock;
    std::map<Path, std::vector<std::filesystem::directory_entry>> folders;

    static LastListings& The() {
        static LastListings* const listings = new LastListings;
        return *listings;
    }
};

Listing ListFolder(const Path& folder) {
    Listing found = Retried([&] {
        Listing listing;
        std::error_code error;
        for (std::filesystem::directory_iterator at(folder, error);
             !error && at != std::filesystem::directory_iterator(); at.increment(error))
            listing.entries.push_back(*at);
        if (error && !IsAbsent(error.value())) listing.error = error.value();
        return listing;
    });
    const Path normal = folder.lexically_normal();
    if (normal != DataFolder().lexically_normal()) return found;
    LastListings& last = LastListings::The();
    const std::scoped_lock held(last.lock);
    if (found.error == 0) {
        last.folders.insert_or_assign(normal, found.entries);
    } else if (const auto seen = last.folders.find(normal); seen != last.folders.end()) {
        found = {seen->second, 0, true};
    }
    return found;
}

/// Whether the entry may be a file: a regular file, or one whose type cannot be told, as where the file system keeps
/// none in its folders and the look at the entry fails. Only a read can tell what that one holds.
bool MayBeFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) || (error && !IsAbsent(error.value()));
}

constexpr std::string_view TemporaryExtension = ".tmp";

/// Where a process writes a file before it renames it into place. The process id keeps what one run left apart from
/// what the next writes.
Path TemporaryFile(const Path& file, pid_t writer) {
    return fmt::format("{}.{}{}", file.string(), writer, TemporaryExtension);
}

/// The process id in a temporary file that `TemporaryFile` named, or none if `path` isn't one.
std::optional<pid_t> WriterOf(const Path& path) {
    if (path.extension() != TemporaryExtension) return std::nullopt;
    const std::string id = path.stem().extension().string();
    return id.empty() ? std::nullopt : ParseNumber<pid_t>(std::string_view(id).substr(1));
}

// A batch of several files is committed by its journal: the length and the SHA-256 of each finished temporary file,
// written and synced after them, and closed by an end mark that carries the SHA-256 of all before it. Once the whole
// journal is in place, the next start, or the next batch, replays it: it renames into place what a kill left short of
// its place. Until then, the temporary files are thrown away.
constexpr std::string_view JournalPrefix = "saves.", JournalExtension = ".journal";
constexpr std::string_view JournalHeading = "Tarnhollow saves 2\n";
/// What the previous version wrote: names alone, with nothing to check a temporary file by.
constexpr std::string_view NamesOnlyHeading = "Tarnhollow saves\n";
constexpr char Written = 'w', Removed = 'r', Ended = 'e';

struct Entry {
    char kind = Written;
    std::string name;
    /// The temporary file's length in bytes and its SHA-256 in hex; none in a journal of names only.
    std::size_t length = 0;
    std::string digest;
};

struct Journal {
    std::vector<Entry> entries;
    /// False for a journal of names only.
    bool checked = true;
};

/// By file name; none removes the file.
using Changes = std::map<std::string, std::optional<std::string>>;

std::string JournalName(pid_t writer) { return fmt::format("{}{}{}", JournalPrefix, writer, JournalExtension); }

std::optional<pid_t> JournalWriter(std::string_view name) {
    if (!name.starts_with(JournalPrefix) || !name.ends_with(JournalExtension)) return std::nullopt;
    name.remove_prefix(JournalPrefix.size());
    name.remove_suffix(JournalExtension.size());
    return ParseNumber<pid_t>(name);
}

/// A journal names files of its own folder only: one that leads anywhere else is not ours.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

std::string Digest(std::string_view bytes) { return Encoding::ToHex(Crypto::Sha256(bytes)); }

std::string Listed(const std::vector<Entry>& entries) {
    std::string listed(JournalHeading);
    for (const Entry& entry : entries) {
        listed += entry.kind == Written ? fmt::format("{}{} {} {}", Written, entry.length, entry.digest, entry.name)
                                        : Removed + entry.name;
        listed += '\0';
    }
    return fmt::format("{}{}{}", listed, Ended, Digest(listed)) + '\0';
}

/// "LENGTH DIGEST NAME", as a journal lists a written file.
std::optional<Entry> ParseWritten(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::optional<std::size_t> length = ParseNumber<std::size_t>(text.substr(0, space));
    text.remove_prefix(space + 1);
    constexpr std::size_t DigestLength = 64;
    if (!length || text.size() <= DigestLength || text[DigestLength] != ' ') return std::nullopt;
    return Entry{Written, std::string(text.substr(DigestLength + 1)), *length,
                 std::string(text.substr(0, DigestLength))};
}

/// Not one of ours, whatever its name, unless it was cut short in its heading.
bool IsJournal(std::string_view listed) {
    const auto heads = [&](std::string_view heading) {
        return listed.starts_with(heading) || heading.starts_with(listed);
    };
    return heads(JournalHeading) || heads(NamesOnlyHeading);
}

/// The entries of a whole journal, or none if it was cut short or damaged: then it commits nothing.
std::optional<Journal> Parse(const std::string_view whole) {
    const bool namesOnly = whole.starts_with(NamesOnlyHeading);
    if (!namesOnly && !whole.starts_with(JournalHeading)) return std::nullopt;
    std::string_view listed = whole.substr((namesOnly ? NamesOnlyHeading : JournalHeading).size());
    Journal journal{{}, !namesOnly};
    for (std::size_t end; (end = listed.find('\0')) != std::string_view::npos; listed.remove_prefix(end + 1)) {
        std::string_view text = listed.substr(0, end);
        if (text.empty()) return std::nullopt;
        const char kind = text.front();
        text.remove_prefix(1);
        if (kind == Ended) {
            const std::string_view before = whole.substr(0, whole.size() - listed.size());
            if (listed.size() != end + 1 || text != (namesOnly ? std::string() : Digest(before))) return std::nullopt;
            return journal;
        }
        std::optional<Entry> entry;
        if (kind == Removed) entry = Entry{Removed, std::string(text)};
        if (kind == Written) entry = namesOnly ? Entry{Written, std::string(text)} : ParseWritten(text);
        if (!entry || !IsPlainName(entry->name)) return std::nullopt;
        journal.entries.push_back(std::move(*entry));
    }
    return std::nullopt;
}

/// What renaming a batch into place came to.
struct Renamed {
    /// Why it stopped short, or 0.
    int error = 0;
    /// The entries whose file the process may not replace, each with why.
    std::vector<std::pair<Entry, int>> refused;
};

/// Renames each finished temporary file of the entries into place, and removes what they remove, up to the first that
/// fails. A file that the process may not replace (a file of another owner that the folder's rule protects, or one
/// that may not be changed at all) would fail at every try, so that it is passed over, and the rest goes on.
Renamed RenameIntoPlace(const Path& folder, const std::vector<Entry>& entries, pid_t writer) {
    Renamed renamed;
    for (const Entry& entry : entries) {
        const Path target = folder / entry.name;
        const bool done = entry.kind == Written
                              ? std::rename(TemporaryFile(target, writer).c_str(), target.c_str()) == 0
                              : unlink(target.c_str()) == 0 || errno == ENOENT;
        if (done) continue;
        if (errno != EPERM && errno != EACCES) {
            renamed.error = errno;
            break;
        }
        renamed.refused.emplace_back(entry, errno);
    }
    return renamed;
}

void RemoveTemporaryFiles(const Path& folder, const std::vector<Entry>& entries, pid_t writer) {
    for (const Entry& entry : entries) {
        if (entry.kind == Written) std::remove(TemporaryFile(folder / entry.name, writer).c_str());
    }
}

/// What a replay finds of one entry.
struct Checked {
    enum { Ready, InPlace, Damaged, Unreadable } found = Ready;
    /// What the entry makes of its file.
    std::optional<std::string> bytes;
    /// For a file it could not read, which, and why.
    std::string unread;
};

bool Matches(const Entry& entry, const std::optional<std::string>& bytes) {
    return bytes && bytes->size() == entry.length && Digest(*bytes) == entry.digest;
}

/// A temporary file that is missing is in place already only where the file holds what the journal says it does: a
/// newer batch never lies under an older journal, and a temporary file that a power cut lost must not pass for one in
/// place. A temporary file is damaged only when it was read whole and doesn't match.
Checked Check(const Path& folder, const Entry& entry, pid_t writer, bool checked) {
    const Path target = folder / entry.name;
    std::error_code error;
    if (entry.kind == Removed)
        return {std::filesystem::symlink_status(target, error).type() == std::filesystem::file_type::not_found
                    ? Checked::InPlace
                    : Checked::Ready};
    const auto unreadable = [](const Path& file, int reason) {
        return Checked{Checked::Unreadable, std::nullopt,
                       fmt::format("{} cannot be read: {}", file.string(), std::strerror(reason))};
    };
    const Path temporary = TemporaryFile(target, writer);
    Found copy = ReadDisk(temporary);
    if (copy.error) return unreadable(temporary, copy.error);
    if (copy.bytes)
        return {!checked || Matches(entry, copy.bytes) ? Checked::Ready : Checked::Damaged, std::move(copy.bytes)};
    Found now = ReadDisk(target);
    if (now.error) return unreadable(target, now.error);
    return {!checked || Matches(entry, now.bytes) ? Checked::InPlace : Checked::Damaged, std::move(now.bytes)};
}

/// Whether the process may replace what others own in a folder that lets each replace only their own, as the
/// superuser may.
bool OwnsEveryFile() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, capabilities) != 0) return geteuid() == 0;
    return (capabilities[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

/// Why a save cannot replace or remove the file, or 0: a folder in its place, a file the process may not write, a
/// folder that allows it no rename, or, in a sticky folder such as /tmp, a file that is neither the process's own nor
/// the folder owner's. Each would fail its rename at every try.
int Obstacle(const Path& target, bool written) {
    struct stat file {};
    if (lstat(target.c_str(), &file) != 0) return IsAbsent(errno) ? 0 : errno;
    struct stat followed {};
    if (stat(target.c_str(), &followed) == 0 && S_ISDIR(followed.st_mode)) return EISDIR;
    if (written && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    const Path folder = target.parent_path();
    struct stat above {};
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 || stat(folder.c_str(), &above) != 0)
        return errno;
    const bool sticky = (above.st_mode & S_ISVTX) != 0;
    if (sticky && file.st_uid != geteuid() && above.st_uid != geteuid() && !OwnsEveryFile()) return EPERM;
    return 0;
}

/// A journal that has to wait, with the temporary files it names, and what it commits meanwhile.
struct PendingJournal {
    Path journal;
    pid_t writer = 0;
    std::string reason;
    /// What it makes of its files, where every temporary file it names could be read; where one could not, what it
    /// makes of each that it could, once some of its batch is in place, and nothing while none is.
    Changes changes;
    /// Every file that it names, where a file it needs could not be read: until it is replayed, what it makes of them
    /// is unknown, and the run leaves them as they are.
    std::vector<std::string> leftAlone;
    /// The journal itself could not be read, so that nothing is known of what it commits.
    bool unseen = false;
    /// Some of the temporary files it names are still there.
    bool keepsTemporaryFiles = false;
};

/// The entries of a journal, sorted by what a replay does with them.
struct Sorted {
    std::vector<Entry> ready, blocked, damaged;
    /// Each blocked file, with why.
    std::vector<std::string> obstacles;
    /// Why the first file that an entry needs could not be read; empty where each could be.
    std::string unread;
    Changes changes;
    /// Some of the batch is in place already.
    bool begun = false;
};

/// A file that a save cannot replace, and why, as the line that names it says.
std::string Described(const Path& file, int reason) {
    return fmt::format("{} ({})", file.string(), std::strerror(reason));
}

Sorted SortEntries(const Path& folder, const Journal& journal, pid_t writer, bool writable) {
    Sorted sorted;
    for (const Entry& entry : journal.entries) {
        Checked checked = Check(folder, entry, writer, journal.checked);
        if (checked.found == Checked::Unreadable) {
            if (sorted.unread.empty()) sorted.unread = std::move(checked.unread);
            continue;
        }
        if (checked.found == Checked::Damaged) {
            sorted.damaged.push_back(entry);
            continue;
        }
        // As in a batch, a file that cannot be replaced is left out: a rename that fails at every try would hold back
        // this journal's other files, and every later save of the folder.
        const int reason =
            checked.found == Checked::Ready && writable ? Obstacle(folder / entry.name, entry.kind == Written) : 0;
        if (reason != 0) {
            sorted.blocked.push_back(entry);
            sorted.obstacles.push_back(Described(folder / entry.name, reason));
            continue;
        }
        sorted.begun |= checked.found == Checked::InPlace;
        if (checked.found == Checked::Ready) sorted.ready.push_back(entry);
        sorted.changes[entry.name] = std::move(checked.bytes);
    }
    return sorted;
}

void SayBlocked(const std::string& journal, const std::vector<std::string>& obstacles) {
    if (!obstacles.empty())
        fmt::print(stderr, "The save in {} is completed without {}, which cannot be written.\n", journal,
                   fmt::join(obstacles, ", "));
}

/// A damaged temporary file costs the whole batch while none of it is in place, so that the old state stays whole.
/// Once some is, the old state is gone, and the rest of the new one is the nearest to a whole.
void DropDamaged(const Path& folder, const std::string& journal, const Journal& parsed, pid_t writer, bool writable,
                 Sorted& sorted) {
    std::vector<std::string> names;
    for (const Entry& entry : sorted.damaged) names.push_back(entry.name);
    if (!sorted.damaged.empty() && !sorted.begun) {
        fmt::print(stderr,
                   "The save in {} is dropped, as the temporary file of {} is not what it saved: the files stay as "
                   "they were.\n",
                   journal, fmt::join(names, ", "));
        sorted.ready.clear();
        sorted.blocked.clear();
        sorted.changes.clear();
        if (writable) RemoveTemporaryFiles(folder, parsed.entries, writer);
    } else if (!sorted.damaged.empty()) {
        fmt::print(stderr, "The save in {} is completed without {}, whose temporary file is not what it saved.\n",
                   journal, fmt::join(names, ", "));
        if (writable) RemoveTemporaryFiles(folder, sorted.damaged, writer);
    }
    SayBlocked(journal, sorted.obstacles);
}

/// Renames the ready files into place, removes what is left of the rest, and then the journal. Gives why it stopped
/// short, or nothing.
std::optional<std::string> Complete(const Path& folder, const Path& journal, pid_t writer, const Sorted& sorted) {
    try {
        const Renamed renamed = RenameIntoPlace(folder, sorted.ready, writer);
        if (renamed.error) {
            SyncFolder(folder);
            return std::strerror(renamed.error);
        }
        std::vector<Entry> blocked = sorted.blocked;
        std::vector<std::string> refused;
        for (const auto& [entry, reason] : renamed.refused) {
            blocked.push_back(entry);
            refused.push_back(Described(folder / entry.name, reason));
        }
        SayBlocked(journal.filename().string(), refused);
        // Last, so that a start after a kill before here finds the temporary file, and completes the rest again rather
        // than dropping the batch for damaged.
        RemoveTemporaryFiles(folder, blocked, writer);
        SyncFolder(folder);
        if (unlink(journal.c_str()) != 0) Fail(journal);
        SyncFolder(folder);
    } catch (const std::system_error& error) {
        return error.what();
    }
    return std::nullopt;
}

/// Whether the folder holds any temporary file of the writer's.
bool HasTemporaryFiles(const Path& folder, pid_t writer) {
    return std::ranges::any_of(ListFolder(folder).entries, [&](const std::filesystem::directory_entry& entry) {
        return WriterOf(entry.path()) == writer;
    });
}

/// Whether any of the temporary files that the entries name is still there.
bool AnyTemporaryFileLeft(const Path& folder, const std::vector<Entry>& entries, pid_t writer) {
    return std::ranges::any_of(entries, [&](const Entry& entry) {
        if (entry.kind != Written) return false;
        const Presence there = LookOnce(TemporaryFile(folder / entry.name, writer));
        return there.file || there.error != 0;
    });
}

/// A journal that a replay completed, or dropped.
struct Replayed {
    Path journal;
    /// The files that it names.
    std::vector<std::string> named;
    /// A temporary file of it was not what it saved, and none of it was in place: its files hold what they held
    /// before it.
    bool dropped = false;
};

/// Replays a journal: checks each temporary file it names, and completes the batch. Gives the journal back as pending
/// where it has to wait: a rename failed, a file it needs could not be read, or the folder cannot be written, where it
/// only tells what the journal commits. `replayed` receives the files of a journal that was replayed, and whether it
/// was dropped whole.
std::optional<PendingJournal> Replay(const Path& folder, const Path& journal, pid_t writer, bool writable,
                                     Replayed& replayed) {
    const Found listed = ReadDisk(journal);
    if (listed.error)
        return PendingJournal{.journal = journal,
                              .writer = writer,
                              .reason = fmt::format("it cannot be read: {}", std::strerror(listed.error)),
                              .unseen = true,
                              // Each temporary file of its writer may be one of its own.
                              .keepsTemporaryFiles = HasTemporaryFiles(folder, writer)};
    if (!listed.bytes || !IsJournal(*listed.bytes)) return std::nullopt;

    const std::string name = journal.filename().string();
    const std::optional<Journal> parsed = Parse(*listed.bytes);
    const std::vector<Entry> entries = parsed ? parsed->entries : std::vector<Entry>();
    const auto pending = [&](std::string reason, Changes changes, std::vector<std::string> leftAlone = {}) {
        return PendingJournal{.journal = journal,
                              .writer = writer,
                              .reason = std::move(reason),
                              .changes = std::move(changes),
                              .leftAlone = std::move(leftAlone),
                              .keepsTemporaryFiles = AnyTemporaryFileLeft(folder, entries, writer)};
    };
    Sorted sorted;
    if (parsed) sorted = SortEntries(folder, *parsed, writer, writable);
    if (!parsed && !listed.bytes->empty())
        fmt::print(stderr, "The save journal {} is damaged, and the save it held is dropped.\n", name);
    // A file that could not be read may be the very one that damage would drop, or keep, so that the run leaves every
    // file of the batch as it is, for the next start to replay. Half a batch is no state that the game ever saved:
    // while none of it is in place, reads answer from the old state, whole. Once some is, the old state is gone, and
    // they answer what the journal makes of each file it could read, the nearest to a whole.
    if (!sorted.unread.empty()) {
        std::vector<std::string> all;
        for (const Entry& entry : entries) all.push_back(entry.name);
        return pending(std::move(sorted.unread), sorted.begun ? std::move(sorted.changes) : Changes(), std::move(all));
    }
    if (parsed) DropDamaged(folder, name, *parsed, writer, writable, sorted);
    replayed.dropped = !sorted.damaged.empty() && !sorted.begun;
    if (!writable) return pending("the folder cannot be written", std::move(sorted.changes));
    if (std::optional<std::string> stopped = Complete(folder, journal, writer, sorted))
        return pending(std::move(*stopped), std::move(sorted.changes));
    for (const Entry& entry : entries) replayed.named.push_back(entry.name);
    return std::nullopt;
}

/// Why a batch cannot be saved while the journal waits.
std::string HeldBack(const PendingJournal& journal) {
    return fmt::format("the save in {} cannot be completed: {}", journal.journal.string(), journal.reason);
}

/// What the replay of every journal of a folder left.
struct Recovery {
    std::vector<PendingJournal> pending;
    std::vector<Replayed> replayed;
    /// Why the folder could not be read through, or 0.
    int error = 0;
};

Recovery RecoverJournals(const Path& folder, bool writable) {
    Listing listing = ListFolder(folder);
    // A listing that the run remembers may be older than the journal that its own last batch left where it failed.
    const Path own = folder / JournalName(getpid());
    if (listing.remembered &&
        std::ranges::none_of(listing.entries, [&](const auto& entry) { return entry.path() == own; })) {
        std::error_code unknown;
        listing.entries.emplace_back(own, unknown);
    }
    Recovery recovery{.error = listing.error};
    for (const auto& entry : listing.entries) {
        // Where the entry's type cannot be told, the read tells: one that cannot be read waits. A folder of that name
        // is none of ours, even one that may not be opened.
        const std::optional<pid_t> writer = JournalWriter(entry.path().filename().string());
        if (!writer || !MayBeFile(entry)) continue;
        Replayed replayed{entry.path()};
        if (std::optional<PendingJournal> pending = Replay(folder, entry.path(), *writer, writable, replayed)) {
            recovery.pending.push_back(std::move(*pending));
        } else {
            recovery.replayed.push_back(std::move(replayed));
        }
    }
    return recovery;
}

/// The temporary files that the journals of the folder name: they are all that is left of a save that has to be
/// completed. Where a journal cannot be read, every temporary file of its writer may be one.
struct Named {
    std::set<std::string> files;
    std::set<pid_t> writers;

    bool Holds(const std::string& file, pid_t writer) const { return files.contains(file) || writers.contains(writer); }
};

Named NamedTemporaryFiles(const std::vector<std::filesystem::directory_entry>& entries) {
    Named named;
    for (const auto& file : entries) {
        const std::optional<pid_t> writer = JournalWriter(file.path().filename().string());
        if (!writer || !MayBeFile(file)) continue;
        const Found listed = ReadDisk(file.path());
        if (listed.error) named.writers.insert(*writer);
        const std::optional<Journal> journal = listed.bytes ? Parse(*listed.bytes) : std::nullopt;
        if (!journal) continue;
        for (const Entry& entry : journal->entries) {
            if (entry.kind == Written) named.files.insert(TemporaryFile(entry.name, *writer).string());
        }
    }
    return named;
}

/// Creates the folder and those above it that are missing, each made durable by a sync of the folder it is in.
void CreateFolders(const Path& folder) {
    std::vector<Path> missing;
    std::error_code error;
    for (Path at = folder; !at.empty() && !std::filesystem::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
        if (mkdir(made->c_str(), 0755) != 0 && errno != EEXIST) Fail(*made);
        SyncFolder(made->has_parent_path() ? made->parent_path() : Path("."));
    }
}

/// What a committed batch is about to make of a file.
struct InFlight {
    std::optional<std::string> bytes;
    /// 0 for what a pending journal commits.
    std::uint64_t batch = 0;
    /// Its batch failed, or could not write it: it goes again with the next one.
    bool unsaved = false;
};

using Skipped = std::vector<std::pair<std::string, int>>;

}  // namespace

/// The thread that takes batches to the disk, what they will have made of their files until they have, and what no
/// batch of this run may touch.
struct Writer {
    std::mutex lock;
    std::condition_variable idle;
    std::deque<std::pair<std::uint64_t, Batch>> queue;
    std::map<Path, InFlight> inFlight;
    /// The files that a save could not write, and has said so.
    std::set<Path> unkept;
    /// The files that this run found there but could not read: they read as nothing.
    std::set<Path> unreadable;
    /// Those, and the files of a journal that needed a file it could not read. No save of this run replaces, removes
    /// or sets one aside, so that what it holds waits for the next start.
    std::set<Path> leftAlone;
    /// The journals that could not be read, whose files are unknown until a batch replays them.
    std::set<Path> unseenJournals;
    /// The folders that could not be read through: a save of this run could not tell what it replaces there.
    std::set<Path> unlisted;
    /// What the files of the data folder, not below it, held when this run last read them whole or saved them, none for
    /// one it removed. The folder is the run's alone, so that a later read that fails answers from these, and the file
    /// stays the run's to replace.
    std::map<Path, std::optional<std::string>> known;
    /// Why the last batch failed, or empty: a save that fails again for the same reason is not said again.
    std::string lastFailure;
    /// Why each journal that the start left waiting holds back a batch, as the start said it.
    std::set<std::string> saidAtStart;
    std::uint64_t batches = 0;
    bool writing = false, failed = false;

    static Writer& The() {
        // Never destroyed, so that a save under way at the exit still finds it; the exit waits for it instead.
        static Writer* const writer = [] {
            auto* made = new Writer;
            std::atexit([] { Flush(); });
            return made;
        }();
        return *writer;
    }

    const InFlight* Find(const Path& path) {
        const auto found = inFlight.find(path.lexically_normal());
        return found == inFlight.end() ? nullptr : &found->second;
    }

    /// A new start forgets what the last found.
    void Restart() {
        const std::scoped_lock held(lock);
        unkept.clear();
        unreadable.clear();
        leftAlone.clear();
        unseenJournals.clear();
        unlisted.clear();
        known.clear();
        lastFailure.clear();
        saidAtStart.clear();
        LastListings& last = LastListings::The();
        const std::scoped_lock forgotten(last.lock);
        last.folders.clear();
    }

    /// What this run knows the file to hold, if it read it whole or saved it. Called with the lock held.
    const std::optional<std::string>* Known(const Path& path) const {
        const auto found = known.find(path.lexically_normal());
        return found == known.end() ? nullptr : &found->second;
    }

    /// Called with the lock held.
    void Know(const Path& path, const std::optional<std::string>& bytes) {
        const Path normal = path.lexically_normal();
        // Only the data folder's own: the game's assets need no second copy in memory, and the folders below hold
        // files that are added to by other means.
        if (normal.parent_path() == DataFolder().lexically_normal()) known.insert_or_assign(normal, bytes);
    }

    /// Names the file once, the first time that a read of it fails for good, and leaves it alone from then on.
    void Unreadable(const Path& path, int reason) {
        {
            const std::scoped_lock held(lock);
            if (!unreadable.insert(path.lexically_normal()).second) return;
            leftAlone.insert(path.lexically_normal());
        }
        Log::Error(
            "The file {} cannot be read ({}): the game goes on without it, and keeps it as it is for the next "
            "start.",
            path.string(), std::strerror(reason));
    }

    /// Once, for a folder that could not be read through: nothing in it is saved from then on.
    void Unlisted(const Path& folder, int reason) {
        {
            const std::scoped_lock held(lock);
            if (!unlisted.insert(folder.lexically_normal()).second) return;
        }
        if (folder.lexically_normal() == DataFolder().lexically_normal()) canSave = false;
        Log::Error("The folder {} cannot be read ({}): the game goes on without what it holds, and keeps it as it is.",
                   folder.string(), std::strerror(reason));
    }

    bool MayReplace(const Path& path) {
        const std::scoped_lock held(lock);
        const Path normal = path.lexically_normal();
        return !leftAlone.contains(normal) && !unlisted.contains(normal.parent_path());
    }

    /// Forgets what the pending journals of `folder`, a lexically normal path, commit: a batch has completed them, or a
    /// start reads them again.
    void ForgetPendingJournals(const Path& folder) {
        std::erase_if(inFlight, [&](const auto& entry) {
            return entry.second.batch == 0 && !entry.second.unsaved && entry.first.parent_path() == folder;
        });
    }

    /// Reads answer from what the pending journals commit, until a batch has completed them. The files of one that
    /// needs a file it could not read are left as they are.
    void Overlay(const Path& folder, const std::vector<PendingJournal>& pending) {
        const std::scoped_lock held(lock);
        const Path normal = folder.lexically_normal();
        ForgetPendingJournals(normal);
        for (const PendingJournal& journal : pending) {
            for (const auto& [name, bytes] : journal.changes) inFlight.try_emplace(normal / name, InFlight{bytes});
            for (const std::string& name : journal.leftAlone) leftAlone.insert(normal / name);
            if (journal.unseen) unseenJournals.insert(journal.journal.lexically_normal());
        }
    }

    /// The names of the files of `folder` that the batch leaves alone. What a journal that could not be read at the
    /// start commits is unknown to this run, which must not write its files over it now that it is in place. What the
    /// run read of a file that a replay has replaced is no longer what the file holds.
    std::set<std::string> LeftAloneIn(const Path& folder, const Recovery& recovery) {
        const std::scoped_lock held(lock);
        const Path normal = folder.lexically_normal();
        std::set<std::string> stillWaiting;
        for (const PendingJournal& journal : recovery.pending)
            stillWaiting.insert(journal.leftAlone.begin(), journal.leftAlone.end());
        for (const auto& [journal, named, dropped] : recovery.replayed) {
            for (const std::string& name : named) known.erase(normal / name);
            const bool unseen = unseenJournals.erase(journal.lexically_normal()) != 0;
            for (const std::string& name : named) {
                // A journal dropped whole leaves the state that the session read, and its files are the run's to
                // replace again, but for those that could not be read, or that another journal still waits on.
                if (dropped && !unreadable.contains(normal / name) && !stillWaiting.contains(name))
                    leftAlone.erase(normal / name);
                if (unseen && !dropped) leftAlone.insert(normal / name);
            }
        }
        if (unlisted.contains(normal))
            throw std::runtime_error(
                fmt::format("the folder {} could not be read, so nothing in it is replaced", folder.string()));
        std::set<std::string> names;
        for (const Path& file : leftAlone) {
            if (file.parent_path() == normal) names.insert(file.filename().string());
        }
        return names;
    }

    void Run() {
        std::unique_lock held(lock);
        while (!queue.empty()) {
            const auto [serial, batch] = std::move(queue.front());
            queue.pop_front();
            held.unlock();
            std::string error;
            Skipped skipped;
            try {
                skipped = Apply(batch);
            } catch (const std::exception& fault) {
                error = fault.what();
            }
            held.lock();
            // A journal that waits on a file it cannot read holds back every batch, between levels, on losing focus
            // and on leaving.
            if (!error.empty() && error != lastFailure) {
                // The start's line named the file and why: this one only says that the save waits on it.
                if (saidAtStart.contains(error))
                    Log::Error("The game was not saved: it waits on the save named at the start.");
                else
                    Log::Error("The game was not saved: {}", error);
            }
            lastFailure = error;
            const Path folder = batch.folder.lexically_normal();
            for (const auto& [name, reason] : skipped) {
                // A file left alone was named when it was found.
                if (reason != 0 && unkept.insert(folder / name).second)
                    Log::Error("The save file {} cannot be replaced ({}): the rest of the save is kept without it.",
                               (folder / name).string(), std::strerror(reason));
            }
            for (const auto& [name, change] : batch.changes) {
                const auto entry = inFlight.find(folder / name);
                const bool kept =
                    error.empty() && std::ranges::find(skipped, name, &Skipped::value_type::first) == skipped.end();
                if (kept) {
                    unkept.erase(folder / name);
                    Know(folder / name, change);
                }
                if (entry == inFlight.end() || entry->second.batch != serial) continue;
                if (kept) {
                    inFlight.erase(entry);
                } else {
                    entry->second.unsaved = true;
                }
            }
            if (error.empty()) {
                // Every journal of the folder is complete now.
                ForgetPendingJournals(folder);
            }
            failed |= !error.empty();
        }
        writing = false;
        idle.notify_all();
    }

    /// Gives the files that it left out, and why: something stands in their place, or, with no reason, the run leaves
    /// them alone.
    Skipped Apply(const Batch& batch) {
        // A batch that failed once its journal was in place, or that a start could not complete, is completed first:
        // no newer batch may lie under it.
        const Recovery recovery = RecoverJournals(batch.folder, true);
        if (recovery.error)
            throw std::system_error(recovery.error, std::generic_category(), "cannot read " + batch.folder.string());
        const std::set<std::string> leftAloneHere = LeftAloneIn(batch.folder, recovery);
        if (!recovery.pending.empty()) throw std::runtime_error(HeldBack(recovery.pending.front()));

        const pid_t self = getpid();
        const Path journal = batch.folder / JournalName(self);
        std::vector<Entry> entries;
        Skipped skipped;
        std::optional<Descriptor> held;
        try {
            for (const auto& [name, change] : batch.changes) {
                const Path target = batch.folder / name;
                if (leftAloneHere.contains(name)) {
                    skipped.emplace_back(name, 0);
                    continue;
                }
                // A file that reads badly now was read well at the start, and is replaced as it stands.
                if (const Found before = ReadOnce(target); before.error == 0 && before.bytes == change) continue;
                if (const int reason = Obstacle(target, change.has_value())) {
                    skipped.emplace_back(name, reason);
                    continue;
                }
                if (!change) {
                    entries.push_back({Removed, name});
                    continue;
                }
                const Path temporary = TemporaryFile(target, self);
                const Descriptor file(Create(temporary));
                if (file.Get() < 0 && (errno == EACCES || errno == EPERM || errno == EISDIR)) {
                    skipped.emplace_back(name, errno);
                    continue;
                }
                entries.push_back({Written, name, change->size(), Digest(*change)});
                WriteDurably(file, temporary, *change);
            }
            if (entries.size() > 1) {
                const Path temporary = TemporaryFile(journal, self);
                held.emplace(Create(temporary));
                WriteDurably(*held, temporary, Listed(entries));
                // The temporary files are to be found wherever the journal is.
                SyncFolder(batch.folder);
                Rename(temporary, journal);
            }
        } catch (...) {
            // Short of its journal, the batch is nothing: none of it may fill the disk.
            RemoveTemporaryFiles(batch.folder, entries, self);
            std::remove(TemporaryFile(journal, self).c_str());
            throw;
        }
        if (entries.empty()) return skipped;

        if (held) SyncFolder(batch.folder);
        const Renamed renamed = RenameIntoPlace(batch.folder, entries, self);
        SyncFolder(batch.folder);
        // What could not be renamed into place is tried again from the journal, by the next batch or the next start.
        if (renamed.error != 0) Fail(batch.folder, renamed.error);
        // The batch is on the disk now. A journal whose removal a power cut undoes finds every temporary file in
        // place, and the next start or batch drops it, so its removal waits for the folder's next sync.
        if (held) unlink(journal.c_str());
        std::vector<Entry> refused;
        for (const auto& [entry, reason] : renamed.refused) {
            refused.push_back(entry);
            skipped.emplace_back(entry.name, reason);
        }
        RemoveTemporaryFiles(batch.folder, refused, self);
        return skipped;
    }
};

namespace {

/// Replays the journals that earlier runs left, and removes what those that never reached their commit left behind.
/// One that has to wait is said on stderr, keeps its temporary files, and answers reads until a batch completes it;
/// where the folder cannot be written, all do. False where the folder could not be read through.
bool Recover(const Path& folder, bool writable) {
    Writer& writer = Writer::The();
    const Recovery recovery = RecoverJournals(folder, writable);
    if (recovery.error) {
        writer.Unlisted(folder, recovery.error);
        return false;
    }
    for (const PendingJournal& journal : writable ? recovery.pending : std::vector<PendingJournal>()) {
        // Where what it commits is unknown, the run saves none of its files: the player is told why that progress
        // isn't kept.
        std::string files;
        if (!journal.leftAlone.empty()) {
            files = journal.leftAlone.back();
            if (journal.leftAlone.size() > 1)
                files = fmt::format("{} and {}",
                                    fmt::join(journal.leftAlone.begin(), journal.leftAlone.end() - 1, ", "), files);
        } else if (journal.unseen) {
            files = "the files it names";
        }
        fmt::print(stderr, "The save in {} cannot be completed ({}): it is kept{} for the next save{}.\n",
                   journal.journal.string(), journal.reason,
                   journal.keepsTemporaryFiles ? ", with its temporary files," : "",
                   files.empty() ? ""
                                 : fmt::format(", and {} are kept as they are until the next start, without this "
                                               "run's progress",
                                               files));
    }
    writer.Overlay(folder, recovery.pending);
    if (writable) {
        // The lines above name each file and why: a batch that a journal holds back for the same reason doesn't say
        // them again.
        const std::scoped_lock held(writer.lock);
        for (const PendingJournal& journal : recovery.pending) writer.saidAtStart.insert(HeldBack(journal));
    }
    if (writable) SweepTemporaryFiles(folder, [](std::string_view name) { return JournalWriter(name).has_value(); });
    return true;
}

}  // namespace

const Path& DataFolder() { return ChosenDataFolder(); }

bool UseDataFolder(const Path& folder) {
    Flush();
    Writer::The().Restart();
    std::error_code error;
    ChosenDataFolder() = folder.empty() ? UsualDataFolder() : std::filesystem::absolute(folder, error);
    try {
        CreateFolders(DataFolder());
        canSave = access(DataFolder().c_str(), W_OK | X_OK) == 0;
    } catch (const std::system_error&) {
        canSave = false;
    }
    if (!canSave) {
        fmt::print(stderr, "The data folder {} cannot be written: progress will not be kept.\n", DataFolder().string());
        Recover(DataFolder(), false);
        return false;
    }
    return Recover(DataFolder(), true);
}

bool CanSave() { return canSave; }

const Path& AssetsFolder() {
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

std::optional<std::string> Read(const Path& path) {
    Writer& writer = Writer::The();
    std::optional<std::optional<std::string>> known;
    {
        const std::scoped_lock held(writer.lock);
        if (const InFlight* inFlight = writer.Find(path)) return inFlight->bytes;
        if (writer.unreadable.contains(path.lexically_normal())) return std::nullopt;
        if (const std::optional<std::string>* bytes = writer.Known(path)) known = *bytes;
    }
    // What the run knows of the file needs no second look at a disk that fails.
    Found found = known ? ReadOnce(path) : ReadDisk(path);
    if (found.error && known) return *known;
    if (found.error) {
        writer.Unreadable(path, found.error);
        return std::nullopt;
    }
    const std::scoped_lock held(writer.lock);
    if (found.bytes || known) writer.Know(path, found.bytes);
    return std::move(found.bytes);
}

bool Exists(const Path& path) {
    Writer& writer = Writer::The();
    std::optional<bool> known;
    {
        const std::scoped_lock held(writer.lock);
        if (const InFlight* inFlight = writer.Find(path)) return inFlight->bytes.has_value();
        if (writer.unreadable.contains(path.lexically_normal())) return true;
        if (const std::optional<std::string>* bytes = writer.Known(path)) known = bytes->has_value();
    }
    const Presence there = known ? LookOnce(path) : Retried([&] { return LookOnce(path); });
    if (there.error && known) return *known;
    if (there.error) writer.Unreadable(path, there.error);
    return there.file || there.error != 0;
}

std::vector<std::string> List(const Path& folder) {
    Writer& writer = Writer::The();
    std::map<std::string, bool> names;
    int error = 0;
    {
        // Taken first, so that a batch that ends meanwhile is seen on the disk or in flight, and never in neither.
        const std::scoped_lock held(writer.lock);
        const Listing listing = ListFolder(folder);
        error = listing.error;
        for (const auto& entry : listing.entries) {
            if (MayBeFile(entry)) names[entry.path().filename().string()] = true;
        }
        const Path normal = folder.lexically_normal();
        for (const auto& [path, bytes] : listing.remembered ? writer.known : decltype(writer.known)()) {
            if (path.parent_path() == normal) names[path.filename().string()] = bytes.has_value();
        }
        for (const auto& [path, inFlight] : writer.inFlight) {
            if (path.parent_path() == normal) names[path.filename().string()] = inFlight.bytes.has_value();
        }
    }
    if (error) writer.Unlisted(folder, error);
    std::vector<std::string> listed;
    for (const auto& [name, present] : names) {
        if (present) listed.push_back(name);
    }
    return listed;
}

bool MayReplace(const Path& file) { return Writer::The().MayReplace(file); }

void Write(const Path& file, std::string_view bytes) {
    if (!MayReplace(file))
        throw std::system_error(
            EPERM, std::generic_category(),
            fmt::format("cannot write {}: it could not be read, and is kept as it is", file.string()));
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    CreateFolders(folder);
    // Outside the data folder itself, no start sweeps what a kill in mid-write left: each write sweeps its own.
    SweepTemporaryFiles(folder,
                        [name = file.filename().string()](std::string_view written) { return written == name; });
    const Path beside = TemporaryFile(file, getpid());
    try {
        WriteDurably(beside, bytes);
        Rename(beside, file);
    } catch (const std::system_error&) {
        std::remove(beside.c_str());
        throw;
    }
    SyncFolder(folder);
    Writer& writer = Writer::The();
    const std::scoped_lock held(writer.lock);
    writer.Know(file, std::string(bytes));
}

std::string Batch::NameOf(const Path& file) const {
    const Path normal = file.lexically_normal();
    const std::string name = normal.filename().string();
    if (normal.parent_path() != folder.lexically_normal() || !IsPlainName(name))
        throw std::invalid_argument(file.string() + " is not a file of " + folder.string());
    return name;
}

void Batch::Write(const Path& file, std::string bytes) { changes.insert_or_assign(NameOf(file), std::move(bytes)); }

void Batch::Remove(const Path& file) { changes.insert_or_assign(NameOf(file), std::nullopt); }

void Commit(Batch batch) {
    Writer& writer = Writer::The();
    {
        const std::scoped_lock held(writer.lock);
        const Path folder = batch.folder.lexically_normal();
        for (const auto& [path, inFlight] : writer.inFlight) {
            if (inFlight.unsaved && path.parent_path() == folder)
                batch.changes.try_emplace(path.filename().string(), inFlight.bytes);
        }
        if (batch.Empty()) return;

        // A batch that waits still for the thread takes this one in, so that saves never pile up faster than the disk
        // takes them. Together they are still all or nothing.
        const bool joins = !writer.queue.empty() && writer.queue.back().second.folder.lexically_normal() == folder;
        if (!joins) writer.queue.emplace_back(++writer.batches, Batch(batch.folder));
        auto& [serial, waiting] = writer.queue.back();
        for (auto& [name, change] : batch.changes) {
            writer.inFlight[folder / name] = {change, serial};
            waiting.changes.insert_or_assign(name, std::move(change));
        }
        if (std::exchange(writer.writing, true)) return;
    }
    try {
        std::thread([&writer] { writer.Run(); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the save is worth a frame's wait.
        writer.Run();
    }
}

bool Flush() {
    Writer& writer = Writer::The();
    std::unique_lock held(writer.lock);
    writer.idle.wait(held, [&] { return !writer.writing; });
    return !std::exchange(writer.failed, false);
}

std::optional<Path> SetAside(const Path& file) {
    if (!MayReplace(file)) return std::nullopt;
    const std::optional<std::string> bytes = ReadDisk(file).bytes;
    if (!bytes) return std::nullopt;
    constexpr int MostKept = 100;
    for (int kept = 1; kept <= MostKept; ++kept) {
        const Path aside =
            kept == 1 ? fmt::format("{}.bad", file.string()) : fmt::format("{}.{}.bad", file.string(), kept);
        // A link is made whole or not at all, and never over another file.
        if (link(file.c_str(), aside.c_str()) == 0) return aside;
        const int reason = errno;
        if (ReadDisk(aside).bytes == bytes) return aside;
        std::error_code error;
        if (reason == EEXIST || std::filesystem::exists(aside, error) || error) continue;
        // Some file systems have no links.
        try {
            Write(aside, *bytes);
            return aside;
        } catch (const std::system_error&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void SweepTemporaryFiles(const Path& folder, const std::function<bool(std::string_view name)>& isOwn) {
    // The folder serves one running copy of the game, so that a temporary file of another process is what an earlier
    // run left, unless a pending journal still needs it.
    const Listing listing = ListFolder(folder);
    const Named named = NamedTemporaryFiles(listing.entries);
    for (const auto& entry : listing.entries) {
        const std::optional<pid_t> writer = WriterOf(entry.path());
        const std::string name = entry.path().filename().string();
        if (!writer || *writer == getpid() || !isOwn(entry.path().stem().replace_extension().filename().string()) ||
            named.Holds(name, *writer))
            continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace Files
