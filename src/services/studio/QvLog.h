/*
 * Stamps warnings and errors with "QVDREMBLE" and their tag before passing them to the engine's
 * log. Log discards its message, and logLevel is stored without filtering anything here.
 */
#pragma once

#include "engine/core/Log.h"
#include "services/publisher/MorvekLog.h"

/// The wrapper's log lines. Only warnings and errors are written.
class QvLog {
public:
    static inline int logLevel = 0;

    static void SetLogLevel(int level) { logLevel = level; }
    static void Log(std::string_view /*tag*/, std::string_view /*message*/) {}
    // Passing the line as an argument keeps braces in it from being read as placeholders.
    static void LogW(std::string_view tag, std::string_view message) { ::Log::Warning("{}", Format(tag, message)); }
    static void LogE(std::string_view tag, std::string_view message) { ::Log::Error("{}", Format(tag, message)); }
    static std::string Format(std::string_view tag, std::string_view message) {
        return StampedLogLine("QVDREMBLE", tag, message);
    }
};
