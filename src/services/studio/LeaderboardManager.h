#pragma once

#include <string>

/// The game has no leaderboard: scores reported here go nowhere.
class LeaderboardManager {
public:
    static std::string LEADERBOARDID();
    static bool IsInitialized() { return false; }

    static void Init() {}
    static void AuthAndroid() {}
    static void ProcessAuthentication(bool /*success*/) {}
    static void ShowLeaderboardUI() {}
    static void ShowAchievementsUI() {}
    static void ReportScore(const std::string& /*leaderboardID*/, int /*score*/) {}
    static void ReportScore(float /*score*/) {}

    static void serviceReadyHandler();
    static void serviceNotReadyHandler(const std::string& error);
};
