/*
 * Keeps one player record in memory and writes it whole as JSON text. The first call of `Data`
 * loads it through `PullData`, and later calls share that copy. `ForEachProperty` is the single
 * list of names that both loading and saving walk. The public operations mostly pass a property
 * and a condition to small helpers, which change and save the record if the condition holds and
 * return the value as it stands, so a refused argument, such as an amount of 0, works as a read.
 */
#include "framework/save/PlayerLocalData.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/storage/JsonDepth.h"
#include "engine/storage/Preferences.h"

namespace {

using Json = nlohmann::ordered_json;

// The record is looked up by this name alone, so under another one players would start from
// first-run values.
constexpr std::string_view Key = "Vintrope202109";
constexpr int MaxVideoSpins = 5;
constexpr int FullRate = 100;
// A property that holds this takes no further value from `AssignUnlessClosed`.
constexpr int Closed = -1;

// The lengths of the two lists in records from before they grew.
constexpr std::size_t OldRatedLevels = 7;
constexpr std::size_t OldCloudSkins = 21;

// A property left out here is neither loaded nor saved. The names are the JSON keys, so after a
// renaming the value in an older record is passed over.
template <class Visitor>
void ForEachProperty(PlayerData& data, Visitor visit) {
    visit("CurrentLevel", data.CurrentLevel);
    visit("UnlockLevel", data.UnlockLevel);
    visit("Diamond", data.Diamond);
    visit("Heart", data.Heart);
    visit("Revive", data.Revive);
    visit("Power", data.Power);
    visit("ReducePowerTime", data.ReducePowerTime);
    visit("OwnSkins", data.OwnSkins);
    visit("UseSkin", data.UseSkin);
    visit("FreeDialTime", data.FreeDialTime);
    visit("DialUnlockMap", data.DialUnlockMap);
    visit("VideoSpinCount", data.VideoSpinCount);
    visit("LevelRate", data.LevelRate);
    visit("IsProtocol", data.IsProtocol);
    visit("SignRate", data.SignRate);
    visit("FirstWeekSign", data.FirstWeekSign);
    visit("InfinitePowerTime", data.InfinitePowerTime);
    visit("CollectCrown", data.CollectCrown);
    visit("ReviveCount", data.ReviveCount);
    visit("WatchVideoCount", data.WatchVideoCount);
    visit("FirstSuccedCount", data.FirstSuccedCount);
    visit("UnlockLevelCount", data.UnlockLevelCount);
    visit("FirstBuyDiamond", data.FirstBuyDiamond);
    visit("LastRateTime", data.LastRateTime);
    visit("IsRate", data.IsRate);
    visit("OpenBGM", data.OpenBGM);
    visit("OpenSound", data.OpenSound);
    visit("DailyGemsCount", data.DailyGemsCount);
    visit("LastDailyGemsTime", data.LastDailyGemsTime);
    visit("CloudSkinCollectCrown", data.CloudSkinCollectCrown);
}

// Stands before `get`, which would cut 1.5 to 1 for an `int` or throw on a text. One element that
// does not fit rules out its whole list.
template <class T>
bool Fits(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        // Unsigned numbers count as integers too, so they are tested first: read as signed, one
        // above the `int64_t` range would turn negative and could pass.
        if (json.is_number_unsigned()) return std::in_range<T>(json.get<std::uint64_t>());
        return json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    } else {
        return json.is_array() && std::ranges::all_of(json, Fits<typename T::value_type>);
    }
}

// `property` has to be part of the record in `Data`, because `SaveData` writes that record and
// knows nothing of this argument.
template <class T>
T Store(T& property, T value) {
    property = value;
    PlayerLocalData::SaveData();
    return property;
}

template <class T>
T StoreIf(bool condition, T& property, T value) {
    return condition ? Store(property, value) : property;
}

int Add(int& property, int amount) {
    // The sum of two `int` values is exact in a `double`, so 2147483647 + 1 reaches the saturation
    // as 2147483648 instead of overflowing.
    return StoreIf(amount != 0, property, Math::SaturateToInt(static_cast<double>(property) + amount));
}

