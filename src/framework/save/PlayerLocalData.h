#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// The player's record, with its first-run values. The names and their order are the save format. Times are
/// milliseconds since 1970 in UTC.
struct PlayerData {
    static constexpr std::size_t RatedLevels = 9;
    static constexpr std::size_t CloudSkins = 27;

    int CurrentLevel = 0;
    std::vector<int> UnlockLevel{0};
    int Diamond = 0;
    int Heart = 0;
    int Revive = 0;
    int Power = 10;
    std::int64_t ReducePowerTime = 0;
    std::vector<int> OwnSkins{0};
    int UseSkin = 0;
    std::int64_t FreeDialTime = 0;
    bool DialUnlockMap = false;
    int VideoSpinCount = 0;
    std::vector<int> LevelRate = std::vector<int>(RatedLevels);  ///< percent for each level
    bool IsProtocol = false;                                     ///< the privacy notice was accepted
    std::vector<std::int64_t> SignRate;
    bool FirstWeekSign = true;
    std::int64_t InfinitePowerTime = 0;
    int CollectCrown = 0;
    int ReviveCount = 0;
    int WatchVideoCount = 0;
    int FirstSuccedCount = 0;
    int UnlockLevelCount = 0;
    int FirstBuyDiamond = 0;
    std::int64_t LastRateTime = 0;  ///< when the rating prompt was last closed without a rating
    bool IsRate = false;
    bool OpenBGM = true;
    bool OpenSound = true;
    int DailyGemsCount = 0;
    std::int64_t LastDailyGemsTime = 0;
    std::vector<int> CloudSkinCollectCrown = std::vector<int>(CloudSkins);
};

/// Keeps the `PlayerData` as one JSON text among the preferences. Each operation stores the record if it changes it,
/// and returns the value as it then stands; so `ModifIsRate(false)` and `ModifLastRateTime(0)` are how those are read.
class PlayerLocalData {
public:
    /// Whatever cannot be read takes its first-run value.
    static void PullData();
    static void SaveData();

    // These add `amount`.
    static int ModifCurrentLevel(int amount);
    static int ModifDiamond(int amount);
    static int ModifPower(int amount);
    static int ModifHeart(int amount);
    static int ModifCollectCrown(int amount);
    static int ModifReviveCount(int amount);
    static int ModifWatchVideoCount(int amount);
    static int ModifUnlockLevelCount(int amount);
    /// Only up to the fifth spin.
    static int ModifVideoSpinCount(int amount);
    /// Only upward.
    static int ModifDailyGemsCount(int amount);

    static int SetCurrentLevel(int level);
    static int ModifUseSkin(int skin);
    static int ResetVideoSpinCount();
    static int ResetDailyGemsCount();
    // These assign `value`, until it has once been -1.
    static int ModifFirstSuccedCount(int value);
    static int ModifFirstBuyDiamond(int value);

    static const std::vector<int>& ModifUnlockLevel(int level);
    static const std::vector<int>& ModifOwnSkins(int skin);
    // These two throw `std::out_of_range` for an index outside their list.
    static const std::vector<int>& ModifLevelRate(int level, int percent);
    static const std::vector<int>& ModifCloudSkinCollectCrown(int index, int crowns);
    static const std::vector<std::int64_t>& ModifSignRate(std::int64_t time);
    static const std::vector<std::int64_t>& ResetSignRate();

    // These take a time above 0.
    static std::int64_t ModifFreeDialTime(std::int64_t time);
    static std::int64_t ModifInfinitePowerTime(std::int64_t time);
    static std::int64_t ModifLastRateTime(std::int64_t time);
    static std::int64_t ModifLastDailyGemsTime(std::int64_t time);
    /// Only while none is set.
    static std::int64_t ModifReducePowerTime(std::int64_t time);
    static std::int64_t ResetReducePowerTime(std::int64_t time);
    /// Stored with the next change, not by itself.
    static std::int64_t ResetFreeDialTime();

    // Once true, these stay true.
    static bool ModifIsProtocol(bool value);
    static bool ModifIsRate(bool value);
    static bool ModifDialUnlockMap(bool value);
    /// Once false, it stays false.
    static bool ModifFirstWeekSign(bool value);
    static bool ModifOpenBGM(bool value);
    static bool ModifOpenSound(bool value);
    static bool GetOpenBGM() { return Data().OpenBGM; }
    static bool GetOpenSound() { return Data().OpenSound; }

private:
    static PlayerData& Data();

    static inline std::optional<PlayerData> playerdata;
};
