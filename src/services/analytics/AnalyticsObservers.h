#pragma once

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/MetaAnalytics.h"

/// The names of the meta events and of their properties.
namespace MetaAnalyticsHelper {

inline constexpr const char* OpenEvent = "meta_rvm_open";
inline constexpr const char* CloseEvent = "meta_rvm_close";
inline constexpr const char* PackCollectedEvent = "meta_pack_collected";
inline constexpr const char* ItemCollectedEvent = "meta_item_collected";
inline constexpr const char* VideoWatchedEvent = "meta_rv_watched";

inline constexpr const char* Source = "source";
inline constexpr const char* ModuleName = "module_name";
inline constexpr const char* ModuleOpenId = "module_open_id";
inline constexpr const char* ModuleOpenCount = "module_open_count";
inline constexpr const char* PackName = "pack_name";
inline constexpr const char* PackId = "pack_id";
inline constexpr const char* ItemName = "item_name";
inline constexpr const char* ItemId = "item_id";
inline constexpr const char* ItemQuantity = "item_quantity";
inline constexpr const char* VideoType = "rv_type";

}  // namespace MetaAnalyticsHelper

/// Turns the events of one kind of component into analytics events.
class AnalyticsObserver : public Asset {
public:
    virtual bool IsCandidate(const IAnalyticsObservable& observable) const = 0;
    virtual std::string EventType() const = 0;
    /// Both take candidates only.
    virtual void Bind(IAnalyticsObservable& observable) = 0;
    virtual void Unbind(IAnalyticsObservable& observable) = 0;

    void TrackEvent(const std::string& eventName, const EventProperties& eventCustomData) const;
};

template <class TypeWatched>
class MetaAnalyticsObserver : public AnalyticsObserver {
public:
    bool IsCandidate(const IAnalyticsObservable& observable) const override {
        return dynamic_cast<const TypeWatched*>(&observable) != nullptr;
    }
    std::string EventType() const override { return "meta"; }

protected:
    static TypeWatched& Watched(IAnalyticsObservable& observable) { return dynamic_cast<TypeWatched&>(observable); }
};

/// Reports and counts the openings of modules. Each has an id, which all events carry until the next.
class MetaScopeAnalyticsObserver : public MetaAnalyticsObserver<IMetaScopeAnalytics> {
public:
    void Bind(IAnalyticsObservable& observable) override;
    void Unbind(IAnalyticsObservable& observable) override;

private:
    void OnShowStateChanged(IMetaScopeAnalytics& scope);
};

class MetaCollectAnalyticsObserver : public MetaAnalyticsObserver<IMetaCollectorAnalytics> {
public:
    void Bind(IAnalyticsObservable& observable) override;
    void Unbind(IAnalyticsObservable& observable) override;

private:
    void OnPackCollected(int packId, const std::string& packName, const std::string& moduleName);
    void OnItemCollected(int itemId, int packId, const std::string& itemName, int amount,
                         const std::string& moduleName);
};

/// Reports every video that ends, watched or not.
class MetaRVAnalyticsObserver : public MetaAnalyticsObserver<IMetaRVAnalytics> {
public:
    void Bind(IAnalyticsObservable& observable) override;
    void Unbind(IAnalyticsObservable& observable) override;

private:
    void OnVideoCompleted(IMetaRVAnalytics& source, bool success);
};

/// Sets the observers to work, if meta analytics are switched on.
class AnalyticsBootStrapper : public Component {
public:
    /// What `AnalyticsManager::Init` is to be given, should the game ever send its events.
    class AnalyticsConfig : public IConfig {
    public:
        std::vector<std::string> EnabledEvents() const override { return {}; }
        int GetMaxNumberOfEventsPerFile() const override { return 50; }
        int GetSenderWaitIntervalSeconds() const override { return 10; }
        int SessionCount() const override { return 0; }
        int SessionIdRenewalIntervalInSeconds() const override { return 300; }
    };

private:
    void OnWake() override;
};
