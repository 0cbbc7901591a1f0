#pragma once

#include <vector>

#include "economy/items/Currency.h"
#include "economy/items/Pack.h"

namespace MorvekPackages::Tool::Shop {
class SubCategorySkinData;
}

namespace MorvekPackages::Tool::DailyReward {

using Tech::Items::Item;

/// What the remote settings say of the cycle, and of each of its days.
struct CycleDataServer : RemoteRecord {
    double baseValue = 30;
    double dailyIncreaseValue = 30;
    int claimMultiplier = 3;
    int subCategorySkinDataId = NoId;
    int currencyId = NoId;

    void ListFields(Fields& fields) override;
};

struct DailyRewardServer : RemoteRecord {
    int rewardId = NoId;
    bool isSkinReward = false;
    float multiplier = 1;

    void ListFields(Fields& fields) override;
};

/// Each day of a cycle is one step up from the last, and each cycle starts one step up from the one before.
struct RewardAlgorithm {
    static double BasicCalcul(double base, double increase, int daysInCycle, int activeDays);
    /// With steps as large as the base.
    static double BasicCalcul(double base, int daysInCycle, int activeDays);
};

/// One day of the cycle.
struct DailyReward {
    /// Its first content is the payout, which every look-up of the day rewrites: no two days share a pack.
    Ref<Tech::Items::Reward> reward;
    bool isSkinReward = false;
    bool hasBeenCollected = false;  ///< not saved
    float multiplier = 1;

    void Initialize(const DailyRewardServer& record);
    const Tech::Items::PackContent& Payout() const { return reward->contents.front(); }
    Ref<Item> PayoutItem() const;
};

/// The days of the daily reward, and how far the player has come. Days are counted from 1, on through the cycles.
class CycleData : public Asset {
public:
    static constexpr const char* CurrentLoginDayKey = "CycleData_CurrentLoginDay";

    double baseValue = 30;
    double dailyIncreaseValue = 30;
    int claimMultiplier = 3;  ///< for a video
    std::vector<DailyReward> dailyRewards;
    /// Supplies another skin when a skin day's own is taken.
    Ref<Shop::SubCategorySkinData> subCategory;
    Ref<Tech::Items::Currency> mainCurrency;

    int NumberOfDays() const { return static_cast<int>(dailyRewards.size()); }
    int CurrentLoginDay() const;
    /// The day before this cycle's first.
    int CycleBaseQuantity() const;

    /// The record may be null.
    void Initialize(const CycleDataServer* record);
    void LoadFromServer(const CycleDataServer* record);
    void LoadDailyRewardsFromServer();

    /// Only in a day's first session, or in the second of the very first day.
    void IncreaseCurrentLoginDay();
    void ResetCycle();
    void ResetCurrentLoginDay();
    void ResetHasBeenCollectedValues();

    /// The day's entry, with its payout worked out. Null for a day with no reward.
    DailyReward* GetDailyReward(int day);
    DailyReward* GetDailyReward() { return GetDailyReward(CurrentLoginDay()); }
    Ref<Item> GetCurrentItem();

private:
    Ref<Item> SkinToGive(Ref<Item> listed) const;
};

}  // namespace MorvekPackages::Tool::DailyReward
