/*
 * Puts its own versions of a few libc functions in front of the real ones, so that a test can make
 * storage calls and thread starts fail, slow storage down or kill the process at a chosen call.
 * The StorageFaults functions set shared state, which the wrappers consult before they fail or
 * pass the call on. Syncs, renames and unlinks also go through Note, which keeps them in order as
 * text such as "rename a b", and tests pick calls by that text.
 */
#include "support/StorageFaults.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex lock;
// Filled in step: contents[i] belongs to calls[i] and is empty for renames, unlinks and failed
// calls.
std::vector<std::string> calls, contents;
int untilKill = 0, threadsUntilFailure = 0;
std::string killingAfter;
bool keepingContents = false;
std::string failing;
bool failingAny = false;
int failure = 0;
std::chrono::microseconds delay{0};
/// The file whose reads fail, how many more do (-1 for all), and with what.
std::atomic<bool> readsFail = false;
std::string unreadable;
int readsLeft = 0, readFailure = 0;
/// One file or folder whose calls of one kind fail, and with what.
struct NamedFault {
    std::atomic<bool> on = false;
    std::string name;
    int error = 0;

    void Arm(const std::string& failing, int with);
    /// Sets errno and says so when `named` is the one that fails.
    bool Fails(const std::string& named);
};
/// The folder whose listings fail, and the file whose looks do.
NamedFault listings, looks;
std::atomic<bool> untyped = false;

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT finds the definition after this one; a plain call by name would come back to the
    // wrapper for ever.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Keeps the last part of the path and hides the process id, so that tests can name files that
// carry it: under process 4321, /tmp/a.4321.tmp becomes a.PID.tmp.
std::string Named(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    const std::string id = fmt::format(".{}.", getpid());
    for (std::size_t at; (at = name.find(id)) != std::string::npos;) name.replace(at, id.size(), ".PID.");
    return name;
}

