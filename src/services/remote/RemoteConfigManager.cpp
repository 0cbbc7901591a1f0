/*
 * Fetches the remote configuration once a run and keeps the last good answer as a cache. Init
 * loads the cached text first, so values are at hand before the network answers, then gets the
 * device's id and sends the request. A good answer replaces the values in memory and the cache; a
 * failed or unreadable one leaves both and sets an error. Either way the subscribers are told
 * through Finish. The segmentation and test ids live in BinaryPrefs rather than in the manager, so
 * they outlast the run.
 */
#include "services/remote/RemoteConfigManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/storage/Guid.h"
#include "engine/storage/JsonDepth.h"
#include "framework/save/BinaryPrefs.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/publisher/MorvekDremble.h"

using MorvekPackages::Tech::BinaryPrefs;

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* CacheKey = "ConfigPlayerPrefs";
constexpr const char* ConfigurationKey = "Morvek_Config";
constexpr const char* SegmentationIdKey = "segmentationId";
constexpr const char* AbTestIdKey = "abTestId";
constexpr const char* CohortIdKey = "cohortId";
constexpr const char* CohortNameKey = "cohortName";
constexpr const char* VersionIdKey = "versionId";
constexpr float TimeoutSeconds = 3;

// The list is built at first use, so static initialisers in other source files can add classes in
// whatever order they run.
std::vector<RemoteRecord::Class>& RecordClasses() {
    static std::vector<RemoteRecord::Class> classes;
    return classes;
}

// "abTestId" is stored under "ConfigPlayerPrefsabTestId", which keeps it apart from the cached
// answer under the bare CacheKey.
std::string StoredKey(const char* key) { return std::string(CacheKey) + key; }

void StoreId(const char* key, int id) {
    // Zero stands for "no id" and is stored as a missing key.
    if (id == 0) {
        BinaryPrefs::DeleteKey(StoredKey(key));
    } else {
        BinaryPrefs::SetInt(StoredKey(key), id);
    }
}

std::optional<Json> ParseObject(const std::string& text) {
    // Depth is tested on the text, before a tree is built from it.
    if (IsJsonTooDeep(text)) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so it ends as nullopt just as a list would.
    Json tree = Json::parse(text, nullptr, false);
    if (!tree.is_object()) return std::nullopt;
    return tree;
}

bool IsInt(const Json& value) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // 3 and 3.0 pass; 3.5 and 3000000000 don't, because bringing them into int range changes them.
    return number == Math::SaturateToInt(number);
}

/// Throws when the value doesn't fit.
template <class T>
void Assign(T& field, const Json& value) {
    if constexpr (std::is_same_v<T, int>) {
        // Without this test get<int>() would quietly cut 3.5 to 3 and turn true into 1.
        if (!IsInt(value)) throw std::runtime_error(value.dump() + " is not an integer");
    }
    field = value.get<T>();
}

// Each element goes through the Assign for its own type, so one bad element, as in [1, 2.5] for a
// list of int, throws and costs the whole record.
template <class T>
void Assign(std::vector<T>& field, const Json& value) {
    if (!value.is_array()) throw std::runtime_error(value.dump() + " is not a list");
    field.clear();
    for (const Json& element : value) Assign(field.emplace_back(), element);
}

/// Null, with a line in the log, when it doesn't fit the class.
std::shared_ptr<const RemoteRecord> ReadRecord(const RemoteRecord::Class& recordClass, const Json& members) try {
    // Thrown into this function's own catch, so a bad record is logged and returned as null rather
    // than stopping the load.
    if (!members.is_object()) throw std::runtime_error("a record is an object");

    const std::shared_ptr<RemoteRecord> record = recordClass.make();
    RemoteRecord::Fields fields;
    // The fields hold pointers into the record, so assigning through them below fills the record
    // itself.
    record->ListFields(fields);
    for (const RemoteRecord::Field& field : fields) {
        const auto member = members.find(field.name);
        // A member that is missing or null leaves the field with the value the record was made
        // with.
        if (member == members.end() || member->is_null()) continue;
        std::visit([&member](auto* value) { Assign(*value, *member); }, field.value);
    }
    return record;
} catch (const std::exception& error) {
    Log::Warning("[RemoteConfig] Error when deserializing object: {}\n{}", error.what(), members.dump());
    return nullptr;
}

