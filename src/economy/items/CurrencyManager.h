/*
 * Gives the game one place to change any listed currency and to hear about all of them. Calls for
 * the main currency and calls by id both resolve to a currency and end in the overload that takes
 * one. Events travel the other way: each currency raises its own, and the invokers raise the
 * manager's event of the same kind with that currency as the argument.
 */
#pragma once

#include "economy/items/Currency.h"
#include "framework/components/SingletonMB.h"

namespace MorvekPackages::Tech::Items {

class ItemManager;

/// Lists the game's currencies and passes on their events. A currency or an id that isn't listed is ignored.
class CurrencyManager : public SingletonMB<CurrencyManager> {
public:
    std::vector<Ref<Currency>> currencies;  ///< the main one first
    Currency::CurrencyEvent OnCurrencyAdded, OnCurrencyRemovedSuccess, OnCurrencyRemovedFailed, OnCurrencyChanged;

    // Null when the list is empty. The calls below accept that and do nothing.
    Ref<Currency> MainCurrency() const { return currencies.empty() ? nullptr : currencies.front(); }

    void AddToMainCurrency(double value) { AddToCurrency(value, MainCurrency()); }
    void AddToCurrency(double value, Ref<Currency> currency);
    // An unknown id makes Find return null, which the other overload ignores.
    void AddToCurrency(double value, int currencyId) { AddToCurrency(value, Find(currencyId)); }

    // If the amount held is too small, nothing is taken and OnCurrencyRemovedFailed is raised.
    void RemoveFromMainCurrency(double value) { RemoveFromCurrency(value, MainCurrency()); }
    void RemoveFromCurrency(double value, Ref<Currency> currency);
    void RemoveFromCurrency(double value, int currencyId) { RemoveFromCurrency(value, Find(currencyId)); }

    // Raises only the changed event, not the added or removed ones.
    void SetMainCurrency(double value) { SetCurrency(value, MainCurrency()); }
    void SetCurrency(double value, Ref<Currency> currency);
    void SetCurrency(double value, int currencyId) { SetCurrency(value, Find(currencyId)); }

    void ResetMainCurrency() { ResetCurrency(MainCurrency()); }
    /// Listed or not.
    void ResetCurrency(Ref<Currency> currency);
    void ResetCurrency(int currencyId) { ResetCurrency(Find(currencyId)); }
    void ResetAllCurrencies();

    /// Makes the counters show the main currency's amount, after an `Add` without callbacks.
    void OnCurrencyChangedInvoker1() { OnCurrencyChanged.Raise(MainCurrency()); }
    // Initialize subscribes these four to each listed currency.
    void OnCurrencyChangedInvoker(Ref<Currency> currency) { OnCurrencyChanged.Raise(currency); }
    void OnCurrencyAddedInvoker(Ref<Currency> currency) { OnCurrencyAdded.Raise(currency); }
    void OnCurrencyRemovedSuccessInvoker(Ref<Currency> currency) { OnCurrencyRemovedSuccess.Raise(currency); }
    void OnCurrencyRemovedFailedInvoker(Ref<Currency> currency) { OnCurrencyRemovedFailed.Raise(currency); }

private:
    void OnStart() override;
    void Initialize();
    bool IsListed(Ref<Currency> currency) const;
    Ref<Currency> Find(int currencyId) const;

    // Set in OnStart, before Initialize uses it.
    Ref<ItemManager> itemManager;
};

}  // namespace MorvekPackages::Tech::Items
