#pragma once

#include <string>

namespace QuenlithTools {

/// The phone's system, through the Java bridge.
class AndroidTool {
public:
    /// System packages don't count. False when the bridge fails.
    static bool InstalledApk(const std::string& packageName);
    /// Opens the app's page in whichever store takes the link; nothing when the bridge fails.
    static void Application_link(const std::string& appPackage, const std::string& storePackage);

    static void CallVoidFunction(const std::string& method);
    static std::string CallStringFunction(const std::string& method);
    /// In pixels.
    static int GetAndroidStatusBarHeight();
};

class IOSTool {
public:
    static bool installedApk(const std::string& /*packageName*/) { return false; }
    /// Opens the page for writing a review.
    static void Application_link(const std::string& appId);
};

/// What the game calls, whatever the phone.
class PlatformTool {
public:
    static constexpr const char* Store = "com.android.vending";

    static bool InstalledApk(const std::string& packageName) { return AndroidTool::InstalledApk(packageName); }
    static void Application_link(const std::string& appPackage, const std::string& storePackage = Store) {
        AndroidTool::Application_link(appPackage, storePackage);
    }
    static void RateForUs();
};

class NetworkTool {
public:
    static bool IsNetworkReachability();
};

}  // namespace QuenlithTools