// A value of 0 reads. After 3 and then -1, a later 5 changes nothing and -1 is returned.
int AssignUnlessClosed(int& property, int value) { return StoreIf(value != 0 && property != Closed, property, value); }
std::int64_t SetTime(std::int64_t& property, std::int64_t time) { return StoreIf(time > 0, property, time); }
bool Change(bool& flag, bool value) { return StoreIf(flag != value, flag, value); }
// True with false gives true, which is no change, so nothing is saved.
bool Latch(bool& flag, bool value) { return Change(flag, flag || value); }

template <class T>
const std::vector<T>& AppendIf(bool condition, std::vector<T>& list, T value) {
    if (condition) {
        list.push_back(value);
        PlayerLocalData::SaveData();
    }
    return list;
}

bool Lacks(const std::vector<int>& list, int value) { return std::ranges::find(list, value) == list.end(); }

}  // namespace

void PlayerLocalData::PullData() {
    // Has to come before `SaveData`, which calls `Data`: with `playerdata` still empty, that would
    // call this method again without end. It also destroys an earlier record, so references to its
    // lists must not be kept across a call.
    PlayerData& data = playerdata.emplace();
    const std::string text = Preferences::GetString(Key);
    // A text that is too deep becomes null, and one that cannot be parsed a discarded value.
    // Neither contains a name, so the loop leaves the first-run values in place.
    const Json stored = IsJsonTooDeep(text) ? Json() : Json::parse(text, nullptr, false);
    ForEachProperty(data, [&stored]<class T>(const char* name, T& property) {
        if (stored.contains(name) && Fits<T>(stored[name])) property = stored[name].get<T>();
    });

    // Only the exact old length grows: 7 rates become 9, the new two being 0. The old entries keep
    // their places.
    if (data.LevelRate.size() == OldRatedLevels) data.LevelRate.resize(PlayerData::RatedLevels);
    if (data.CloudSkinCollectCrown.size() == OldCloudSkins) data.CloudSkinCollectCrown.resize(PlayerData::CloudSkins);
    // Puts the repaired or grown record back at once, so the stored text matches the one in
    // memory.
    SaveData();
}

void PlayerLocalData::SaveData() {
    Json record;
    ForEachProperty(Data(), [&record](const char* name, const auto& property) { record[name] = property; });
    Preferences::SetString(Key, record.dump());
}

PlayerData& PlayerLocalData::Data() {
    if (!playerdata) PullData();
    return *playerdata;
}

// In these a negative amount subtracts, and 0 reads without saving.
int PlayerLocalData::ModifCurrentLevel(int amount) { return Add(Data().CurrentLevel, amount); }
int PlayerLocalData::ModifDiamond(int amount) { return Add(Data().Diamond, amount); }
int PlayerLocalData::ModifPower(int amount) { return Add(Data().Power, amount); }
int PlayerLocalData::ModifHeart(int amount) { return Add(Data().Heart, amount); }
int PlayerLocalData::ModifCollectCrown(int amount) { return Add(Data().CollectCrown, amount); }
int PlayerLocalData::ModifReviveCount(int amount) { return Add(Data().ReviveCount, amount); }
int PlayerLocalData::ModifWatchVideoCount(int amount) { return Add(Data().WatchVideoCount, amount); }
int PlayerLocalData::ModifUnlockLevelCount(int amount) { return Add(Data().UnlockLevelCount, amount); }
// A negative amount becomes 0 and so only reads.
int PlayerLocalData::ModifDailyGemsCount(int amount) { return Add(Data().DailyGemsCount, std::max(amount, 0)); }

int PlayerLocalData::ModifVideoSpinCount(int amount) {
    // The count is tested before the addition: at 4 an amount of 1 gives 5, and at 5 the amount
    // turns into 0.
    return Add(Data().VideoSpinCount, Data().VideoSpinCount < MaxVideoSpins ? amount : 0);
}

