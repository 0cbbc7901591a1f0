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

/// Creates or empties the file, and returns once its bytes are on the disk.
void WriteDurably(const Path& path, std::string_view bytes) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) Fail(path);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) Fail(path, count < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(count);
    }
    if (fsync(file.Get()) != 0) Fail(path);
}

/// A rename or a removal is on the disk only once its folder is synced.
void SyncFolder(const Path& folder) {
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() < 0 || fsync(handle.Get()) != 0) Fail(folder);
}

void Rename(const Path& from, const Path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(to);
}

/// Only what this namespace wrote, and nothing that a save is still taking there.
std::optional<std::string> ReadDisk(const Path& path) {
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
// them. Once the journal is in place, the next start completes the renames that a kill cut short; until then, it
// throws the copies away.
constexpr std::string_view JournalPrefix = "saves.", JournalExtension = ".journal";
constexpr std::string_view JournalHeading = "Tarnhollow saves\n";
constexpr char Written = 'w', Removed = 'r';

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

/// Completes the batch that a journal of an ended process commits, and drops the journal.
void Replay(const Path& folder, const Path& journal, pid_t writer) {
    const std::optional<std::string> listed = ReadDisk(journal);
    if (listed && listed->starts_with(JournalHeading) && listed->ends_with('\0')) {
        std::string_view entries = std::string_view(*listed).substr(JournalHeading.size());
        while (!entries.empty()) {
            const std::size_t end = entries.find('\0');
            const char kind = entries.front();
            const std::string_view name = entries.substr(1, end - 1);
            entries.remove_prefix(end + 1);
            if (!IsPlainName(name)) continue;
            const Path target = folder / name;
            if (kind == Written) std::rename(CopyBeside(target, writer).c_str(), target.c_str());
            if (kind == Removed) unlink(target.c_str());
        }
    }
    try {
        SyncFolder(folder);
        if (unlink(journal.c_str()) == 0) SyncFolder(folder);
    } catch (const std::system_error&) {
        // The journal replays again at the next start.
    }
}

/// At the start, no save of this process is under way: a journal that bears its id was left by an earlier process
/// that had the same id.
void FinishCommits(const Path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = JournalWriter(entry.path().filename().string());
        if (writer && (*writer == getpid() || HasEnded(*writer))) Replay(folder, entry.path(), *writer);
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
        std::vector<std::pair<char, std::string>> entries;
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
        } catch (...) {
            for (const auto& [kind, name] : entries) std::remove(CopyBeside(batch.folder / name, self).c_str());
            throw;
        }
        if (entries.empty()) return;

        const Path journal = batch.folder / JournalName(self);
        if (entries.size() > 1) {
            std::string listed(JournalHeading);
            for (const auto& [kind, name] : entries) listed += kind + name + '\0';
            const Path copy = CopyBeside(journal, self);
            WriteDurably(copy, listed);
            Rename(copy, journal);
            SyncFolder(batch.folder);
        }
        int reason = 0;
        for (const auto& [kind, name] : entries) {
            const Path target = batch.folder / name;
            const bool done = kind == Written ? std::rename(CopyBeside(target, self).c_str(), target.c_str()) == 0
                                              : unlink(target.c_str()) == 0 || errno == ENOENT;
            if (!done) reason = errno;
        }
        SyncFolder(batch.folder);
        // What could not be renamed is tried again at the next start, from the journal.
        if (reason != 0) Fail(batch.folder, reason);
        if (entries.size() > 1 && unlink(journal.c_str()) == 0) SyncFolder(batch.folder);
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
    const Path beside = CopyBeside(file, getpid());
    try {
        WriteDurably(beside, bytes);
        Rename(beside, file);
    } catch (const std::system_error&) {
        std::remove(beside.c_str());
        throw;
    }
    SyncFolder(file.has_parent_path() ? file.parent_path() : Path("."));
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
