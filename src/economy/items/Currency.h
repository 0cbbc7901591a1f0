#pragma once

#include "economy/items/Item.h"

namespace MorvekPackages::Tech::Items {

/// An item of which the player holds an amount.
class Currency : public Item {
public:
    using CurrencyEvent = Event<Ref<Currency>>;

    bool enabled = true;
    double defaultAmount = 0;
    double maxAmount = std::numeric_limits<double>::max();
    double currentAmount = 0;
    CurrencyEvent OnCurrencyAdded, OnCurrencyRemovedSuccess, OnCurrencyRemovedFailed, OnCurrencyChanged;

    void Reset() override;
    void Initialize(const ItemServer& record) override;
    void LoadFrom(const SavedItem& record) override;
    void Collect(int amount) override { Add(amount, true); }

    /// Both move whole units. Without callbacks nothing is stored either, until the next change that has them.
    void Add(double value, bool fireCallbacks = true);
    /// Takes all of it or nothing.
    void Remove(double value, bool fireCallbacks = true);
    void SetValue(double value);
    void ResetValue() { SetValue(0); }

    bool IsAmountAvailable(double amount) const { return currentAmount >= amount; }
    std::string GetDisplayedValue() const;

    /// Announces the amount and stores it. It reaches the disk with the next forced save or loss of focus.
    void CurrencyChanged();
};

}  // namespace MorvekPackages::Tech::Items

namespace ExtensionMethodsDouble {

/// Three digits at most, cut and not rounded: "999", "1.23k", "45.6m".
std::string ToShortString(double value);
/// The suffixes that follow the single letters: "aa", "ab", and so on.
std::string GetNewIndex(int index);

}  // namespace ExtensionMethodsDouble
