#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/Files.h"
#include "framework/save/SavedRecord.h"

namespace MorvekPackages::Tech {

/// Nothing, or what one key holds.
using SavedValue = std::variant<std::monostate, bool, int, float, double, std::string, std::shared_ptr<SavedRecord>>;

/// A typed store with one file for each key. Reads and writes go to a table in memory, which reaches the disk on
/// `ForceSave` and when the game loses focus. A key that is empty or holds "/" or NUL is refused.
class BinaryPrefs {
public:
    using Data = std::map<std::string, SavedValue>;

    /// Once for each engine, before the first scene: from then on losing focus saves.
    static void RunOnStart();

    /// A value of another type is logged, and reads as the fallback.
    static int GetInt(const std::string& key, int fallback = 0);
    static bool GetBool(const std::string& key, bool fallback = false);
    static float GetFloat(const std::string& key, float fallback = 0);
    static double GetDouble(const std::string& key, double fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    /// A `T`, or a class derived from it.
    template <class T>
    static std::shared_ptr<T> GetClass(const std::string& key, std::shared_ptr<T> fallback = nullptr) {
        const auto record =
            GetRecord(key, [](const SavedRecord& found) { return dynamic_cast<const T*>(&found) != nullptr; });
        return record ? std::static_pointer_cast<T>(record) : fallback;
    }

    static void SetInt(const std::string& key, int value) { AddKey(key, value); }
    static void SetBool(const std::string& key, bool value) { AddKey(key, value); }
    static void SetFloat(const std::string& key, float value) { AddKey(key, value); }
    static void SetDouble(const std::string& key, double value) { AddKey(key, value); }
    static void SetString(const std::string& key, std::string value) { AddKey(key, std::move(value)); }
    template <std::derived_from<SavedRecord> T>
    static void SetClass(const std::string& key, T record) {
        SetRecord(key, std::make_shared<T>(std::move(record)));
    }
    static void AddKey(const std::string& key, SavedValue value);

    /// The hard check asks the disk, the other the table.
    static bool HasKey(const std::string& key, bool hardCheck = false);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Commits every entry, and the engine's preferences with them, in one batch that reaches the disk whole, and
    /// drops the table. If any entry cannot be written, nothing is, the table stays for the next try, and the result
    /// is false.
    static bool ForceSave();

    /// These three go to the files without loading the table.
    static Data GetAll();
    static SavedValue GetObject(const std::string& key);
    static bool SetObject(const std::string& key, const SavedValue& value);

    static Data& DataToSave();
    static void SetDataToSave(std::optional<Data> data) { s_DataToSave = std::move(data); }

private:
    static void OnFocusChanged(bool focused);
    static std::shared_ptr<SavedRecord> GetRecord(const std::string& key, bool (*fits)(const SavedRecord&));
    static void SetRecord(const std::string& key, std::shared_ptr<SavedRecord> record);

    static inline std::optional<Data> s_DataToSave;
};

/// The files of `BinaryPrefs`.
namespace BinaryUtility {

/// Throws `std::invalid_argument` for a key that cannot name a file of the data folder.
std::filesystem::path GetFilePathFromKey(const std::string& key);
std::string GetKeyFromPath(const std::filesystem::path& path);

/// Nothing, and a line in the log, when the file is missing or damaged. A damaged one is set aside.
SavedValue BinaryProcessGet(const std::string& key);
/// False, and a line in the log, when it fails; the file then stays as it was.
bool BinaryProcessSet(const std::string& key, const SavedValue& value);
/// The same, into a batch of the data folder.
bool BinaryProcessSet(Files::Batch& batch, const std::string& key, const SavedValue& value);

}  // namespace BinaryUtility

}  // namespace MorvekPackages::Tech
