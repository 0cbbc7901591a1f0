#include "support/StorageFaults.h"

#include <climits>
#include <csignal>
#include <filesystem>
#include <mutex>

#include <dlfcn.h>
#include <fmt/format.h>
#include <unistd.h>

namespace {

std::mutex lock;
std::vector<std::string> calls;
int untilKill = 0;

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

void Note(std::string call) {
    const std::scoped_lock held(lock);
    if (untilKill > 0 && --untilKill == 0) std::raise(SIGKILL);
    calls.push_back(std::move(call));
}

}  // namespace

extern "C" int fsync(int fd) {
    Note("fsync " + NameOf(fd));
    return Real<int(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) {
    Note(fmt::format("rename {} {}", Named(from), Named(to)));
    return Real<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int unlink(const char* path) {
    Note("unlink " + Named(path));
    return Real<int(const char*)>("unlink")(path);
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
    untilKill = count;
}

}  // namespace StorageFaults
