#pragma once

#include <string>
#include <string_view>

enum class MorvekLogLevel { ERROR, WARNING, DEBUG };

/// "2026-03-01 14:05:09 - source/tag: message", in local time.
std::string StampedLogLine(std::string_view source, std::string_view tag, std::string_view message);

/// The publisher's log lines, and the switch that silences the whole game's.
class MorvekLog {
public:
    /// Leaves the log on only if the "LogsDisplaySetting" preference asks for it.
    static void Initialize(MorvekLogLevel logLevel);
    static void EnableLogs();
    static void DisableLogs();
    static bool IsLogsEnabled();

    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);
    static std::string Format(std::string_view tag, std::string_view message);

    static inline MorvekLogLevel level = MorvekLogLevel::ERROR;
};
