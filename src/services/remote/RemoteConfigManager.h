#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Assets.h"
#include "services/remote/RemoteRecord.h"

struct HttpResponse;

/// The switches of the publisher's meta services.
struct VirnelSettingsData : Asset {
    bool IsAnalyticsEnable = false;
    bool IsRemoteConfigsEnable = false;
};

class VirnelSettings {
public:
    static constexpr const char* Path = "VirnelSettings";

    /// Without such an asset, both switches are off.
    static Ref<VirnelSettingsData> Data();
};

/// Takes the error, which is empty after a success.
using OnInitFinishedHandler = std::function<void(const std::string& error)>;

/// Asks the publisher once a run for records that override the game's data, and keeps the answer for runs without a
/// network.
class RemoteConfigManager : public Asset {
public:
    template <class T>
    using Records = std::vector<std::shared_ptr<const T>>;

    static Ref<RemoteConfigManager> Instance();

    /// Called once the request has ended, at once if it has, and not if `owner` is gone by then.
    void Subscribe(Ref<Entity> owner, OnInitFinishedHandler onInitFinished);
    /// Only the first call does anything.
    void Init(const std::string& version, int appOpenCount);

    /// The records of exactly that class.
    template <class T>
    Records<T> GetItems() const {
        return Select<T>(true);
    }
    /// Those of the classes derived from it, then its own.
    template <class T>
    Records<T> GetSubclassesItems() const {
        Records<T> found = Select<T>(false);
        for (auto& own : Select<T>(true)) found.push_back(std::move(own));
        return found;
    }
    /// The first of `GetSubclassesItems`, or null.
    template <class T>
    std::shared_ptr<const T> GetItem() const {
        const Records<T> found = GetSubclassesItems<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// The first of them with that id, or null.
    template <class T, class Id>
    std::shared_ptr<const T> GetItem(const Id& id) const {
        for (const auto& record : GetSubclassesItems<T>()) {
            if (record->id == id) return record;
        }
        return nullptr;
    }

    // Where the last answer placed the player; 0 or nothing for nowhere. They are saved.
    int SegmentationId() const;
    int AbTestId() const;
    int AbTestCohortId() const;
    std::optional<std::string> AbTestCohortName() const;
    int AbTestVersionId() const;
    void SetSegmentationId(int id);
    void SetAbTestId(int id);
    void SetAbTestCohortId(int id);
    void SetAbTestCohortName(const std::optional<std::string>& cohortName);
    void SetAbTestVersionId(int id);

    bool HasCache() const;
    std::optional<std::string> JsonConfigurations(const std::string& typeName) const;

private:
    template <class T>
    Records<T> Select(bool exactly) const {
        Records<T> found;
        for (const std::shared_ptr<const RemoteRecord>& stored : _configurations) {
            const auto* record = dynamic_cast<const T*>(stored.get());
            if (record && (typeid(*record) == typeid(T)) == exactly) found.emplace_back(stored, record);
        }
        return found;
    }

    void Request(const std::string& uuid);
    void OnAnswer(const HttpResponse& response);
    /// False, with nothing changed, unless the text is a JSON object.
    bool Load(const std::string& text);
    void Finish();

    Event<const std::string&> _onInitFinishedCallbacks;
    std::string _morvekDrembleVersion;
    int _appOpenCount = 0;
    Records<RemoteRecord> _configurations;  ///< class by class
    std::map<std::string, std::string> _jsonConfigurations;
    bool _initializing = false;
    bool _initFinished = false;
    std::string _initError;

    static inline Ref<RemoteConfigManager> _instance;
};

class RemoteConfigHelper {
public:
    /// Starts the remote settings if nobody has, and calls back when they are ready; at once if they are switched off.
    static void SubscribeAndInit(Ref<Entity> owner, OnInitFinishedHandler onInitFinished);
};
