#include "engine/storage/Files.h"

#include <algorithm>
#include <cerrno>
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
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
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

/// The writer of a journal holds this lock on it until the journal is gone. It goes with the process, a killed one
/// too, and it is not handed down to a forked child.
bool LockWhole(const Descriptor& file) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(file.Get(), F_SETLK, &whole) == 0;
}

/// A rename or a removal is on the disk only once its folder is synced.
void SyncFolder(const Path& folder) {
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() < 0 || fsync(handle.Get()) != 0) Fail(folder);
}

void Rename(const Path& from, const Path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(to);
}

std::optional<std::string> ReadAll(const Descriptor& file) {
    std::string bytes;
    char block[16384];
    for (ssize_t count; (count = read(file.Get(), block, sizeof block)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
}

/// Only what this namespace wrote, and nothing that a save is still taking there.
std::optional<std::string> ReadDisk(const Path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return ReadAll(Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)));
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

bool HasEnded(pid_t writer) { return writer > 0 && kill(writer, 0) != 0 && errno == ESRCH; }

// A batch of several files is committed by its journal: the length and the SHA-256 of each finished copy, written and
// synced after them, and closed by an end mark that carries the SHA-256 of all before it. Once the whole journal is in
// place, whoever finds it with nobody holding its lock completes the renames that a kill cut short; until then, the
// copies are thrown away.
constexpr std::string_view JournalPrefix = "saves.", JournalExtension = ".journal";
constexpr std::string_view JournalHeading = "Tarnhollow saves 2\n";
/// What the previous version wrote: names alone, with nothing to check a copy by.
constexpr std::string_view NamesOnlyHeading = "Tarnhollow saves\n";
constexpr char Written = 'w', Removed = 'r', Ended = 'e';

struct Entry {
    char kind = Written;
    std::string name;
    /// The copy's length in bytes and its SHA-256 in hex; none in a journal of names only.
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

/// Renames each finished copy of the entries into place, and removes what they remove, up to the first that fails.
/// Gives the reason of that failure, or 0.
int RenameIntoPlace(const Path& folder, const std::vector<Entry>& entries, pid_t writer) {
    for (const Entry& entry : entries) {
        const Path target = folder / entry.name;
        const bool done = entry.kind == Written ? std::rename(CopyBeside(target, writer).c_str(), target.c_str()) == 0
                                                : unlink(target.c_str()) == 0 || errno == ENOENT;
        if (!done) return errno;
    }
    return 0;
}

/// What a replay finds of one entry.
struct Checked {
    enum { Ready, InPlace, Damaged } found = Ready;
    /// What the entry makes of its file.
    std::optional<std::string> bytes;
};

bool Matches(const Entry& entry, const std::optional<std::string>& bytes) {
    return bytes && bytes->size() == entry.length && Digest(*bytes) == entry.digest;
}

/// A copy that is missing is in place already only where the file holds what the journal says it does: a
/// newer batch never lies under an older journal, and a copy that a power cut lost must not pass for one in place.
Checked Check(const Path& folder, const Entry& entry, pid_t writer, bool checked) {
    const Path target = folder / entry.name;
    std::error_code error;
    if (entry.kind == Removed)
        return {std::filesystem::symlink_status(target, error).type() == std::filesystem::file_type::not_found
                    ? Checked::InPlace
                    : Checked::Ready};
    if (std::optional<std::string> copy = ReadDisk(CopyBeside(target, writer)))
        return {!checked || Matches(entry, copy) ? Checked::Ready : Checked::Damaged, std::move(copy)};
    std::optional<std::string> now = ReadDisk(target);
    return {!checked || Matches(entry, now) ? Checked::InPlace : Checked::Damaged, std::move(now)};
}

/// Why the file cannot be replaced by a save, or 0: a folder in its place, or a file that the process may not write.
int Obstacle(const Path& target, bool written) {
    struct stat status {};
    if (stat(target.c_str(), &status) != 0) return 0;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (written && access(target.c_str(), W_OK) != 0) return errno;
    return 0;
}

/// A journal that has to stay, with the copies it names, and what it makes of its files meanwhile.
struct Kept {
    Path journal;
    std::string reason;
    Changes changes;
};

bool IsLockedByAnother(const Descriptor& file) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(file.Get(), F_GETLK, &whole) != 0 || whole.l_type != F_UNLCK;
}

void DropCopies(const Path& folder, const std::vector<Entry>& entries, pid_t writer) {
    for (const Entry& entry : entries) {
        if (entry.kind == Written) std::remove(CopyBeside(folder / entry.name, writer).c_str());
    }
}

/// Completes the batch that a journal commits, and drops the journal, unless its writer is still at work: a process
/// id says nothing, since another process may have it now. Where the folder cannot be written, only tells what the
/// journal commits. A copy that doesn't match its entry is dropped with the whole batch, unless some of the batch is in
/// place already: then the rest goes on without it.
std::optional<Kept> Complete(const Path& folder, const Path& journal, pid_t writer, bool writable) {
    const Descriptor file(open(journal.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC));
    if (file.Get() < 0 && errno == ENOENT) return std::nullopt;
    if (file.Get() < 0) return Kept{journal, std::strerror(errno)};
    if (writable ? !LockWhole(file) : IsLockedByAnother(file)) {
        // Another process is completing it. A journal with this process's id names its copies as this process's next
        // batch would: that batch has to wait, or it writes, and drops, the copies being renamed into place.
        if (writable && writer == getpid()) return Kept{journal, "another copy of the game is completing it"};
        return std::nullopt;
    }
    // The lock holds the file that was opened, and its name may lead to a newer journal by now.
    struct stat opened {
    }, named{};
    if (fstat(file.Get(), &opened) != 0 || stat(journal.c_str(), &named) != 0 || opened.st_ino != named.st_ino ||
        opened.st_dev != named.st_dev)
        return std::nullopt;
    const std::optional<std::string> listed = ReadAll(file);
    if (!listed) return Kept{journal, std::strerror(errno)};
    // Not one of ours, whatever its name, unless it was cut short in its heading.
    const auto ours = [&](std::string_view heading) {
        return listed->starts_with(heading) || heading.starts_with(*listed);
    };
    if (!ours(JournalHeading) && !ours(NamesOnlyHeading)) return std::nullopt;

    const std::string name = journal.filename().string();
    const std::optional<Journal> parsed = Parse(*listed);
    std::vector<Entry> ready, blocked;
    Changes changes;
    if (parsed) {
        std::vector<Entry> damaged;
        std::vector<std::string> obstacles;
        bool begun = false;
        for (const Entry& entry : parsed->entries) {
            Checked checked = Check(folder, entry, writer, parsed->checked);
            if (checked.found == Checked::Damaged) {
                damaged.push_back(entry);
                continue;
            }
            // As in a batch, a file that cannot be replaced is left out: a rename that fails at every try would hold
            // back this journal's other files, and every later save of the folder.
            const int reason =
                checked.found == Checked::Ready && writable ? Obstacle(folder / entry.name, entry.kind == Written) : 0;
            if (reason != 0) {
                blocked.push_back(entry);
                obstacles.push_back(fmt::format("{} ({})", (folder / entry.name).string(), std::strerror(reason)));
                continue;
            }
            begun |= checked.found == Checked::InPlace;
            if (checked.found == Checked::Ready) ready.push_back(entry);
            changes[entry.name] = std::move(checked.bytes);
        }
        std::vector<std::string> names;
        for (const Entry& entry : damaged) names.push_back(entry.name);
        if (!damaged.empty() && !begun) {
            fmt::print(
                stderr,
                "The save in {} is dropped, as the copy of {} is not what it saved: the files stay as they were.\n",
                name, fmt::join(names, ", "));
            ready.clear();
            blocked.clear();
            changes.clear();
            if (writable) DropCopies(folder, parsed->entries, writer);
        } else if (!damaged.empty()) {
            // The old state is gone already, and the rest of the new one is the nearest to a whole.
            fmt::print(stderr, "The save in {} is completed without {}, whose copy is not what it saved.\n", name,
                       fmt::join(names, ", "));
            if (writable) DropCopies(folder, damaged, writer);
        }
        if (!blocked.empty())
            fmt::print(stderr, "The save in {} is completed without {}, which cannot be written.\n", name,
                       fmt::join(obstacles, ", "));
    } else if (!listed->empty()) {
        fmt::print(stderr, "The save journal {} is damaged, and the save it held is dropped.\n", name);
    }
    if (!writable) return Kept{journal, "the folder cannot be written", std::move(changes)};

    try {
        if (const int reason = RenameIntoPlace(folder, ready, writer)) {
            SyncFolder(folder);
            return Kept{journal, std::strerror(reason), std::move(changes)};
        }
        // Last, so that a start after a kill before here finds the copy, and completes the rest again rather than
        // dropping the batch for damaged.
        DropCopies(folder, blocked, writer);
        SyncFolder(folder);
        if (unlink(journal.c_str()) != 0) Fail(journal);
        SyncFolder(folder);
    } catch (const std::system_error& error) {
        return Kept{journal, error.what(), std::move(changes)};
    }
    return std::nullopt;
}

/// Completes every journal of the folder whose writer has gone, and gives those that have to stay.
std::vector<Kept> CompleteJournals(const Path& folder, bool writable) {
    std::vector<std::pair<Path, pid_t>> journals;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = JournalWriter(entry.path().filename().string());
        // A folder of that name is nothing of ours, and would fail to open at every batch.
        if (writer && entry.is_regular_file(error)) journals.emplace_back(entry.path(), *writer);
    }
    std::vector<Kept> kept;
    for (const auto& [journal, writer] : journals) {
        if (std::optional<Kept> left = Complete(folder, journal, writer, writable)) kept.push_back(std::move(*left));
    }
    return kept;
}

