/*
 * Stores typed values through the static preference class and follows them to disk, where a key
 * has a file of its own in the test's data folder. Setters fill a table in memory, and losing
 * focus or calling ForceSave writes it out. A read without a table loads the folder again, and
 * files that cannot be read are set aside. Work on files may be pending, so the tests call
 * Files::Flush before they inspect the folder.
 */
#include "engine/storage/Files.h"
#include "framework/save/BinaryPrefs.h"
#include "platform/Journal.h"
#include "support/EngineTest.h"

using namespace MorvekPackages::Tech;
using namespace std::string_literals;

namespace {

struct Thing : SavedRecord {
    int id = 0;
    // The list holds pointers to the members, so it is valid only as long as the record lives.
    void ListFields(Fields& fields) override { fields.push_back({"id", &id}); }
};
struct Purse : Thing {
    double value = 0;
    std::string owner = "nobody";
    void ListFields(Fields& fields) override {
        // The base must be asked as well, or the id would be missing from a saved purse.
        Thing::ListFields(fields);
        fields.insert(fields.end(), {{"value", &value}, {"owner", &owner}});
    }
};
// It inherits its fields but has no registered name, which is enough for SetClass to refuse it.
struct Unregistered : Thing {};
// Initialising this constant registers both names before a test runs. If the first registration
// failed, the second would be skipped.
const bool registered = SavedRecord::Register<Thing>("Test.Thing") && SavedRecord::Register<Purse>("Test.Purse");

class BinaryPrefsTest : public EngineTest {
protected:
    BinaryPrefsTest() { BinaryPrefs::RunOnStart(); }

    Files::Path File(const std::string& key) const { return dataFolder.path / (key + ".morveksave"); }
};

TEST_F(BinaryPrefsTest, ValuesReachTheDiskWhenFocusIsLostAndComeBackFromIt) {
    Purse purse;
    purse.value = 2.5;
    // Keys made of signs and dots, or holding the file extension itself, must come back unchanged
    // from their file names.
    BinaryPrefs::SetClass("-17", purse);
    BinaryPrefs::SetInt("-", 4);
    BinaryPrefs::SetBool(":", true);
    BinaryPrefs::SetFloat("..", 0.1f);
    BinaryPrefs::SetString("a.morveksave.b", "text");
    EXPECT_TRUE(BinaryPrefs::HasKey("-", false));
    // With true the question goes to the disk, where nothing has been written yet.
    EXPECT_FALSE(BinaryPrefs::HasKey("-", true));

    engine.SetFocus(false);
    // This file is added behind the store's back after the save, so it is found only if the folder
    // is read again.
    Files::Write(File("added"), Nrbf::Write(1.5, ""));
    EXPECT_EQ(BinaryPrefs::GetDouble("added"), 1.5) << "the table was not dropped";
    EXPECT_EQ(BinaryPrefs::GetInt("-"), 4);
    EXPECT_TRUE(BinaryPrefs::GetBool(":"));
    EXPECT_EQ(BinaryPrefs::GetFloat(".."), 0.1f);
    EXPECT_EQ(BinaryPrefs::GetString("a.morveksave.b"), "text");
    // Asking for the base type returns the full derived record. The reverse fails, as the next
    // test shows.
    EXPECT_EQ(dynamic_cast<Purse&>(*BinaryPrefs::GetClass<Thing>("-17")).value, 2.5);
    // The byte 0x0a is the length of the ten letters that follow it.
    EXPECT_THAT(*Files::Read(File("-17")), testing::HasSubstr("\x0aTarnhollow"));

    BinaryPrefs::DeleteKey("-");
    // The key is gone from both the disk and the table without a save in between.
    EXPECT_FALSE(BinaryPrefs::HasKey("-", true) || BinaryPrefs::HasKey("-", false));
    BinaryPrefs::DeleteAll();
    EXPECT_TRUE(BinaryPrefs::DataToSave().empty());
    Files::Flush();
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.path));
}

TEST_F(BinaryPrefsTest, AnotherTypeReadsAsTheFallbackAndIsLeftAlone) {
    BinaryPrefs::SetInt("int", 3);
    BinaryPrefs::SetClass("thing", Thing());
    BinaryPrefs::AddKey("null", {});
    EXPECT_EQ(BinaryPrefs::GetString("int", "fallback"), "fallback");
    EXPECT_EQ(BinaryPrefs::GetClass<Purse>("thing"), nullptr);
    EXPECT_EQ(BinaryPrefs::GetString("null", "fallback"), "fallback");
    // The wrong type, the base record asked for as a derived one, and the null log one error each.
    EXPECT_EQ(TakeErrors(), 3);
    EXPECT_EQ(BinaryPrefs::GetInt("int"), 3);
    EXPECT_EQ(BinaryPrefs::GetInt("absent", 8), 8);

    BinaryPrefs::ForceSave();
    // A null gets a file when saved, yet the lookup with false does not count it as present.
    EXPECT_TRUE(BinaryPrefs::HasKey("null", true));
    EXPECT_FALSE(BinaryPrefs::HasKey("null", false));
}

