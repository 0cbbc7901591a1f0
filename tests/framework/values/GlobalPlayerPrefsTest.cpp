/*
 * Checks that values kept in the preferences survive under the right key and in a fixed stored
 * form. Assets of different kinds share a name on purpose, since the kind is part of the key. The
 * list tests write through one asset and read either the raw text or the list back, and faults are
 * counted as logged errors.
 */
#include "content/NewAsset.h"
#include "engine/storage/Preferences.h"
#include "framework/Vocabulary.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GlobalPlayerPrefsTest : public EngineTest {
protected:
    Ref<GlobalPlayerPrefsListInt> numbers = NewAsset("Seen");
    Ref<GlobalPlayerPrefsListString> texts = NewAsset("Seen");
};

TEST_F(GlobalPlayerPrefsTest, SingleValuesLiveUnderTheirKindAndName) {
    const Ref<GlobalPlayerPrefsBool> flag = NewAsset("Same");
    const Ref<GlobalPlayerPrefsInt> number = NewAsset("Same");
    const Ref<GlobalPlayerPrefsFloat> ratio = NewAsset("Same");
    number->SetDefaultValue(7);
    EXPECT_TRUE(flag->value());
    EXPECT_EQ(number->value(), 7);

    flag->set_value(false);
    number->set_value(-4);
    ratio->set_value(0.5f);
    // The fallback of 9 tells a stored 0 from a missing entry.
    EXPECT_EQ(Preferences::GetInt("GlobalPlayerPrefsBool_Same", 9), 0);
    EXPECT_EQ(Preferences::GetInt("GlobalPlayerPrefsInt_Same"), -4);
    EXPECT_EQ(Preferences::GetFloat("GlobalPlayerPrefsFloat_Same"), 0.5f);

    // A number other than 0 and 1 reads as false, not as true.
    Preferences::SetInt(flag->NAME(), 2);
    EXPECT_FALSE(flag->value());
}

TEST_F(GlobalPlayerPrefsTest, ListsKeepTheirStoredForm) {
    EXPECT_THAT(numbers->Value(), IsEmpty());
    EXPECT_THAT(texts->Value(), IsEmpty());

    const auto stored = [] {
        return Preferences::GetString("GlobalPlayerPrefsLIST<INT>_Seen") + " " +
               Preferences::GetString("GlobalPlayerPrefsLIST<STRING>_Seen");
    };
    numbers->SetValue({1, 2});
    texts->SetValue({"ab", "c"});
    // These exact strings are the format of lists already stored, so a change here would make them
    // unreadable. Texts are joined with nothing between them after the bar, which leaves the part
    // before it to tell where each one ends.
    EXPECT_EQ(stored(), "AQEAAAACAAAA AwIB|abc");
    numbers->SetValue({});
    texts->SetValue({});
    EXPECT_EQ(stored(), "AQ== Aw==|");
    texts->SetValue({"é", "😀"});
    EXPECT_EQ(stored(), "AQ== AwEC|é😀");
}

TEST_F(GlobalPlayerPrefsTest, AwkwardEntriesReadBackUnchanged) {
    // Negative numbers and four different bytes would show a lost sign or a wrong byte order.
    const std::vector<int> extremes{-1, std::numeric_limits<int>::min(), 0x12345678};
    numbers->SetValue(extremes);
    EXPECT_EQ(numbers->Value(), extremes);

    // A bar inside an entry must not be taken for the one that ends the header, and empty entries
    // must keep their places. 255 characters is the longest entry that fits.
    const std::vector<std::string> awkward{"a|b", "", "é", "", "😀x", std::string(255, 'z')};
    texts->SetValue(awkward);
    EXPECT_EQ(texts->Value(), awkward);
}

TEST_F(GlobalPlayerPrefsTest, AnOverlongEntryLeavesTheOldList) {
    texts->SetValue({"old"});
    // The save fails as a whole: the short entry before the long one isn't stored either.
    texts->SetValue({"new", std::string(256, 'z')});
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_THAT(texts->Value(), ElementsAre("old"));
}

TEST_F(GlobalPlayerPrefsTest, ACorruptListIsReportedAndReadsAsEmpty) {
    // Every text is given to both kinds of list, so each must report one error. Some are valid for
    // neither by a little: "AwIB|ab" is one character short of the list stored above, and "Aw=="
    // lacks the bar.
    for (const char* stored : {"", "not base64!", "AQE=", "Aw==", "AwIB|ab", "AQ==|", "!!!!|abc", "|", "    |"}) {
        SCOPED_TRACE(stored);
        Preferences::SetString(numbers->NAME(), stored);
        Preferences::SetString(texts->NAME(), stored);
        EXPECT_THAT(numbers->Value(), IsEmpty());
        EXPECT_THAT(texts->Value(), IsEmpty());
        EXPECT_EQ(TakeErrors(), 2);
    }
}

}  // namespace