/// The copies that the journals of the folder name: they are all that is left of a save that has to be completed.
std::set<std::string> NamedCopies(const Path& folder) {
    std::set<std::string> named;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = JournalWriter(file.path().filename().string());
        const std::optional<std::string> listed = writer ? ReadDisk(file.path()) : std::nullopt;
        const std::optional<Journal> journal = listed ? Parse(*listed) : std::nullopt;
        if (!journal) continue;
        for (const Entry& entry : journal->entries) {
            if (entry.kind == Written) named.insert(CopyBeside(entry.name, *writer).string());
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
struct Pending {
    std::optional<std::string> bytes;
    /// 0 for what a journal that has to stay commits.
    std::uint64_t batch = 0;
    /// Its batch failed, or could not write it: it goes again with the next one.
    bool unsaved = false;
};

}  // namespace

/// The thread that takes batches to the disk, and what they will have made of their files until they have.
struct Writer {
    std::mutex lock;
    std::condition_variable idle;
    std::deque<std::pair<std::uint64_t, Batch>> queue;
    std::map<Path, Pending> pending;
    /// The files that a save could not write, and has said so.
    std::set<Path> unkept;
    std::uint64_t batches = 0;
    bool writing = false, failed = false;

    static Writer& The() {
        // Never destroyed, so that a save under way at the exit still finds it; the exit waits for it instead.
        static Writer* const writer = [] {
            auto* made = new Writer;
            pthread_atfork([] { The().lock.lock(); }, [] { The().lock.unlock(); },
                           [] {
                               // The child has no thread at work. What the parent's was writing, it finishes alone.
                               Writer& child = The();
                               child.lock.unlock();
                               child.queue.clear();
                               child.pending.clear();
                               child.writing = false;
                           });
            std::atexit([] { Flush(); });
            return made;
        }();
        return *writer;
    }

    const Pending* Find(const Path& path) {
        const auto found = pending.find(path.lexically_normal());
        return found == pending.end() ? nullptr : &found->second;
    }

    /// Forgets what the journals of `folder`, a lexically normal path, commit: a batch has completed them, or a start
    /// reads them again.
    void ForgetJournals(const Path& folder) {
        std::erase_if(pending, [&](const auto& entry) {
            return entry.second.batch == 0 && !entry.second.unsaved && entry.first.parent_path() == folder;
        });
    }

    /// Reads answer from what the journals that have to stay commit, until a batch has completed them.
    void Overlay(const Path& folder, const std::vector<Kept>& kept) {
        const std::scoped_lock held(lock);
        const Path normal = folder.lexically_normal();
        ForgetJournals(normal);
        for (const Kept& journal : kept) {
            for (const auto& [name, bytes] : journal.changes) pending.try_emplace(normal / name, Pending{bytes});
        }
    }

    void Run() {
        std::unique_lock held(lock);
        while (!queue.empty()) {
            const auto [serial, batch] = std::move(queue.front());
            queue.pop_front();
            held.unlock();
            std::string error;
            std::vector<std::pair<std::string, int>> skipped;
            try {
                skipped = Apply(batch);
            } catch (const std::exception& fault) {
                error = fault.what();
            }
            if (!error.empty()) Log::Error("The game was not saved: {}", error);
            held.lock();
            const Path folder = batch.folder.lexically_normal();
            for (const auto& [name, reason] : skipped) {
                if (unkept.insert(folder / name).second)
                    Log::Error("The save file {} cannot be written ({}): the rest of the save is kept without it.",
                               (folder / name).string(), std::strerror(reason));
            }
            for (const auto& [name, change] : batch.changes) {
                const auto entry = pending.find(folder / name);
                const bool kept =
                    error.empty() &&
                    std::ranges::find(skipped, name, &std::pair<std::string, int>::first) == skipped.end();
                if (kept) unkept.erase(folder / name);
                if (entry == pending.end() || entry->second.batch != serial) continue;
                if (kept) {
                    pending.erase(entry);
                } else {
                    entry->second.unsaved = true;
                }
            }
            if (error.empty()) {
                // Every journal of the folder is complete now.
                ForgetJournals(folder);
            }
            failed |= !error.empty();
        }
        writing = false;
        idle.notify_all();
    }

    /// Gives the files that it left out, since something stands in their place, and why.
    static std::vector<std::pair<std::string, int>> Apply(const Batch& batch) {
        // A batch that failed once its journal was in place, this process's or another's, is completed first: no
        // newer batch may lie under it.
        if (const std::vector<Kept> kept = CompleteJournals(batch.folder, true); !kept.empty())
            throw std::runtime_error(fmt::format("the save in {} cannot be completed: {}",
                                                 kept.front().journal.string(), kept.front().reason));

        const pid_t self = getpid();
        const Path journal = batch.folder / JournalName(self);
        std::vector<Entry> entries;
        std::vector<std::pair<std::string, int>> skipped;
        std::optional<Descriptor> held;
        try {
            for (const auto& [name, change] : batch.changes) {
                const Path target = batch.folder / name;
                const std::optional<std::string> before = ReadDisk(target);
                if (before == change) continue;
                if (const int reason = Obstacle(target, change.has_value())) {
                    skipped.emplace_back(name, reason);
                    continue;
                }
                if (!change) {
                    entries.push_back({Removed, name});
                    continue;
                }
                const Path copy = CopyBeside(target, self);
                const Descriptor file(Create(copy));
                if (file.Get() < 0 && (errno == EACCES || errno == EPERM || errno == EISDIR)) {
                    skipped.emplace_back(name, errno);
                    continue;
                }
                entries.push_back({Written, name, change->size(), Digest(*change)});
                WriteDurably(file, copy, *change);
            }
            if (entries.size() > 1) {
                const Path copy = CopyBeside(journal, self);
                held.emplace(Create(copy));
                if (held->Get() < 0 || !LockWhole(*held)) Fail(copy);
                WriteDurably(*held, copy, Listed(entries));
                // The copies are to be found wherever the journal is.
                SyncFolder(batch.folder);
                Rename(copy, journal);
            }
        } catch (...) {
            // Short of its journal, the batch is nothing: none of it may fill the disk.
            DropCopies(batch.folder, entries, self);
            std::remove(CopyBeside(journal, self).c_str());
            throw;
        }
        if (entries.empty()) return skipped;

        if (held) SyncFolder(batch.folder);
        const int reason = RenameIntoPlace(batch.folder, entries, self);
        SyncFolder(batch.folder);
        // What could not be renamed into place is tried again from the journal, by the next batch or the next start.
        if (reason != 0) Fail(batch.folder, reason);
        // The batch is on the disk now. A journal whose removal a power cut undoes finds every copy in place, and
        // the next start or batch drops it, so its removal waits for the folder's next sync.
        if (held) unlink(journal.c_str());
        return skipped;
    }
};

namespace {

/// Completes the journals that ended processes left. One that has to stay is said on stderr, keeps its copies, and
/// answers reads until a batch completes it; where the folder cannot be written, all do.
void FinishCommits(const Path& folder, bool writable) {
    const std::vector<Kept> kept = CompleteJournals(folder, writable);
    for (const Kept& journal : writable ? kept : std::vector<Kept>()) {
        fmt::print(stderr, "The save in {} cannot be completed ({}): it is kept, with its copies, for the next save.\n",
                   journal.journal.string(), journal.reason);
    }
    Writer::The().Overlay(folder, kept);
    if (writable) SweepCopies(folder, [](std::string_view name) { return JournalWriter(name).has_value(); });
}

}  // namespace

const Path& DataFolder() { return ChosenDataFolder(); }

bool UseDataFolder(const Path& folder) {
    Flush();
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
        FinishCommits(DataFolder(), false);
        return false;
    }
    FinishCommits(DataFolder(), true);
    return true;
}

