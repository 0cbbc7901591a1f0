#include "engine/storage/Files.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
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

// A batch of several files is committed by its journal: the names of its finished copies, written and synced after
// them, and closed by an end mark. Once the whole journal is in place, whoever finds it with nobody holding its lock
// completes the renames that a kill cut short; until then, the copies are thrown away.
constexpr std::string_view JournalPrefix = "saves.", JournalExtension = ".journal";
constexpr std::string_view JournalHeading = "Tarnhollow saves\n";
constexpr char Written = 'w', Removed = 'r', Ended = 'e';

using Entries = std::vector<std::pair<char, std::string>>;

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

std::string Listed(const Entries& entries) {
    std::string listed(JournalHeading);
    for (const auto& [kind, name] : entries) listed += kind + name + '\0';
    return listed + Ended + '\0';
}

/// The entries of a whole journal, or none if it was cut short or damaged: then it commits nothing.
std::optional<Entries> Parse(std::string_view listed) {
    if (!listed.starts_with(JournalHeading)) return std::nullopt;
    listed.remove_prefix(JournalHeading.size());
    Entries entries;
    for (std::size_t end; (end = listed.find('\0')) != std::string_view::npos; listed.remove_prefix(end + 1)) {
        const std::string_view entry = listed.substr(0, end);
        if (entry.size() == 1 && entry.front() == Ended) {
            if (listed.size() != end + 1) return std::nullopt;
            return entries;
        }
        if (entry.empty() || (entry.front() != Written && entry.front() != Removed) || !IsPlainName(entry.substr(1)))
            return std::nullopt;
        entries.emplace_back(entry.front(), entry.substr(1));
    }
    return std::nullopt;
}

/// Puts each finished copy of the entries in its place, and removes what they remove. Gives the reason of a failure,
/// or 0. In a replay, a copy that is missing has taken its place already.
int TakePlaces(const Path& folder, const Entries& entries, pid_t writer, bool replaying) {
    int reason = 0;
    for (const auto& [kind, name] : entries) {
        const Path target = folder / name;
        const bool done = kind == Written ? std::rename(CopyBeside(target, writer).c_str(), target.c_str()) == 0 ||
                                                (replaying && errno == ENOENT)
                                          : unlink(target.c_str()) == 0 || errno == ENOENT;
        if (!done) reason = errno;
    }
    return reason;
}

/// Completes the batch that a journal commits, and drops the journal, unless its writer is still at work: a process
/// id says nothing, since another process may have it now. Throws `std::system_error` if the journal has to stay.
void Complete(const Path& folder, const Path& journal, pid_t writer) {
    const Descriptor file(open(journal.c_str(), O_RDWR | O_CLOEXEC));
    if (file.Get() < 0 && errno == ENOENT) return;
    if (file.Get() < 0) Fail(journal);
    if (!LockWhole(file)) return;
    // The lock holds the file that was opened, and its name may lead to a newer journal by now.
    struct stat opened {
    }, named{};
    if (fstat(file.Get(), &opened) != 0 || stat(journal.c_str(), &named) != 0 || opened.st_ino != named.st_ino ||
        opened.st_dev != named.st_dev)
        return;
    const std::optional<std::string> listed = ReadAll(file);
    if (!listed) Fail(journal);
    // Not one of ours, whatever its name, unless it was cut short in its heading.
    if (!listed->starts_with(JournalHeading) && !JournalHeading.starts_with(*listed)) return;

    const int reason = TakePlaces(folder, Parse(*listed).value_or(Entries()), writer, true);
    SyncFolder(folder);
    if (reason != 0) Fail(folder, reason);
    if (unlink(journal.c_str()) != 0) Fail(journal);
    SyncFolder(folder);
}

void FinishCommits(const Path& folder) {
    std::vector<std::pair<Path, pid_t>> journals;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = JournalWriter(entry.path().filename().string());
        if (writer) journals.emplace_back(entry.path(), *writer);
    }
    for (const auto& [journal, writer] : journals) {
        try {
            Complete(folder, journal, writer);
        } catch (const std::system_error&) {
            // The journal is completed at the next start.
        }
    }
    SweepCopies(folder, [](std::string_view name) { return JournalWriter(name).has_value(); });
}

