/*
 * Turns the plain events of the meta features into analytics events. The bootstrapper hands three
 * observers to the facade once, and the facade binds each attached component to the observers that
 * accept its kind. Components that attach before that wait in a shared registry and are bound when
 * the observers arrive. Opening a module stores a new open id in the preferences, and later close,
 * collect and video events read it back, which ties them to that opening.
 */
#include "services/analytics/MetaAnalytics.h"

#include <array>

#include "engine/storage/Guid.h"
#include "framework/save/BinaryPrefs.h"
#include "services/analytics/AnalyticsObservers.h"
#include "services/remote/RemoteConfigManager.h"

using MorvekPackages::Tech::BinaryPrefs;
using namespace MetaAnalyticsHelper;

namespace {

// Indexed by the numeric value of `RewardedVideoType`, so the order has to match the enum:
// `SkipLevel` is 3 and picks the fourth name. An enumerator added without a name here makes `at`
// throw std::out_of_range when its video is reported.
constexpr std::array VideoTypeNames{"Other", "MultiplyReward", "Revive", "SkipLevel", "BoostAtStart", "GetReward"};

/// An asset, so that it lasts exactly as long as the observers and components it lists.
struct Registry : Asset {
    bool isInitialized = false;
    std::vector<Ref<AnalyticsObserver>> observers;
    std::vector<Ref<Component>> earlyBindings;

    // The reference is tested on every call, not just the first, so an empty one is replaced by a
    // new registry, which starts uninitialised and without observers.
    static Registry& Get() {
        static Ref<Registry> registry;
        if (!registry) registry = Assets::Make<Registry>();
        return *registry;
    }
};

// One key serves all modules, so this is the id of the latest opening, whichever module it was.
int OpenId() { return BinaryPrefs::GetInt(ModuleOpenId); }

}  // namespace

void IMetaScopeAnalytics::SetOpenedBy(std::string_view callerFile) {
    // Without a separator `find_last_of` gives npos, and adding 1 wraps to 0, which keeps the
    // whole text. "ui/ShopView.cpp" becomes "ShopView.cpp" here and "ShopView" below; a name
    // without a dot stays whole.
    const std::string_view file = callerFile.substr(callerFile.find_last_of("/\\") + 1);
    OpenningSource = file.substr(0, file.rfind('.'));
}

bool AnalyticsFacade::IsInitialized() { return Registry::Get().isInitialized; }

void AnalyticsFacade::FillObservers(std::vector<Ref<AnalyticsObserver>> observers) {
    Registry& registry = Registry::Get();
    // The flag has to be set before the loop below, or `AttachObservable` would put the early
    // components back on the waiting list. On a second call the observers passed in are dropped.
    if (std::exchange(registry.isInitialized, true)) return;

    registry.observers = std::move(observers);
    for (const Ref<Component>& early : std::exchange(registry.earlyBindings, {})) {
        if (early) AttachObservable(early);
    }
}

void AnalyticsFacade::AttachObservable(Ref<Component> observable) {
    Registry& registry = Registry::Get();
    if (!registry.isInitialized) {
        std::vector<Ref<Component>>& waiting = registry.earlyBindings;
        // References that have become empty are cleared first, and a component already waiting
        // isn't added twice, so toggling one before initialisation doesn't lengthen the list.
        std::erase(waiting, Ref<Component>());
        if (std::ranges::find(waiting, observable) == waiting.end()) waiting.push_back(observable);
        return;
    }

    // One that came early is bound even while it is disabled, and comes again when it is enabled.
    DettachObservable(observable);
    auto& watched = dynamic_cast<IAnalyticsObservable&>(*observable);
    for (const Ref<AnalyticsObserver>& observer : registry.observers) {
        if (observer->IsCandidate(watched)) observer->Bind(watched);
    }
}

void AnalyticsFacade::DettachObservable(Ref<Component> observable) {
    // A cast across to a sibling base, which needs the run-time type. A component that isn't an
    // `IAnalyticsObservable` makes it throw std::bad_cast.
    auto& watched = dynamic_cast<IAnalyticsObservable&>(*observable);
    for (const Ref<AnalyticsObserver>& observer : Registry::Get().observers) {
        if (observer->IsCandidate(watched)) observer->Unbind(watched);
    }
}

