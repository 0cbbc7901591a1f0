#pragma once

#include "services/analytics/MetaAnalytics.h"

class RVModule;
enum class RVModuleState;
namespace Ui {
class Frame;
}
namespace MorvekPackages::Tech::Items {
class Currency;
}

/// Owns the canvas of the reward modules, and shows one of them at a time.
class RVWrapper : public MetaScopeSingletonMB<RVWrapper> {
public:
    /// Whether a module opened, and its name or the reason why not.
    using StartRVModule = Event<bool, const std::string&>;
    using EndRVModule = Event<const std::string&>;

    static constexpr const char* inGameButtonCallerFilePath = "In Game Button";
    static inline StartRVModule OnStartRVModule;
    static inline EndRVModule OnEndRVModule;

    Ref<Object> canvas;
    std::vector<Ref<Object>> objectToToggle;  ///< hidden while a module is shown
    std::vector<Ref<RVModule>> rvModules;
    Ref<Ui::Frame> CoinParent, CoinDestination;

    bool VisibilityState() const override { return canvas->IsActiveSelf(); }
    std::string ModuleName() const override;

    void Show(Ref<RVModule> module, std::string_view callerFilePath);
    void Show(int index, std::string_view callerFilePath);
    /// By the name of its object.
    void Show(std::string_view name, std::string_view callerFilePath);
    void ShowFromIGButton(int index) { Show(index, inGameButtonCallerFilePath); }
    void ShowFromIGButton(std::string_view name) { Show(name, inGameButtonCallerFilePath); }
    /// Does nothing while no module is shown.
    void Hide();
    void HideRvModules();

    /// Both only show coins: neither pays.
    void InternalCurrencyAnimation(int quantity);
    void ExternalCurrencyAnimation(Ref<MorvekPackages::Tech::Items::Currency> currency, int quantity);
    void ShowAd();

private:
    void OnWake() override;
    void OnStart() override { HideRvModules(); }
    void ToggleObjects(bool active);

    Ref<RVModule> rvModuleAuthorized;  ///< the one shown last
};

struct DisplayPair {
    Ref<Object> root;
    RVModuleState state{};
};

/// Shows each of its objects in one state of a module.
class RVModuleListener : public Component {
public:
    Ref<RVModule> module;
    std::vector<DisplayPair> displayPairs;

    virtual void OnStateChange(RVModuleState state);

protected:
    void OnStart() override;
    void OnDestroy() override;
};