void ReadPlacement(RemoteConfigManager& manager, const Json& placement) {
    // An id that is missing or not an integer, such as the text "7", becomes 0, and the setters
    // then delete the stored one. A placement that isn't an object has no members to find, so it
    // clears every id and the name.
    const auto id = [&placement](const char* key) {
        const auto found = placement.find(key);
        return found != placement.end() && IsInt(*found) ? found->get<int>() : 0;
    };
    const auto cohortName = placement.find(CohortNameKey);
    const bool named = cohortName != placement.end() && cohortName->is_string();

    manager.SetSegmentationId(id(SegmentationIdKey));
    manager.SetAbTestId(id(AbTestIdKey));
    manager.SetAbTestCohortId(id(CohortIdKey));
    manager.SetAbTestCohortName(named ? std::optional(cohortName->get<std::string>()) : std::nullopt);
    manager.SetAbTestVersionId(id(VersionIdKey));
    Log::Info(
        "[RemoteConfig] SegmentationId: {0}, AbTestId: {1}, AbTestCohortId: {2}, AbTestCohortName: {3}, "
        "AbTestVersionId: {4}",
        manager.SegmentationId(), manager.AbTestId(), manager.AbTestCohortId(), manager.AbTestCohortName().value_or(""),
        manager.AbTestVersionId());
}

}  // namespace

const std::vector<RemoteRecord::Class>& RemoteRecord::Classes() { return RecordClasses(); }

void RemoteRecord::AddClass(Class added) { RecordClasses().push_back(std::move(added)); }

Ref<VirnelSettingsData> VirnelSettings::Data() {
    static Ref<VirnelSettingsData> cached;
    // A loaded asset comes first; one is created only when none loads, and the result is kept for
    // later calls.
    if (!cached) cached = Assets::Load<VirnelSettingsData>(Path);
    if (!cached) cached = Assets::Create<VirnelSettingsData>(Path);
    return cached;
}

void RemoteConfigHelper::SubscribeAndInit(Ref<Entity> owner, OnInitFinishedHandler onInitFinished) {
    // When the feature is off, the handler hears so inside this call and no request is started.
    if (!VirnelSettings::Data()->IsRemoteConfigsEnable) {
        if (onInitFinished) onInitFinished("The Remote Settings are disabled");
        return;
    }
    // Subscribing comes first so that the handler is in place however soon Init finishes. On later
    // calls Init does nothing, and only the subscription counts.
    RemoteConfigManager::Instance()->Subscribe(owner, std::move(onInitFinished));
    RemoteConfigManager::Instance()->Init(MorvekDremble::VERSION, 0);
}

Ref<RemoteConfigManager> RemoteConfigManager::Instance() {
    if (!_instance) _instance = Assets::Make<RemoteConfigManager>();
    return _instance;
}

void RemoteConfigManager::Subscribe(Ref<Entity> owner, OnInitFinishedHandler onInitFinished) {
    if (!onInitFinished) return;
    // After the finish the list isn't raised again, so a late handler is answered at once with the
    // same result.
    if (_initFinished) {
        onInitFinished(_initError);
    } else {
        _onInitFinishedCallbacks.Subscribe(owner, std::move(onInitFinished));
    }
}

void RemoteConfigManager::Init(const std::string& version, int appOpenCount) {
    // One attempt a run: a call made while waiting, or after a finish of either kind, has no
    // effect.
    if (_initializing || _initFinished) return;
    _morvekDrembleVersion = version;
    _appOpenCount = appOpenCount;
    _initializing = true;

    // The result is ignored because a missing or unreadable cache is no error; the request goes
    // out regardless.
    Load(BinaryPrefs::GetString(CacheKey));
    // The id may arrive after the manager is gone, so self is tested before use.
    Device::RequestAdvertisingId([self = Ref(this)](const Device::AdvertisingId& answer) {
        if (self) self->Request(answer.trackingEnabled ? answer.id : Guid().ToString());
    });
}

void RemoteConfigManager::Request(const std::string& uuid) {
    Http::Fields query{{"app_version", ::Settings::Get("appVersion")},
                       {"bundle_id", ::Settings::Get("bundleId")},
                       {"platform", "android"},
                       {"app_open_count", std::to_string(_appOpenCount)}};
    if (!_morvekDrembleVersion.empty()) query.emplace_back("md_version", _morvekDrembleVersion);

    std::string url = ::Settings::Get("remoteSettingsUrl");
    // A setting ending in "?" is left alone, one like "config?a=1" gets "&", and a plain "config"
    // gets "?".
    if (!url.ends_with('?')) url += url.find('?') == url.npos ? '?' : '&';
    url += Http::Query(query) + '&';

    // The uuid is kept out of url and joined on only in the request below, so this line can print
    // the rest without it.
    Log::Info("[RemoteConfig] Init start: {}uuid=***", url);
    Http::Get(url + Http::Query({{"uuid", uuid}}), TimeoutSeconds).OnDone(this, [this](const HttpResponse& response) {
        OnAnswer(response);
    });
}