void AnalyticsObserver::TrackEvent(const std::string& eventName, const EventProperties& eventCustomData) const {
    // Read for each event, so turning the setting off also silences observers that are already
    // bound.
    if (!VirnelSettings::Data()->IsAnalyticsEnable) return;
    AnalyticsManager::Instance()->TrackEvent(eventName, eventCustomData, EventType());
}

void MetaScopeAnalyticsObserver::Bind(IAnalyticsObservable& observable) {
    Watched(observable).showStateChanged.Subscribe(this, &MetaScopeAnalyticsObserver::OnShowStateChanged);
}

void MetaScopeAnalyticsObserver::Unbind(IAnalyticsObservable& observable) {
    Watched(observable).showStateChanged.UnsubscribeAll(this);
}

void MetaScopeAnalyticsObserver::OnShowStateChanged(IMetaScopeAnalytics& scope) {
    const std::string moduleName = scope.ModuleName();
    // Opening and closing raise the same event, so the scope must have changed its visibility
    // before it raises.
    if (!scope.VisibilityState()) {
        TrackEvent(CloseEvent, {{ModuleName, moduleName}, {ModuleOpenId, OpenId()}});
        return;
    }

    const std::string countKey = moduleName + "_" + ModuleOpenCount;
    // Adding 1.0 moves the sum to floating point, so a count of 2147483647 stays there instead of
    // overflowing.
    const int count = Math::SaturateToInt(BinaryPrefs::GetInt(countKey) + 1.0);
    // Stored before the event is built, because `OpenId` below reads it back from the preferences.
    BinaryPrefs::SetInt(ModuleOpenId, Guid::New().Hash());
    BinaryPrefs::SetInt(countKey, count);
    TrackEvent(
        OpenEvent,
        {{ModuleName, moduleName}, {ModuleOpenId, OpenId()}, {ModuleOpenCount, count}, {Source, scope.OpenningSource}});
}

void MetaCollectAnalyticsObserver::Bind(IAnalyticsObservable& observable) {
    Watched(observable).packCollected.Subscribe(this, &MetaCollectAnalyticsObserver::OnPackCollected);
    Watched(observable).itemCollected.Subscribe(this, &MetaCollectAnalyticsObserver::OnItemCollected);
}

void MetaCollectAnalyticsObserver::Unbind(IAnalyticsObservable& observable) {
    Watched(observable).packCollected.UnsubscribeAll(this);
    Watched(observable).itemCollected.UnsubscribeAll(this);
}

void MetaCollectAnalyticsObserver::OnPackCollected(int packId, const std::string& packName,
                                                   const std::string& moduleName) {
    TrackEvent(PackCollectedEvent,
               {{PackName, packName}, {PackId, packId}, {ModuleName, moduleName}, {ModuleOpenId, OpenId()}});
}

void MetaCollectAnalyticsObserver::OnItemCollected(int itemId, int packId, const std::string& itemName, int amount,
                                                   const std::string& moduleName) {
    TrackEvent(ItemCollectedEvent, {{ItemName, itemName},
                                    {ItemId, itemId},
                                    {PackId, packId},
                                    {ItemQuantity, amount},
                                    {ModuleName, moduleName},
                                    {ModuleOpenId, OpenId()}});
}

void MetaRVAnalyticsObserver::Bind(IAnalyticsObservable& observable) {
    Watched(observable).onRVCompleted.Subscribe(this, &MetaRVAnalyticsObserver::OnVideoCompleted);
}

void MetaRVAnalyticsObserver::Unbind(IAnalyticsObservable& observable) {
    Watched(observable).onRVCompleted.UnsubscribeAll(this);
}

void MetaRVAnalyticsObserver::OnVideoCompleted(IMetaRVAnalytics& source, bool /*success*/) {
    const std::string type = VideoTypeNames.at(static_cast<std::size_t>(source.RVType()));
    TrackEvent(VideoWatchedEvent, {{ModuleOpenId, OpenId()}, {VideoType, type}});
}

void AnalyticsBootStrapper::OnWake() {
    // While analytics is disabled the facade stays uninitialised, and attached components are
    // merely kept waiting.
    if (!VirnelSettings::Data()->IsAnalyticsEnable || AnalyticsFacade::IsInitialized()) return;
    AnalyticsFacade::FillObservers({Assets::Make<MetaScopeAnalyticsObserver>(),
                                    Assets::Make<MetaCollectAnalyticsObserver>(),
                                    Assets::Make<MetaRVAnalyticsObserver>()});
}
