/*
 * Writes lines to stderr, passes them to an optional observer and counts the errors. One lock
 * covers both outputs, so lines from several threads don't mix and the observer gets them in the
 * order they were written. The switch and the count are atomics, read without that lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

std::atomic<bool> enabled = true;
std::atomic<int> errorCount = 0;
// Recursive, since the observer runs under it and may itself write a line.
std::recursive_mutex lock;
std::function<void(Level, std::string_view)> observer;

// Made at first use. Its sink does no locking of its own, so callers must hold `lock`.
spdlog::logger& Stderr() {
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Severity(Level level) {
    return level == Level::Error     ? spdlog::level::err
           : level == Level::Warning ? spdlog::level::warn
                                     : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view text) {
    if (level == Level::Error) ++errorCount;
    const std::scoped_lock guard(lock);
    // The switch quiets the chatter of a shipped game, never a fault.
    if (enabled || level == Level::Error)
        Stderr().log(Severity(level), spdlog::string_view_t(text.data(), text.size()));
    if (observer) observer(level, text);
}

void SetEnabled(bool on) { enabled = on; }
bool IsEnabled() { return enabled; }

void SetObserver(std::function<void(Level, std::string_view)> next) {
    const std::scoped_lock guard(lock);
    observer = std::move(next);
}

int ErrorCount() { return errorCount; }

void CurrentException() {
    try {
        // Rethrown to learn its type. Outside a catch block there is nothing to rethrow, and this
        // would end the process.
        throw;
    } catch (const std::exception& exception) {
        Error("exception: {}", exception.what());
    } catch (...) {
        Error("exception of an unknown type");
    }
}

}  // namespace Log
