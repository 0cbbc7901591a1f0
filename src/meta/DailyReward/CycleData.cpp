/*
 * Works out which day the player is on and what that day pays. The login day is saved and runs on
 * through the cycles, while the list holds the days of one cycle and is indexed by remainder.
 * Remote records may replace the settings and the list, so they are loaded before any day is
 * looked up. GetDailyReward writes its result into the day's pack, where Payout and PayoutItem
 * then read it.
 */
#include "meta/DailyReward/CycleData.h"

#include "economy/Shop/Shop.h"
#include "economy/items/CurrencyManager.h"
#include "economy/items/ItemManager.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/time/TimeManager.h"
#include "services/remote/RemoteConfigManager.h"

namespace MorvekPackages::Tool::DailyReward {

using namespace Tech::Items;
using Tech::BinaryPrefs;
using Tech::Times::TimeManager;

namespace {

// Initialising this constant registers both record types by name as the program starts.
const bool registered = RemoteRecord::Register<CycleDataServer>("MorvekPackages.Tool.DailyReward.CycleDataServer") &&
                        RemoteRecord::Register<DailyRewardServer>("MorvekPackages.Tool.DailyReward.DailyRewardServer");

// Counts whole cycles finished before the day: with seven days, day 7 gives 0 and day 8 gives 1.
// Working in doubles keeps large days from overflowing.
double CyclesBefore(int day, int daysInCycle) { return daysInCycle == 0 ? 0 : std::floor((day - 1.0) / daysInCycle); }

}  // namespace

void CycleDataServer::ListFields(Fields& fields) {
    fields.insert(fields.end(), {{"baseValue", &baseValue},
                                 {"dailyIncreaseValue", &dailyIncreaseValue},
                                 {"claimMultiplier", &claimMultiplier},
                                 {"subCategorySkinDataId", &subCategorySkinDataId},
                                 {"currencyId", &currencyId}});
}

void DailyRewardServer::ListFields(Fields& fields) {
    fields.insert(fields.end(),
                  {{"rewardId", &rewardId}, {"isSkinReward", &isSkinReward}, {"multiplier", &multiplier}});
}

double RewardAlgorithm::BasicCalcul(double base, double increase, int daysInCycle, int activeDays) {
    if (daysInCycle == 0) return base + activeDays * increase;
    // With a base and increase of 30 and seven days, day 1 gives 30, day 7 gives 210, and day 8
    // gives 30 + (7 - 6) * 30 = 60.
    return base + (activeDays - 1.0 - CyclesBefore(activeDays, daysInCycle) * (daysInCycle - 1)) * increase;
}

double RewardAlgorithm::BasicCalcul(double base, int daysInCycle, int activeDays) {
    // Matches the other overload when the increase equals the base: day 8 of a seven-day cycle
    // gives 30 * (8 - 6) = 60.
    return base * (activeDays - CyclesBefore(activeDays, daysInCycle) * (daysInCycle - 1));
}

void DailyReward::Initialize(const DailyRewardServer& record) {
    reward = Shop::FindData<Reward>(record.rewardId);
    isSkinReward = record.isSkinReward;
    RemoteRecord::TakeAmount(multiplier, record.multiplier);
}

Ref<Item> DailyReward::PayoutItem() const { return ItemManager::Instance()->GetItem(Payout().id); }

// Settings

void CycleData::Initialize(const CycleDataServer* record) {
    if (!mainCurrency && CurrencyManager::Instance()) mainCurrency = CurrencyManager::Instance()->MainCurrency();
    LoadFromServer(record);
}

void CycleData::LoadFromServer(const CycleDataServer* record) {
    if (!VirnelSettings::Data()->IsRemoteConfigsEnable) return;
    if (record) {
        RemoteRecord::TakeAmount(baseValue, record->baseValue);
        RemoteRecord::TakeAmount(dailyIncreaseValue, record->dailyIncreaseValue);
        RemoteRecord::TakeAmount(claimMultiplier, record->claimMultiplier);
        subCategory = Shop::FindData<Shop::SubCategorySkinData>(record->subCategorySkinDataId);
        // An id that finds no currency keeps the present one, which GetDailyReward needs for its
        // payout.
        if (const auto currency = Shop::FindData<Currency>(record->currencyId)) mainCurrency = currency;
    }
    LoadDailyRewardsFromServer();
}

void CycleData::LoadDailyRewardsFromServer() {
    if (!VirnelSettings::Data()->IsRemoteConfigsEnable) return;
    const auto records = RemoteConfigManager::Instance()->GetSubclassesItems<DailyRewardServer>();
    // With no remote days the list stays as it is; otherwise it is replaced whole.
    if (records.empty()) return;
    dailyRewards.clear();
    for (const auto& record : records) dailyRewards.emplace_back().Initialize(*record);
}

// Counting days

int CycleData::CurrentLoginDay() const { return BinaryPrefs::GetInt(CurrentLoginDayKey); }

int CycleData::CycleBaseQuantity() const {
    // Day 10 of a seven-day cycle gives 7, so the cycle runs from day 8 to day 14.
    return Math::SaturateToInt(NumberOfDays() * CyclesBefore(CurrentLoginDay(), NumberOfDays()));
}

void CycleData::IncreaseCurrentLoginDay() {
    // In the very first session the login day therefore stays at 0, for which GetDailyReward finds
    // no reward.
    const int rewardedSession = TimeManager::DayCount() == 1 ? 2 : 1;
    if (TimeManager::DailySessionCount() != rewardedSession) return;
    // Adding in doubles lets the largest int saturate instead of overflow.
    BinaryPrefs::SetInt(CurrentLoginDayKey, Math::SaturateToInt(CurrentLoginDay() + 1.0));
}

void CycleData::ResetCycle() {
    const bool opensCycle = CurrentLoginDay() == CycleBaseQuantity() + 1;
    if (opensCycle && TimeManager::DailySessionCount() <= 1) ResetHasBeenCollectedValues();
}

void CycleData::ResetCurrentLoginDay() { BinaryPrefs::DeleteKey(CurrentLoginDayKey); }

void CycleData::ResetHasBeenCollectedValues() {
    for (DailyReward& entry : dailyRewards) entry.hasBeenCollected = false;
}

// Payouts

DailyReward* CycleData::GetDailyReward(int day) {
    // Both checks also guard the line below, against a negative index and a remainder by zero.
    if (day < 1 || dailyRewards.empty()) return nullptr;
    DailyReward& entry = dailyRewards[(day - 1) % NumberOfDays()];
    if (!entry.reward || entry.reward->contents.empty()) return nullptr;

    const double value = RewardAlgorithm::BasicCalcul(baseValue, dailyIncreaseValue, NumberOfDays(), day);
    // Starts out as main currency, never less than 1. With the default steps, day 3 at a
    // multiplier of 1.5 pays 90 * 1.5 = 135.
    PackContent payout{mainCurrency->id, Math::SaturateToInt(std::max(1.0, value * entry.multiplier))};
    // Has to be read before the first content is overwritten. On later look-ups it finds what the
    // last one wrote, so a skin once chosen stays the day's skin until it is collected.
    const Ref<Item> listed = entry.PayoutItem();
    if (entry.isSkinReward) {
        // If no skin is left to give, the payout stays the currency amount worked out above.
        if (const Ref<Item> skin = SkinToGive(listed)) payout = {skin->id, 1};
    } else if (listed.As<Currency>()) {
        // A listed currency keeps its id, but its amount still comes from the formula.
        payout.id = listed->id;
    }
    entry.reward->contents.front() = payout;
    return &entry;
}

Ref<Item> CycleData::SkinToGive(Ref<Item> listed) const {
    if (const Ref<Skin> skin = listed.As<Skin>(); skin && !skin->IsCollected()) return skin;
    const auto shop = Shop::Shop::Instance();
    return shop && subCategory ? shop->GetSkin(subCategory) : nullptr;
}

Ref<Item> CycleData::GetCurrentItem() {
    const DailyReward* today = GetDailyReward();
    return today ? today->PayoutItem() : nullptr;
}

}  // namespace MorvekPackages::Tool::DailyReward
