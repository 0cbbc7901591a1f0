#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The game's log. Any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error };

/// Writes `text` as it stands; it is never a format string.
void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Switched off, only errors reach stderr; the observer still sees every line.
void SetEnabled(bool enabled);
bool IsEnabled();
void SetObserver(std::function<void(Level, std::string_view)> observer);

/// Error lines and escaped exceptions since the process began.
int ErrorCount();

/// Logs the exception being handled as an error.
void CurrentException();

/// Runs one callback. An exception ends that callback only: it is logged and counted, and the game goes on.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        CurrentException();
    }
}

}  // namespace Log