std::string NameOf(int fd) {
    std::error_code error;
    return Named(std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", fd), error));
}

/// What the file holds now, or nothing for a folder. The game's own descriptor may be open for writing only, so the
/// file is opened again here.
std::string ContentOf(int fd) {
    struct stat status {};
    if (!keepingContents || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return {};
    std::ifstream file(fmt::format("/proc/self/fd/{}", fd), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Records the call, and tells whether it is to fail instead of being made.
bool Note(std::string call, std::string content = {}) {
    std::unique_lock held(lock);
    if (delay.count() > 0) {
        // Sleeps with the lock released, so other threads' calls aren't held up behind this one.
        const std::chrono::microseconds wait = delay;
        held.unlock();
        std::this_thread::sleep_for(wait);
        held.lock();
    }
    // Comes before the call is recorded or made: KillBefore(3) lets two calls through and dies at
    // the third.
    if (untilKill > 0 && --untilKill == 0) {
        held.unlock();
        std::raise(SIGKILL);
        held.lock();
    }
    const bool fails = !failing.empty() && (call == failing || (failingAny && call.starts_with(failing)));
    if (fails) failing.clear();
    // The process isn't killed here but at the start of the next call noted, so that this one can
    // still be made.
    if (!killingAfter.empty() && call == killingAfter) {
        killingAfter.clear();
        untilKill = 1;
    }
    calls.push_back(std::move(call));
    contents.push_back(fails ? std::string() : std::move(content));
    // Set last, as the work on the lists may allocate and change errno.
    if (fails) errno = failure;
    return fails;
}

/// Tells whether this read of the descriptor is to fail.
bool ReadFails(int fd) {
    // Spares reads the name lookup and the lock while no fault is set.
    if (!readsFail) return false;
    const std::string name = NameOf(fd);
    const std::scoped_lock held(lock);
    // Another thread may have used up the last failure since the flag was read.
    if (readsLeft == 0 || name != unreadable) return false;
    // A count of 2 fails two reads and then switches the fault off; -1 is never counted down.
    if (readsLeft > 0 && --readsLeft == 0) readsFail = false;
    errno = readFailure;
    return true;
}

void NamedFault::Arm(const std::string& failing, int with) {
    const std::scoped_lock held(lock);
    name = failing;
    error = with;
    on = true;
}

// Doesn't disarm itself, so the name goes on failing until the flag is cleared.
bool NamedFault::Fails(const std::string& named) {
    const std::scoped_lock held(lock);
    if (named != name) return false;
    errno = error;
    return true;
}

bool ListingFails(DIR* folder) { return listings.on && listings.Fails(NameOf(dirfd(folder))); }

bool LookFails(const char* path) { return looks.on && looks.Fails(Named(path)); }

template <class Entry>
Entry* Untyped(Entry* entry) {
    // Some file systems report no type, which leaves the caller to look the file up. At the end of
    // a folder there is no entry to change.
    if (entry && untyped) entry->d_type = DT_UNKNOWN;
    return entry;
}

void FailReadsOf(const std::string& name, int error, int count) {
    const std::scoped_lock held(lock);
    unreadable = name;
    readFailure = error;
    readsLeft = count;
    readsFail = count != 0;
}

}  // namespace

extern "C" ssize_t read(int fd, void* bytes, size_t count) {
    if (ReadFails(fd)) return -1;
    return Real<ssize_t(int, void*, size_t)>("read")(fd, bytes, count);
}

extern "C" dirent* readdir(DIR* folder) {
    // Null also means the end of the folder; the errno that was set tells a caller the two apart.
    if (ListingFails(folder)) return nullptr;
    return Untyped(Real<dirent*(DIR*)>("readdir")(folder));
}

extern "C" dirent64* readdir64(DIR* folder) {
    if (ListingFails(folder)) return nullptr;
    return Untyped(Real<dirent64*(DIR*)>("readdir64")(folder));
}

extern "C" int stat(const char* path, struct stat* status) {
    if (LookFails(path)) return -1;
    return Real<int(const char*, struct stat*)>("stat")(path, status);
}

extern "C" int lstat(const char* path, struct stat* status) {
    if (LookFails(path)) return -1;
    return Real<int(const char*, struct stat*)>("lstat")(path, status);
}

extern "C" int fsync(int fd) {
    // Both arguments are worked out before Note takes the lock, which matters because reading the
    // contents may come back through read above, and that can take the same lock.
    if (Note("fsync " + NameOf(fd), ContentOf(fd))) return -1;
    return Real<int(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) {
    if (Note(fmt::format("rename {} {}", Named(from), Named(to)))) return -1;
    return Real<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int unlink(const char* path) {
    if (Note("unlink " + Named(path))) return -1;
    return Real<int(const char*)>("unlink")(path);
}

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
    {
        const std::scoped_lock held(lock);
        // FailThreadStart(2) lets one thread start and refuses the next, once. The error is
        // returned and not put in errno, as pthread functions do.
        if (threadsUntilFailure > 0 && --threadsUntilFailure == 0) return EAGAIN;
    }
    using Create = int(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    return Real<Create>("pthread_create")(thread, attributes, start, argument);
}

namespace StorageFaults {

std::vector<std::string> Calls() {
    const std::scoped_lock held(lock);
    return calls;
}

void KeepContents() {
    const std::scoped_lock held(lock);
    keepingContents = true;
}

std::vector<std::string> SyncedContents() {
    const std::scoped_lock held(lock);
    return contents;
}

void Forget() {
    const std::scoped_lock held(lock);
    calls.clear();
    contents.clear();
}

void KillBefore(int count) {
    const std::scoped_lock held(lock);
    untilKill = count;
}

void KillAfter(const std::string& call) {
    const std::scoped_lock held(lock);
    killingAfter = call;
}

void SlowDown(std::chrono::microseconds each) {
    const std::scoped_lock held(lock);
    delay = each;
}

void FailOnce(const std::string& call, int error) {
    const std::scoped_lock held(lock);
    failing = call;
    failingAny = false;
    failure = error;
}

void FailFirst(const std::string& kind, int error) {
    const std::scoped_lock held(lock);
    // The space ends the kind, so that it matches as a whole word at the start of a call.
    failing = kind + ' ';
    failingAny = true;
    failure = error;
}

void FailReads(const std::string& name, int error) { FailReadsOf(name, error, -1); }

void FailReads(const std::string& name, int error, int count) { FailReadsOf(name, error, count); }

void ReadAll() { FailReadsOf("", 0, 0); }

void FailListings(const std::string& name, int error) { listings.Arm(name, error); }

void ListWithoutTypes() { untyped = true; }

void ListAll() {
    const std::scoped_lock held(lock);
    listings.on = false;
    untyped = false;
}

void FailLooks(const std::string& name, int error) { looks.Arm(name, error); }

void LookAll() { looks.on = false; }

void FailThreadStart(int count) {
    const std::scoped_lock held(lock);
    threadsUntilFailure = count;
}

}  // namespace StorageFaults
