#include "support/StorageFaults.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <fmt/format.h>
#include <pthread.h>
#include <unistd.h>

namespace {

std::mutex lock;
std::vector<std::string> calls;
int untilSignal = 0, signalSent = SIGKILL;
std::string failing;
int failure = 0;
std::chrono::microseconds delay{0};
std::atomic<int> threadStartFailure = 0;

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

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

/// Records the call, and tells whether it is to fail instead of being made.
bool Note(std::string call) {
    std::unique_lock held(lock);
    if (delay.count() > 0) {
        const std::chrono::microseconds wait = delay;
        held.unlock();
        std::this_thread::sleep_for(wait);
        held.lock();
    }
    if (untilSignal > 0 && --untilSignal == 0) {
        held.unlock();
        std::raise(signalSent);
        held.lock();
    }
    const bool fails = !failing.empty() && call == failing;
    if (fails) failing.clear();
    calls.push_back(std::move(call));
    if (fails) errno = failure;
    return fails;
}

}  // namespace

extern "C" int fsync(int fd) {
    if (Note("fsync " + NameOf(fd))) return -1;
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
                              void* argument) noexcept {
    if (const int error = threadStartFailure.exchange(0)) return error;
    using Create = int(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    return Real<Create>("pthread_create")(thread, attributes, start, argument);
}

namespace StorageFaults {

std::vector<std::string> Calls() {
    const std::scoped_lock held(lock);
    return calls;
}

void Forget() {
    const std::scoped_lock held(lock);
    calls.clear();
}

void KillBefore(int count) {
    const std::scoped_lock held(lock);
    untilSignal = count;
    signalSent = SIGKILL;
}

void StopBefore(int count) {
    const std::scoped_lock held(lock);
    untilSignal = count;
    signalSent = SIGSTOP;
}

void SlowDown(std::chrono::microseconds each) {
    const std::scoped_lock held(lock);
    delay = each;
}

void FailOnce(const std::string& call, int error) {
    const std::scoped_lock held(lock);
    failing = call;
    failure = error;
}

void FailNextThreadStart(int error) { threadStartFailure = error; }

}  // namespace StorageFaults
