/*
 * Wraps what the game asks of the phone: installed packages, store pages, methods of the current
 * activity, the status bar height and the network state. The package query and the Android store
 * link catch bridge errors themselves, while the other Android calls let them through to the
 * caller.
 */
#include "services/device/PlatformTool.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "platform/Device.h"
#include "platform/Java.h"
#include "platform/Settings.h"

namespace QuenlithTools {

bool AndroidTool::InstalledApk(const std::string& packageName) {
    try {
        const Java::Value packages =
            Java::CurrentActivity().Call("getPackageManager").Call("getInstalledPackages", {0});
        return std::ranges::any_of(packages.Call("toArray").AsArray(), [&](const Java::Value& package) {
            const Java::Value info = package.Field("applicationInfo");
            // `flags` is a set of bits, so the system bit is masked out rather than compared with
            // the whole value.
            const bool isSystem = (info.Field("flags").AsInt() & info.Field("FLAG_SYSTEM").AsInt()) != 0;
            return !isSystem && package.Field("packageName").AsText() == packageName;
        });
    } catch (const Java::Error&) {
        return false;
    }
}

void AndroidTool::Application_link(const std::string& appPackage, const std::string&) {
    try {
        const Java::Value address = Java::New("java.lang.String", {"market://details?id=" + appPackage});
        const Java::Value uri = Java::Class("android.net.Uri").Call("parse", {address});
        const Java::Value view = Java::Class("android.content.Intent").Field("ACTION_VIEW");
        // Android throws here when no app takes the link, which ends in the log line below.
        Java::CurrentActivity().Call("startActivity", {Java::New("android.content.Intent", {view, uri})});
    } catch (const Java::Error& error) {
        Log::Info("The store page did not open: {}", error.what());
    }
}

// The method is looked up by name on the current activity and gets no arguments.
void AndroidTool::CallVoidFunction(const std::string& method) { Java::CurrentActivity().Call(method); }

std::string AndroidTool::CallStringFunction(const std::string& method) {
    return Java::CurrentActivity().Call(method).AsText();
}

int AndroidTool::GetAndroidStatusBarHeight() {
    const Java::Value resources = Java::CurrentActivity().Call("getApplicationContext").Call("getResources");
    const int id = resources.Call("getIdentifier", {"status_bar_height", "dimen", "android"}).AsInt();
    // Android gives 0 as the id of a resource it doesn't find, and asking for the size of that
    // would throw, so the height is then 0.
    return id > 0 ? resources.Call("getDimensionPixelSize", {id}).AsInt() : 0;
}

void IOSTool::Application_link(const std::string& appId) {
    // The question mark is added here, so the setting must hold an address without a query.
    Device::OpenLink(Settings::Get("iosReviewUrl") + "?" + Http::Query({{"id", appId}}));
}

void PlatformTool::RateForUs() { Application_link(Settings::Get("rateForUsPackage")); }

bool NetworkTool::IsNetworkReachability() {
    // Tells only that the device has a connection, not that any server answers.
    switch (Device::NetworkReachability()) {
        case Device::Reachability::MobileData: Log::Info("当前使用的是移动网络"); return true;
        case Device::Reachability::LocalNetwork: Log::Info("当前使用的是：WiFi"); return true;
        case Device::Reachability::None: break;
    }
    Log::Info("当前没有联网，请您先联网后再进行操作！");
    return false;
}

}  // namespace QuenlithTools
