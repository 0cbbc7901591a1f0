/*
 * Saves values by key, one file for each, behind a copy of them in memory. The first access reads
 * the save files into `s_DataToSave`, and getters and setters then work on that copy. `ForceSave`
 * writes it out as one batch and drops it, so the next access reads the disk afresh; losing focus
 * triggers such a save. `SetObject`, `DeleteKey` and `DeleteAll` go to the disk without waiting
 * for it. A file that cannot be decoded counts as absent.
 */
#include "framework/save/BinaryPrefs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace MorvekPackages::Tech {
namespace {

constexpr std::string_view Extension = ".morveksave";
constexpr std::string_view Library = "Tarnhollow";

using RecordPointer = std::shared_ptr<SavedRecord>;

/// Some keys are ids that come from a server, and none may lead out of the data folder.
bool IsValidKey(const std::string& key) {
    // The length is given because the literal holds a NUL, where a plain C string would end.
    return !key.empty() && key.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

bool Accept(const std::string& key) {
    if (IsValidKey(key)) return true;
    Log::Error("A save key must not be empty, nor hold a slash or a NUL");
    return false;
}

bool IsSaveFile(std::string_view name) { return name.ends_with(Extension); }

std::vector<Files::Path> ListSaveFiles() {
    std::vector<Files::Path> files;
    for (const std::string& name : Files::List(Files::DataFolder())) {
        if (IsSaveFile(name)) files.push_back(Files::DataFolder() / name);
    }
    std::ranges::sort(files);
    return files;
}

/// Moves a damaged file out of the way, so that it is reported once and its key can be saved again, but keeps its
/// bytes for whoever wants to look at them.
void SetDamagedFileAside(const Files::Path& file) {
    if (!Files::CanSave()) return Log::Warning("The save file {} is damaged.", file.string());
    const std::optional<Files::Path> aside = Files::SetAside(file);
    // The original is removed only once its bytes have another name; if that fails, it stays in
    // place.
    if (aside) {
        Files::Batch removal(Files::DataFolder());
        removal.Remove(file);
        Files::Commit(std::move(removal));
    }
    Log::Warning("The save file {} is damaged, and {}.", file.string(),
                 aside ? "is set aside as " + aside->filename().string() : "cannot be set aside");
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
    // An absent key gives null without a message, and a value of another type gives null with an
    // error. Nothing is converted: an int under the key makes `GetFloat` return its fallback. The
    // pointer leads into the map, so it holds only until the entry changes or the map is dropped.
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
    Files::SweepTemporaryFiles(Files::DataFolder(), IsSaveFile);
    // Unsubscribing first keeps a second call from subscribing the handler twice.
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
    // The null test must come before `fits`, which takes a reference. The caller shares the stored
    // record, so changes to it are saved too, but only up to the next `ForceSave`, after which
    // reads build new records.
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
    // A new key is found here as soon as it is set, but the hard check misses it until its file is
    // written.
    if (!hardCheck) return DataToSave().contains(key);
    return Accept(key) && Files::Exists(BinaryUtility::GetFilePathFromKey(key));
}

void BinaryPrefs::DeleteKey(const std::string& key) {
    if (!Accept(key)) return;
    // The file goes before the entry: `DataToSave` may load the folder below, and an entry left in
    // memory would be written out again by the next save.
    if (Files::Exists(BinaryUtility::GetFilePathFromKey(key))) {
        Files::Batch removal(Files::DataFolder());
        removal.Remove(BinaryUtility::GetFilePathFromKey(key));
        Files::Commit(std::move(removal));
    }
    DataToSave().erase(key);
}

void BinaryPrefs::DeleteAll() {
    Files::Batch removal(Files::DataFolder());
    for (const Files::Path& file : ListSaveFiles()) removal.Remove(file);
    Files::Commit(std::move(removal));
    // An empty map counts as loaded, unlike a reset one, which would send the next access back to
    // the folder.
    s_DataToSave.emplace();
    Log::Info("Binary Prefs deleted");
}

bool BinaryPrefs::ForceSave() {
    if (!Files::CanSave()) return false;
    Files::Batch batch(Files::DataFolder());
    bool staged = true;
    // `&=` does not stop at the first failure, so each value that cannot be written gets its error
    // in the log.
    for (const auto& [key, value] : DataToSave()) staged &= BinaryUtility::BinaryProcessSet(batch, key, value);
    // A save is all or nothing: coins must never reach the disk without what they paid for.
    if (!staged) return false;
    // Preferences join the same batch, so they and the save files are committed together.
    Preferences::Save(batch);
    Files::Commit(std::move(batch));
    s_DataToSave.reset();
    return true;
}

BinaryPrefs::Data BinaryPrefs::GetAll() {
    Data data;
    // This also runs inside `DataToSave` while the map is still unset, so it goes through
    // `GetObject`, which then reads the files; asking `DataToSave` here would recurse without end.
    // Only keys with a file are listed, so a value set but never saved is missing.
    for (const Files::Path& file : ListSaveFiles()) {
        const std::string key = BinaryUtility::GetKeyFromPath(file);
        SavedValue value = GetObject(key);
        // An empty value is what a file that could not be read or decoded gives; leaving it out
        // makes getters use their fallback.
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
    // The callers here run `Accept` first, so a bad key is logged and turned away before it can
    // throw.
    if (!IsValidKey(key)) throw std::invalid_argument("not a save key");
    return Files::DataFolder() / (key + std::string(Extension));
}

// `stem` removes only the last extension, so `a.b.morveksave` gives back the key `a.b`.
std::string GetKeyFromPath(const std::filesystem::path& path) { return path.stem().string(); }

SavedValue BinaryProcessGet(const std::string& key) {
    if (!Accept(key)) return {};
    const Files::Path file = GetFilePathFromKey(key);
    const std::optional<std::string> stream = Files::Read(file);
    if (!stream) {
        // A file that is there but cannot be read has been named already.
        if (!Files::Exists(file)) Log::Error("You're trying to load data from a not exiting file");
        return {};
    }
    try {
        return FromRoot(Nrbf::Read(*stream));
    } catch (const Nrbf::Error& error) {
        Log::Info("Failed to deserialize. Reason : {}", error.what());
        SetDamagedFileAside(file);
        return {};
    }
}

bool BinaryProcessSet(Files::Batch& batch, const std::string& key, const SavedValue& value) {
    if (!Accept(key)) return false;
    try {
        // The bytes only join the batch here; the caller commits it, or drops it when a value
        // fails.
        batch.Write(GetFilePathFromKey(key), Nrbf::Write(ToRoot(value), Library));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("Failed to serialize. Reason : {}", error.what());
        return false;
    }
}

bool BinaryProcessSet(const std::string& key, const SavedValue& value) {
    if (!Files::CanSave()) return false;
    Files::Batch batch(Files::DataFolder());
    if (!BinaryProcessSet(batch, key, value)) return false;
    Files::Commit(std::move(batch));
    return true;
}

}  // namespace BinaryUtility

}  // namespace MorvekPackages::Tech
