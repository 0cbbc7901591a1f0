#include "framework/save/BinaryPrefs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"

namespace MorvekPackages::Tech {
namespace {

constexpr std::string_view Extension = ".morveksave";
constexpr std::string_view Library = "Tarnhollow";

using RecordPointer = std::shared_ptr<SavedRecord>;

/// Some keys are ids that come from a server, and none may lead out of the data folder.
bool IsValidKey(const std::string& key) {
    return !key.empty() && key.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

bool Accept(const std::string& key) {
    if (IsValidKey(key)) return true;
    Log::Error("A save key must not be empty, nor hold a slash or a NUL");
    return false;
}

std::vector<Files::Path> ListSaveFiles() {
    std::vector<Files::Path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder(), error)) {
        if (entry.path().extension() == Extension && entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

Nrbf::Root ToRoot(const SavedValue& value) {
    return std::visit(
        []<class T>(const T& content) -> Nrbf::Root {
            if constexpr (std::is_same_v<T, RecordPointer>) {
                return content ? Nrbf::Root(content->ToRecord()) : Nrbf::Root();
            } else {
                return Nrbf::Scalar(content);
            }
        },
        value);
}

SavedValue FromRoot(const Nrbf::Root& root) {
    if (const auto* record = std::get_if<Nrbf::Record>(&root)) return SavedRecord::FromRecord(*record);
    return std::visit([](const auto& content) { return SavedValue(content); }, std::get<Nrbf::Scalar>(root));
}

/// The entry, if there is one and it is a `T` that fits.
template <class T, class Test>
const T* Find(const std::string& key, Test fits) {
    const BinaryPrefs::Data& data = BinaryPrefs::DataToSave();
    const auto entry = data.find(key);
    if (entry == data.end()) return nullptr;
    if (const T* value = std::get_if<T>(&entry->second); value && fits(*value)) return value;
    Log::Error("The type saved on this key doesn't match.");
    return nullptr;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const T* value = Find<T>(key, [](const T&) { return true; });
    return value ? *value : fallback;
}

}  // namespace

void BinaryPrefs::RunOnStart() {
    s_DataToSave.reset();
    Application::focusChanged.Unsubscribe(&OnFocusChanged);
    Application::focusChanged.Subscribe(&OnFocusChanged);
}

void BinaryPrefs::OnFocusChanged(bool focused) {
    if (!focused && !DataToSave().empty()) ForceSave();
}

int BinaryPrefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
bool BinaryPrefs::GetBool(const std::string& key, bool fallback) { return Get(key, fallback); }
float BinaryPrefs::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
double BinaryPrefs::GetDouble(const std::string& key, double fallback) { return Get(key, fallback); }
std::string BinaryPrefs::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

RecordPointer BinaryPrefs::GetRecord(const std::string& key, bool (*fits)(const SavedRecord&)) {
    const auto* record = Find<RecordPointer>(key, [fits](const RecordPointer& found) { return found && fits(*found); });
    return record ? *record : nullptr;
}

void BinaryPrefs::SetRecord(const std::string& key, RecordPointer record) {
    if (record->IsRegistered()) {
        AddKey(key, std::move(record));
    } else {
        Log::Error("You're class must be serializable to be saved");
    }
}

void BinaryPrefs::AddKey(const std::string& key, SavedValue value) {
    if (Accept(key)) DataToSave().insert_or_assign(key, std::move(value));
}

bool BinaryPrefs::HasKey(const std::string& key, bool hardCheck) {
    if (!hardCheck) return DataToSave().contains(key);
    std::error_code error;
    return Accept(key) && std::filesystem::is_regular_file(BinaryUtility::GetFilePathFromKey(key), error);
}

void BinaryPrefs::DeleteKey(const std::string& key) {
    if (!Accept(key)) return;
    std::error_code error;
    std::filesystem::remove(BinaryUtility::GetFilePathFromKey(key), error);
    DataToSave().erase(key);
}

void BinaryPrefs::DeleteAll() {
    std::error_code error;
    for (const Files::Path& file : ListSaveFiles()) std::filesystem::remove(file, error);
    s_DataToSave.emplace();
    Log::Info("Binary Prefs deleted");
}

bool BinaryPrefs::ForceSave() {
    bool savedAll = true;
    for (const auto& [key, value] : DataToSave()) savedAll &= BinaryUtility::BinaryProcessSet(key, value);
    if (savedAll) s_DataToSave.reset();
    return savedAll;
}

BinaryPrefs::Data BinaryPrefs::GetAll() {
    Data data;
    for (const Files::Path& file : ListSaveFiles()) {
        const std::string key = BinaryUtility::GetKeyFromPath(file);
        SavedValue value = GetObject(key);
        if (!std::holds_alternative<std::monostate>(value)) data.emplace(key, std::move(value));
    }
    return data;
}

SavedValue BinaryPrefs::GetObject(const std::string& key) {
    if (s_DataToSave && s_DataToSave->contains(key)) return s_DataToSave->at(key);
    return BinaryUtility::BinaryProcessGet(key);
}

bool BinaryPrefs::SetObject(const std::string& key, const SavedValue& value) {
    return BinaryUtility::BinaryProcessSet(key, value);
}

BinaryPrefs::Data& BinaryPrefs::DataToSave() {
    if (!s_DataToSave) s_DataToSave = GetAll();
    return *s_DataToSave;
}

namespace BinaryUtility {

std::filesystem::path GetFilePathFromKey(const std::string& key) {
    if (!IsValidKey(key)) throw std::invalid_argument("not a save key");
    return Files::DataFolder() / (key + std::string(Extension));
}

std::string GetKeyFromPath(const std::filesystem::path& path) { return path.stem().string(); }

SavedValue BinaryProcessGet(const std::string& key) {
    if (!Accept(key)) return {};
    const std::optional<std::string> stream = Files::Read(GetFilePathFromKey(key));
    if (!stream) {
        Log::Error("You're trying to load data from a not exiting file");
        return {};
    }
    try {
        return FromRoot(Nrbf::Read(*stream));
    } catch (const Nrbf::Error& error) {
        Log::Info("Failed to deserialize. Reason : {}", error.what());
        return {};
    }
}

bool BinaryProcessSet(const std::string& key, const SavedValue& value) {
    if (!Accept(key) || !Files::CanSave()) return false;
    try {
        Files::Write(GetFilePathFromKey(key), Nrbf::Write(ToRoot(value), Library));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("Failed to serialize. Reason : {}", error.what());
        return false;
    }
}

}  // namespace BinaryUtility

}  // namespace MorvekPackages::Tech