TEST_F(BinaryPrefsTest, MembersAreReadByNameAndADamagedFileCostsOnlyItsOwnValue) {
    // The members are out of order, one is unknown and the owner is missing. The unknown one is
    // skipped, and the owner keeps its initial "nobody".
    const std::string sound = Nrbf::Write(Nrbf::Record{"Test.Purse", {{"value", 9.0}, {"new", 1}, {"id", 6}}}, "Other");
    Files::Write(File("sound"), sound);
    // The four damaged files differ in kind: one is cut short, one is no stream at all, one names
    // a class that was never registered, and one holds text where a number belongs.
    Files::Write(File("short"), sound.substr(0, sound.size() - 3));
    Files::Write(File("junk"), "\x93junk");
    Files::Write(File("foreign"), Nrbf::Write(Nrbf::Record{"Test.Trojan"}, "Other"));
    Files::Write(File("mistyped"), Nrbf::Write(Nrbf::Record{"Test.Thing", {{"id", "six"}}}, "Other"));

    EXPECT_EQ(BinaryPrefs::DataToSave().size(), 1u);
    const std::shared_ptr<Purse> purse = BinaryPrefs::GetClass<Purse>("sound");
    EXPECT_EQ(std::tuple(purse->id, purse->value, purse->owner), std::tuple(6, 9.0, "nobody"s));
    const std::vector<std::string> said = Journal::Take(Journal::Kind::Log);
    EXPECT_EQ(std::ranges::count_if(
                  said, [](const std::string& line) { return line.starts_with("Failed to deserialize. Reason : "); }),
              4);

    // Each damaged file is named once, and kept where it cannot be mistaken for a save.
    BinaryPrefs::SetDataToSave(std::nullopt);
    EXPECT_EQ(BinaryPrefs::DataToSave().size(), 1u);
    Files::Flush();
    for (const char* key : {"short", "junk", "foreign", "mistyped"}) {
        EXPECT_EQ(std::ranges::count(said, fmt::format("The save file {} is damaged, and is set aside as {}.bad.",
                                                       File(key).string(), File(key).filename().string())),
                  1)
            << key;
        EXPECT_FALSE(std::filesystem::exists(File(key)));
    }
    EXPECT_EQ(Files::Read(dataFolder.path / "junk.morveksave.bad"), "\x93junk");
}

TEST_F(BinaryPrefsTest, AFileThatCannotBeReplacedIsNamedOnceAndHoldsBackNothingElse) {
    // A directory in the place of the file makes replacing it fail.
    std::filesystem::create_directories(File("a"));
    BinaryPrefs::SetInt("a", 1);
    BinaryPrefs::SetInt("b", 2);
    testing::internal::CaptureStderr();
    for (int save = 0; save < 3; ++save) {
        // A new value in each round gives the save something to write, so the blocked file has
        // three chances to be reported and may use one.
        BinaryPrefs::SetInt("c", save);
        BinaryPrefs::ForceSave();
        // Flush succeeds even though one file could not be written.
        EXPECT_TRUE(Files::Flush());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr(File("a").string()));
    for (const char* key : {"b", "c"}) EXPECT_TRUE(std::filesystem::is_regular_file(File(key))) << key;
    EXPECT_EQ(BinaryPrefs::GetInt("a"), 1) << "the session lost what it could not save";

    // Once the file can be written, the next save takes it along.
    std::filesystem::remove(File("a"));
    BinaryPrefs::SetInt("d", 3);
    BinaryPrefs::ForceSave();
    EXPECT_TRUE(Files::Flush());
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_TRUE(std::filesystem::is_regular_file(File(key))) << key;
}

TEST_F(BinaryPrefsTest, BadKeysAndUnregisteredClassesAreRefused) {
    // The suffix keeps the zero byte inside the third key; a plain literal would end at "a", which
    // is a valid key.
    for (const std::string& key : {""s, "../out"s, "a\0b"s}) {
        BinaryPrefs::SetInt(key, 1);
        EXPECT_FALSE(BinaryPrefs::SetObject(key, 1));
        BinaryPrefs::DeleteKey(key);
        // Setting, storing an object and deleting log one error each.
        EXPECT_EQ(TakeErrors(), 3);
    }
    BinaryPrefs::SetClass("key", Unregistered());
    EXPECT_EQ(TakeErrors(), 1);
    BinaryPrefs::ForceSave();
    Files::Flush();
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.path));
}

}  // namespace
