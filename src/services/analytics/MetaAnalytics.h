#pragma once

// The meta features know nothing of analytics. They derive from one of the bases here, take on the interfaces that fit,
// and raise plain events, to which the observers listen while the component is enabled.
//
// A subclass that overrides `OnEnable` or `OnDisable` calls its base's.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/components/SingletonMB.h"

class AnalyticsObserver;
class IMetaRVAnalytics;
class IMetaScopeAnalytics;

enum class RewardedVideoType { Other, MultiplyReward, Revive, SkipLevel, BoostAtStart, GetReward };

using MetaViewShowEvent = Event<IMetaScopeAnalytics&>;
/// Pack id, pack name, module name.
using PackEvent = Event<int, const std::string&, const std::string&>;
/// Item id, pack id, item name, amount, module name.
using ItemCollectEvent = Event<int, int, const std::string&, int, const std::string&>;
/// The module, and whether the video was watched to its end.
using RVEvent = Event<IMetaRVAnalytics&, bool>;

class IAnalyticsObservable {
public:
    virtual ~IAnalyticsObservable() = default;
};

/// A module that the player opens and closes.
class IMetaScopeAnalytics : public virtual IAnalyticsObservable {
public:
    std::string OpenningSource;
    MetaViewShowEvent showStateChanged;

    virtual std::string ModuleName() const = 0;
    virtual bool VisibilityState() const = 0;

protected:
    /// Keeps the name without its folder and ending.
    void SetOpenedBy(std::string_view callerFile);
};

/// A module that hands out packs and items.
class IMetaCollectorAnalytics : public virtual IAnalyticsObservable {
public:
    ::PackEvent packCollected;
    ItemCollectEvent itemCollected;
};

/// A module that shows rewarded videos.
class IMetaRVAnalytics : public virtual IAnalyticsObservable {
public:
    RVEvent onRVCompleted;

    virtual RewardedVideoType RVType() const = 0;
    virtual void SetRVType(RewardedVideoType type) = 0;
};

/// Binds observable components to the observers that watch their kind.
class AnalyticsFacade {
public:
    static bool IsInitialized();
    /// Once only. Whatever was attached before, and still exists, is bound now.
    static void FillObservers(std::vector<Ref<AnalyticsObserver>> observers);

    static void AttachObservable(Ref<Component> observable);
    static void DettachObservable(Ref<Component> observable);
};

/// Makes any kind of component attach itself while it is enabled.
template <class Base>
class Observed : public Base, public virtual IAnalyticsObservable {
protected:
    void OnEnable() override { AnalyticsFacade::AttachObservable(this); }
    void OnDisable() override { AnalyticsFacade::DettachObservable(this); }
};

using AnalyticsComponent = Observed<Component>;
template <class T>
using AnalyticsSingletonMB = Observed<MorvekPackages::Tech::SingletonMB<T>>;

/// A manager that reports when its module is opened and closed. See `MetaScopeView` for screens that fade.
template <class T>
class MetaScopeSingletonMB : public AnalyticsSingletonMB<T>, public IMetaScopeAnalytics {
public:
    virtual void OnShow(std::string_view callerFile) {
        SetOpenedBy(callerFile);
        showStateChanged.Raise(*this);
    }
    virtual void OnHide() { showStateChanged.Raise(*this); }
};