void RemoteConfigManager::OnAnswer(const HttpResponse& response) {
    _initializing = false;
    if (!response.Ok()) {
        _initError = response.error;
    } else if (Load(response.body)) {
        // Written only after Load has accepted the text, so a bad answer can't replace a good
        // cache.
        BinaryPrefs::SetString(CacheKey, response.body);
    } else {
        _initError = response.body.empty() ? "The answer is empty" : "The answer is not a JSON object";
    }
    Finish();
}

bool RemoteConfigManager::Load(const std::string& text) {
    const std::optional<Json> answer = ParseObject(text);
    // Returns before anything is cleared, so refused text leaves the earlier configurations in
    // place.
    if (!answer) return false;

    _jsonConfigurations.clear();
    for (const auto& member : answer->items()) {
        // The placement goes to the stored ids, and other members are kept as JSON text under
        // their names. An answer without this member leaves the stored ids as they were.
        if (member.key() == ConfigurationKey) {
            ReadPlacement(*this, member.value());
        } else {
            _jsonConfigurations[member.key()] = member.value().dump();
        }
    }

    _configurations.clear();
    for (const RemoteRecord::Class& recordClass : RemoteRecord::Classes()) {
        const auto list = answer->find(recordClass.name);
        if (list == answer->end()) continue;
        // A null here gives no elements, and a lone number gives one, which ReadRecord refuses as
        // not being an object.
        for (const Json& members : *list) {
            // A bad record is left out and the rest stay: three records with one bad give two.
            if (auto record = ReadRecord(recordClass, members)) _configurations.push_back(std::move(record));
        }
    }
    return true;
}

void RemoteConfigManager::Finish() {
    // Set before the handlers run, so one that subscribes again from inside is answered directly
    // instead of joining a list about to be cleared.
    _initFinished = true;
    if (_initError.empty()) {
        Log::Info("[RemoteConfig] Init succeeded");
    } else {
        Log::Info("[RemoteConfig] Init failed with error: {}", _initError);
    }
    _onInitFinishedCallbacks.Raise(_initError);
    _onInitFinishedCallbacks.Clear();
}

int RemoteConfigManager::SegmentationId() const { return BinaryPrefs::GetInt(StoredKey(SegmentationIdKey)); }
int RemoteConfigManager::AbTestId() const { return BinaryPrefs::GetInt(StoredKey(AbTestIdKey)); }
int RemoteConfigManager::AbTestCohortId() const { return BinaryPrefs::GetInt(StoredKey(CohortIdKey)); }
int RemoteConfigManager::AbTestVersionId() const { return BinaryPrefs::GetInt(StoredKey(VersionIdKey)); }

std::optional<std::string> RemoteConfigManager::AbTestCohortName() const {
    // Tells a player with no cohort name from one whose stored name is empty.
    if (!BinaryPrefs::HasKey(StoredKey(CohortNameKey))) return std::nullopt;
    return BinaryPrefs::GetString(StoredKey(CohortNameKey));
}

void RemoteConfigManager::SetSegmentationId(int id) { StoreId(SegmentationIdKey, id); }
void RemoteConfigManager::SetAbTestId(int id) { StoreId(AbTestIdKey, id); }
void RemoteConfigManager::SetAbTestCohortId(int id) { StoreId(CohortIdKey, id); }
void RemoteConfigManager::SetAbTestVersionId(int id) { StoreId(VersionIdKey, id); }

void RemoteConfigManager::SetAbTestCohortName(const std::optional<std::string>& cohortName) {
    if (cohortName) {
        BinaryPrefs::SetString(StoredKey(CohortNameKey), *cohortName);
    } else {
        BinaryPrefs::DeleteKey(StoredKey(CohortNameKey));
    }
}

// Looks only at whether text is stored, not at whether it can still be parsed.
bool RemoteConfigManager::HasCache() const { return !BinaryPrefs::GetString(CacheKey).empty(); }

std::optional<std::string> RemoteConfigManager::JsonConfigurations(const std::string& typeName) const {
    const auto found = _jsonConfigurations.find(typeName);
    // The text is the member's JSON form, so a string value keeps its quotes.
    return found == _jsonConfigurations.end() ? std::nullopt : std::optional(found->second);
}
