#pragma once

#include <map>
#include <string>

#include "platform/Java.h"

namespace QuenlithTools {

/// The statistics plug-in, reached through the Java bridge. Errors of the bridge reach the caller.
class OurGameAnalysis {
public:
    static void Init(const std::string& appName, bool isDebug);
    static void Event(const std::string& eventName);
    static void Event(const std::string& eventName, const std::string& label, const std::string& value = "default");

    static Java::Value ToJavaPair(const std::string& key, const std::string& value);
    static Java::Value ToJavaHashMap(const std::map<std::string, std::string>& entries);
};

}  // namespace QuenlithTools
