/*
 * Puts raw text under the storage key, pulls it in, and examines the record that is stored
 * afterwards. PullData both reads the text and writes a complete record back, with defaults where
 * a value is missing or unusable. The Modif methods then change one field under its own rule and
 * store the record. Their state is static, so every test starts with a pull that replaces what the
 * previous one left.
 */
#include "engine/storage/Preferences.h"
#include "engine/storage/Table.h"
#include "framework/save/PlayerLocalData.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class PlayerLocalDataTest : public EngineTest {
protected:
    static constexpr const char* Key = "Vintrope202109";

    static std::string Pull(const std::string& stored) {
        Preferences::SetString(Key, stored);
        PlayerLocalData::PullData();
        return Preferences::GetString(Key);
    }
    // Parsing the stored text shows what was really saved, not what the class holds in memory.
    static Table Stored() { return Table::Parse(Preferences::GetString(Key), Key); }
};

TEST_F(PlayerLocalDataTest, AFirstRunAndAnUnreadableRecordBothStoreTheDefaultsInOrder) {
    // The text is well formed but nested 200,000 levels deep, so a reader that recursed without a
    // limit would exhaust the stack. The whole record counts as unreadable.
    const std::string bottomless = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"b\":1}";
    for (const char* stored : {"", "junk", "[1]", "null", "{}", bottomless.c_str()}) {
        EXPECT_EQ(
            Pull(stored),
            R"({"CurrentLevel":0,"UnlockLevel":[0],"Diamond":0,"Heart":0,"Revive":0,"Power":10,"ReducePowerTime":0,)"
            R"("OwnSkins":[0],"UseSkin":0,"FreeDialTime":0,"DialUnlockMap":false,"VideoSpinCount":0,)"
            R"("LevelRate":[0,0,0,0,0,0,0,0,0],"IsProtocol":false,"SignRate":[],"FirstWeekSign":true,)"
            R"("InfinitePowerTime":0,"CollectCrown":0,"ReviveCount":0,"WatchVideoCount":0,"FirstSuccedCount":0,)"
            R"("UnlockLevelCount":0,"FirstBuyDiamond":0,"LastRateTime":0,"IsRate":false,"OpenBGM":true,)"
            R"("OpenSound":true,"DailyGemsCount":0,"LastDailyGemsTime":0,)"
            R"("CloudSkinCollectCrown":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
    }
}

TEST_F(PlayerLocalDataTest, WhatCanBeReadIsKeptAndOldListsGrow) {
    // A bad value costs its own field: the text in Power gives the default 10, and a Heart of
    // 5000000000 exceeds 32 bits and gives 0. One null resets the whole list of skins to its
    // default. Seven level rates grow to nine with zeros, but the crown list stays at one entry.
    Pull(R"({"IsProtocol":true,"LastRateTime":1700000000123,"Power":"full","Heart":5000000000,"OwnSkins":[1,null],
             "LevelRate":[1,2,3,4,5,6,7],"CloudSkinCollectCrown":[4]})");
    // Neither this call nor the next returns its argument; the answer is the value that was
    // pulled. The time does not fit into 32 bits, so it needs a wider type than Heart.
    EXPECT_TRUE(PlayerLocalData::ModifIsProtocol(false));
    EXPECT_EQ(PlayerLocalData::ModifLastRateTime(0), 1700000000123);
    EXPECT_EQ(Stored().Int("Power"), 10);
    EXPECT_EQ(Stored().Int("Heart"), 0);
    EXPECT_THAT(Stored().List<int>("OwnSkins"), ElementsAre(0));
    EXPECT_THAT(Stored().List<int>("LevelRate"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 0, 0));
    EXPECT_THAT(Stored().List<int>("CloudSkinCollectCrown"), ElementsAre(4));
}

TEST_F(PlayerLocalDataTest, ChangesFollowTheirRulesAndAreStoredAtOnce) {
    using Data = PlayerLocalData;
    Pull("");
    Data::ModifLevelRate(0, 150);
    // The 150 was cut to 100, and a later, lower rate does not replace it.
    Data::ModifLevelRate(0, 80);
    EXPECT_EQ(Stored().List<int>("LevelRate")[0], 100);
    EXPECT_THROW(Data::ModifLevelRate(-1, 5), std::out_of_range);
    EXPECT_THROW(Data::ModifCloudSkinCollectCrown(27, 5), std::out_of_range);

    // Once the field is -1 it stays so, and the 8 is ignored.
    for (const int value : {3, -1, 8}) Data::ModifFirstBuyDiamond(value);
    EXPECT_EQ(Stored().Int("FirstBuyDiamond"), -1);
    // The second 2 is a duplicate and -1 is no skin, so the list gains one entry.
    for (const int skin : {2, 2, -1}) Data::ModifOwnSkins(skin);
    EXPECT_THAT(Stored().List<int>("OwnSkins"), ElementsAre(0, 2));
    // Nine steps of one end at the ceiling of 5.
    for (int spin = 0; spin < 9; ++spin) Data::ModifVideoSpinCount(1);
    EXPECT_EQ(Stored().Int("VideoSpinCount"), 5);
    // A time that is already set is not replaced, so the 7 stays.
    for (const int time : {7, 9}) Data::ModifReducePowerTime(time);
    EXPECT_EQ(Stored().Int("ReducePowerTime"), 7);
    for (const bool value : {false, true}) Data::ModifFirstWeekSign(value);
    EXPECT_FALSE(Stored().Bool("FirstWeekSign"));

    Data::ModifIsRate(true);
    // With the key deleted, any write would bring it back. Setting true again is no change, and
    // false cannot undo it, so nothing is stored.
    Preferences::DeleteKey(Key);
    EXPECT_TRUE(Data::ModifIsRate(true) && Data::ModifIsRate(false));
    EXPECT_FALSE(Preferences::HasKey(Key)) << "stored without a change";
}

}  // namespace
