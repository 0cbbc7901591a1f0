/*
 * Stamps the publisher's log lines with time and tag, hands them to the engine's log, and switches
 * that log on or off by a saved preference.
 */
#include "services/publisher/MorvekLog.h"

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr std::string_view Tag = "MorvekDremble";
constexpr std::string_view SwitchKey = "LogsDisplaySetting";
constexpr std::string_view SwitchedOn = "EnableLogs";

}  // namespace

std::string StampedLogLine(std::string_view source, std::string_view tag, std::string_view message) {
    const DateTime::Fields now = Calendar::LocalNow().ToFields();
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} - {}/{}: {}", now.year, now.month, now.day, now.hour,
                       now.minute, now.second, source, tag, message);
}

void MorvekLog::Initialize(MorvekLogLevel logLevel) {
    level = logLevel;
    // Only the exact text "EnableLogs" keeps the log on. Either branch writes the choice back, so
    // the preference is set after the first run.
    if (Preferences::GetString(SwitchKey) == SwitchedOn) {
        Log(Tag, "Logs are enabled by the preference");
        EnableLogs();
    } else {
        Log(Tag, "Logs are disabled by the preference");
        DisableLogs();
    }
}

void MorvekLog::EnableLogs() {
    ::Log::SetEnabled(true);
    // Written after the log is switched on, or it would be lost; DisableLogs writes its line
    // before switching off for the same reason.
    Log(Tag, "Enabling Logs");
    Preferences::SetString(SwitchKey, SwitchedOn);
}

void MorvekLog::DisableLogs() {
    Log(Tag, "Disabling Logs");
    ::Log::SetEnabled(false);
    Preferences::SetString(SwitchKey, "DisableLogs");
}

bool MorvekLog::IsLogsEnabled() { return ::Log::IsEnabled(); }

// The finished line is passed as an argument, not as the format string, so braces in a message,
// such as those of JSON, are printed as they are.
void MorvekLog::Log(std::string_view tag, std::string_view message) { ::Log::Info("{}", Format(tag, message)); }
void MorvekLog::LogW(std::string_view tag, std::string_view message) { ::Log::Warning("{}", Format(tag, message)); }
void MorvekLog::LogE(std::string_view tag, std::string_view message) { ::Log::Error("{}", Format(tag, message)); }

std::string MorvekLog::Format(std::string_view tag, std::string_view message) {
    return StampedLogLine("MorvekDremble", tag, message);
}
