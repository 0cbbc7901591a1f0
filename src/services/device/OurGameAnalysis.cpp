/*
 * Passes statistics events to a Java class through the bridge, with every call going through one
 * shared set of Java handles.
 */
#include "services/device/OurGameAnalysis.h"

namespace QuenlithTools {
namespace {

struct PlugIn {
    Java::Value MyAnalyse = Java::New("com.quenlith.game.analyse.StatisticsSource");
    Java::Value Context = Java::CurrentActivity();
    Java::Value JavaPairClass = Java::Class("android.util.Pair");
};

// Built on first use, so the bridge isn't touched before then. If building it throws, the error
// reaches the caller and the next call tries again.
const PlugIn& ThePlugIn() {
    static const PlugIn plugIn;
    return plugIn;
}

void SendEvent(const std::string& eventName, const Java::Value& pair) {
    ThePlugIn().MyAnalyse.Call("sendEvent", {ThePlugIn().Context, eventName, pair});
}

}  // namespace

void OurGameAnalysis::Init(const std::string& appName, bool isDebug) {
    ThePlugIn().MyAnalyse.Call("initAppStatistics", {ThePlugIn().Context, appName, isDebug});
}

// An event without a label still passes three arguments, with null in place of the pair.
void OurGameAnalysis::Event(const std::string& eventName) { SendEvent(eventName, nullptr); }

void OurGameAnalysis::Event(const std::string& eventName, const std::string& label, const std::string& value) {
    SendEvent(eventName, ToJavaPair(label, value));
}

Java::Value OurGameAnalysis::ToJavaPair(const std::string& key, const std::string& value) {
    return ThePlugIn().JavaPairClass.Call("create", {key, value});
}

Java::Value OurGameAnalysis::ToJavaHashMap(const std::map<std::string, std::string>& entries) {
    Java::Value map = Java::New("java.util.HashMap");
    for (const auto& [key, value] : entries) map.Call("put", {key, value});
    return map;
}

}  // namespace QuenlithTools