bool CanSave() { return canSave; }

const Path& AssetsFolder() {
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

std::optional<std::string> Read(const Path& path) {
    {
        Writer& writer = Writer::The();
        const std::scoped_lock held(writer.lock);
        if (const Pending* pending = writer.Find(path)) return pending->bytes;
    }
    return ReadDisk(path);
}

bool Exists(const Path& path) {
    {
        Writer& writer = Writer::The();
        const std::scoped_lock held(writer.lock);
        if (const Pending* pending = writer.Find(path)) return pending->bytes.has_value();
    }
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::vector<std::string> List(const Path& folder) {
    // Taken first, so that a batch that ends meanwhile is seen on the disk or in the pending files, and never in
    // neither.
    Writer& writer = Writer::The();
    const std::scoped_lock held(writer.lock);
    std::map<std::string, bool> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) names[entry.path().filename().string()] = true;
    }
    const Path normal = folder.lexically_normal();
    for (const auto& [path, pending] : writer.pending) {
        if (path.parent_path() == normal) names[path.filename().string()] = pending.bytes.has_value();
    }
    std::vector<std::string> listed;
    for (const auto& [name, present] : names) {
        if (present) listed.push_back(name);
    }
    return listed;
}

void Write(const Path& file, std::string_view bytes) {
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    CreateFolders(folder);
    // Outside the data folder itself, no start sweeps what a kill in mid-write left: each write sweeps its own.
    SweepCopies(folder, [name = file.filename().string()](std::string_view copied) { return copied == name; });
    const Path beside = CopyBeside(file, getpid());
    try {
        WriteDurably(beside, bytes);
        Rename(beside, file);
    } catch (const std::system_error&) {
        std::remove(beside.c_str());
        throw;
    }
    SyncFolder(folder);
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
        for (const auto& [path, pending] : writer.pending) {
            if (pending.unsaved && path.parent_path() == folder)
                batch.changes.try_emplace(path.filename().string(), pending.bytes);
        }
        if (batch.Empty()) return;

        // A batch that waits still for the thread takes this one in, so that saves never pile up faster than the disk
        // takes them. Together they are still all or nothing.
        const bool joins = !writer.queue.empty() && writer.queue.back().second.folder.lexically_normal() == folder;
        if (!joins) writer.queue.emplace_back(++writer.batches, Batch(batch.folder));
        auto& [serial, waiting] = writer.queue.back();
        for (auto& [name, change] : batch.changes) {
            writer.pending[folder / name] = {change, serial};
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
    const std::optional<std::string> bytes = ReadDisk(file);
    if (!bytes) return std::nullopt;
    constexpr int MostKept = 100;
    for (int kept = 1; kept <= MostKept; ++kept) {
        const Path aside =
            kept == 1 ? fmt::format("{}.bad", file.string()) : fmt::format("{}.{}.bad", file.string(), kept);
        // A link is made whole or not at all, and never over another file.
        if (link(file.c_str(), aside.c_str()) == 0) return aside;
        const int reason = errno;
        if (ReadDisk(aside) == bytes) return aside;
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

void SweepCopies(const Path& folder, const std::function<bool(std::string_view name)>& isOwn) {
    // What a journal that has to stay still needs.
    const std::set<std::string> named = NamedCopies(folder);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = WriterOf(entry.path());
        if (!writer || !HasEnded(*writer) || !isOwn(entry.path().stem().replace_extension().filename().string()) ||
            named.contains(entry.path().filename().string()))
            continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace Files