// Takes any level and saves even when it is the current one.
int PlayerLocalData::SetCurrentLevel(int level) { return Store(Data().CurrentLevel, level); }
// A negative number reads the skin in use.
int PlayerLocalData::ModifUseSkin(int skin) { return StoreIf(skin >= 0, Data().UseSkin, skin); }
int PlayerLocalData::ResetVideoSpinCount() { return Store(Data().VideoSpinCount, 0); }
int PlayerLocalData::ResetDailyGemsCount() { return Store(Data().DailyGemsCount, 0); }
int PlayerLocalData::ModifFirstSuccedCount(int value) { return AssignUnlessClosed(Data().FirstSuccedCount, value); }
int PlayerLocalData::ModifFirstBuyDiamond(int value) { return AssignUnlessClosed(Data().FirstBuyDiamond, value); }

const std::vector<int>& PlayerLocalData::ModifUnlockLevel(int level) {
    return AppendIf(Lacks(Data().UnlockLevel, level), Data().UnlockLevel, level);
}

const std::vector<int>& PlayerLocalData::ModifOwnSkins(int skin) {
    // A negative number reads the list, and a skin that is already in it is not added twice.
    return AppendIf(skin >= 0 && Lacks(Data().OwnSkins, skin), Data().OwnSkins, skin);
}

const std::vector<int>& PlayerLocalData::ModifLevelRate(int level, int percent) {
    // A negative level turns into a huge unsigned index, so `at` throws for it as well.
    int& rate = Data().LevelRate.at(level);
    // A rate only rises, and no further than 100: from 80, a percent of 60 changes nothing and 120
    // stores 100.
    StoreIf(rate < percent, rate, std::min(percent, FullRate));
    return Data().LevelRate;
}

const std::vector<int>& PlayerLocalData::ModifCloudSkinCollectCrown(int index, int crowns) {
    int& entry = Data().CloudSkinCollectCrown.at(index);
    // The first count above 0 stays: after 2, a later 3 is ignored.
    StoreIf(crowns > 0 && entry == 0, entry, crowns);
    return Data().CloudSkinCollectCrown;
}

const std::vector<std::int64_t>& PlayerLocalData::ModifSignRate(std::int64_t time) {
    return AppendIf(time > 0, Data().SignRate, time);
}

const std::vector<std::int64_t>& PlayerLocalData::ResetSignRate() {
    Store(Data().SignRate, {});
    return Data().SignRate;
}

std::int64_t PlayerLocalData::ModifFreeDialTime(std::int64_t time) { return SetTime(Data().FreeDialTime, time); }
std::int64_t PlayerLocalData::ModifInfinitePowerTime(std::int64_t time) {
    return SetTime(Data().InfinitePowerTime, time);
}
std::int64_t PlayerLocalData::ModifLastRateTime(std::int64_t time) { return SetTime(Data().LastRateTime, time); }
std::int64_t PlayerLocalData::ModifLastDailyGemsTime(std::int64_t time) {
    return SetTime(Data().LastDailyGemsTime, time);
}
// Takes 0 too, which lets `ModifReducePowerTime` set a time again.
std::int64_t PlayerLocalData::ResetReducePowerTime(std::int64_t time) { return Store(Data().ReducePowerTime, time); }
std::int64_t PlayerLocalData::ResetFreeDialTime() { return Data().FreeDialTime = 0; }

std::int64_t PlayerLocalData::ModifReducePowerTime(std::int64_t time) {
    return StoreIf(time > 0 && Data().ReducePowerTime == 0, Data().ReducePowerTime, time);
}

bool PlayerLocalData::ModifIsProtocol(bool value) { return Latch(Data().IsProtocol, value); }
bool PlayerLocalData::ModifIsRate(bool value) { return Latch(Data().IsRate, value); }
bool PlayerLocalData::ModifDialUnlockMap(bool value) { return Latch(Data().DialUnlockMap, value); }
bool PlayerLocalData::ModifOpenBGM(bool value) { return Change(Data().OpenBGM, value); }
bool PlayerLocalData::ModifOpenSound(bool value) { return Change(Data().OpenSound, value); }

bool PlayerLocalData::ModifFirstWeekSign(bool value) {
    // The new value is true only if both are, so the one change possible is from true to false.
    return Change(Data().FirstWeekSign, Data().FirstWeekSign && value);
}
