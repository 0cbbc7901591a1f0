#pragma once

#include <string>

/// The statistics plug-in, reached through the Java bridge. Errors of the bridge reach the caller.
class OurGameAnalysis {
public:
    static void Init(const std::string& appName, bool isDebug);
    static void Event(const std::string& eventName);
    static void Event(const std::string& eventName, const std::string& label, const std::string& value = "default");
};