/// What a committed batch is about to make of a file.
struct Pending {
    std::optional<std::string> bytes;
    std::uint64_t batch = 0;
    /// Its batch failed: it goes again with the next one.
    bool unsaved = false;
};

}  // namespace

/// The thread that takes batches to the disk, and what they will have made of their files until they have.
struct Writer {
    std::mutex lock;
    std::condition_variable idle;
    std::deque<std::pair<std::uint64_t, Batch>> queue;
    std::map<Path, Pending> pending;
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
            std::atexit([] { Settle(); });
            return made;
        }();
        return *writer;
    }

    const Pending* Find(const Path& path) {
        const auto found = pending.find(path.lexically_normal());
        return found == pending.end() ? nullptr : &found->second;
    }

    void Run() {
        std::unique_lock held(lock);
        while (!queue.empty()) {
            const auto [serial, batch] = std::move(queue.front());
            queue.pop_front();
            held.unlock();
            std::string error;
            try {
                Apply(batch);
            } catch (const std::exception& fault) {
                error = fault.what();
            }
            if (!error.empty()) Log::Error("The game was not saved: {}", error);
            held.lock();
            for (const auto& [name, change] : batch.changes) {
                const auto entry = pending.find((batch.folder / name).lexically_normal());
                if (entry == pending.end() || entry->second.batch != serial) continue;
                if (error.empty()) {
                    pending.erase(entry);
                } else {
                    entry->second.unsaved = true;
                }
            }
            failed |= !error.empty();
        }
        writing = false;
        idle.notify_all();
    }

    static void Apply(const Batch& batch) {
        const pid_t self = getpid();
        const Path journal = batch.folder / JournalName(self);
        // A batch of ours that failed once its journal was in place is completed first: the copies that the journal
        // names are about to be written again.
        Complete(batch.folder, journal, self);

        Entries entries;
        std::optional<Descriptor> held;
        try {
            for (const auto& [name, change] : batch.changes) {
                const Path target = batch.folder / name;
                const std::optional<std::string> before = ReadDisk(target);
                if (before == change) continue;
                if (change) {
                    struct stat status {};
                    if (stat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) Fail(target, EISDIR);
                    entries.emplace_back(Written, name);
                    WriteDurably(CopyBeside(target, self), *change);
                } else {
                    entries.emplace_back(Removed, name);
                }
            }
            if (entries.size() > 1) {
                const Path copy = CopyBeside(journal, self);
                held.emplace(Create(copy));
                if (held->Get() < 0 || !LockWhole(*held)) Fail(copy);
                WriteDurably(*held, copy, Listed(entries));
                Rename(copy, journal);
            }
        } catch (...) {
            // Short of its journal, the batch is nothing: none of it may fill the disk.
            for (const auto& [kind, name] : entries) std::remove(CopyBeside(batch.folder / name, self).c_str());
            std::remove(CopyBeside(journal, self).c_str());
            throw;
        }
        if (entries.empty()) return;

        if (held) SyncFolder(batch.folder);
        const int reason = TakePlaces(batch.folder, entries, self, false);
        SyncFolder(batch.folder);
        // What could not take its place is tried again from the journal, by the next batch or the next start.
        if (reason != 0) Fail(batch.folder, reason);
        if (held && unlink(journal.c_str()) == 0) SyncFolder(batch.folder);
    }
};

const Path& DataFolder() { return ChosenDataFolder(); }

bool UseDataFolder(const Path& folder) {
    Settle();
    std::error_code error;
    ChosenDataFolder() = folder.empty() ? UsualDataFolder() : std::filesystem::absolute(folder, error);
    std::filesystem::create_directories(DataFolder(), error);
    canSave = !error && access(DataFolder().c_str(), W_OK | X_OK) == 0;
    if (!canSave) {
        fmt::print(stderr, "The data folder {} cannot be written: progress will not be kept.\n", DataFolder().string());
        return false;
    }
    FinishCommits(DataFolder());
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
    std::map<std::string, bool> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) names[entry.path().filename().string()] = true;
    }
    Writer& writer = Writer::The();
    const std::scoped_lock held(writer.lock);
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
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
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
    if (!std::exchange(writer.writing, true)) std::thread([&writer] { writer.Run(); }).detach();
}

bool Settle() {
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
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = WriterOf(entry.path());
        if (!writer || !HasEnded(*writer) || !isOwn(entry.path().stem().replace_extension().filename().string()))
            continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace Files
