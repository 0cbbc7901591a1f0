/*
 * Changes, stores and displays an amount of currency. Add and Remove raise their own event and
 * then call CurrencyChanged, which raises the general one and writes the saved record. SetValue
 * and LoadFrom go straight to CurrencyChanged. Loading clamps to the maximum in force at that
 * moment, so remote settings have to be applied first.
 */
#include "economy/items/Currency.h"

#include <fmt/core.h>

#include "framework/save/BinaryPrefs.h"

namespace MorvekPackages::Tech::Items {

void Currency::Reset() {
    Item::Reset();
    defaultAmount = currentAmount = 0;
    maxAmount = std::numeric_limits<double>::max();
}

void Currency::Initialize(const ItemServer& record) {
    const auto* own = dynamic_cast<const CurrencyServer*>(&record);
    if (!own) return;

    Item::Initialize(record);
    enabled = own->enabled;
    RemoteRecord::TakeAmount(defaultAmount, own->defaultAmount);
    // Zero or less leaves the present maximum in force.
    if (own->maxAmount > 0) RemoteRecord::TakeAmount(maxAmount, own->maxAmount);
}

void Currency::LoadFrom(const SavedItem& record) {
    const auto* own = dynamic_cast<const SavedCurrency*>(&record);
    if (own && own->value >= 0 && std::isfinite(own->value)) SetValue(own->value);
}

void Currency::Add(double value, bool fireCallbacks) {
    if (std::isnan(value)) return;
    if (value < 0) return Remove(-value, true);

    // Fractions are cut toward zero and the sum is capped: with 95 held and a maximum of 100,
    // adding 2.7 gives 97 and adding 9.5 gives 100.
    currentAmount = std::min(currentAmount + std::trunc(value), maxAmount);
    if (!fireCallbacks) return;
    OnCurrencyAdded.Raise(this);
    CurrencyChanged();
}

void Currency::Remove(double value, bool fireCallbacks) {
    const double whole = std::trunc(value);
    if (!IsAmountAvailable(whole)) {
        if (fireCallbacks) OnCurrencyRemovedFailed.Raise(this);
        return;
    }

    currentAmount -= whole;
    if (!fireCallbacks) return;
    OnCurrencyRemovedSuccess.Raise(this);
    CurrencyChanged();
}

void Currency::SetValue(double value) {
    if (std::isnan(value)) return;
    currentAmount = Math::Clamp(value, 0, maxAmount);
    CurrencyChanged();
}

std::string Currency::GetDisplayedValue() const { return ExtensionMethodsDouble::ToShortString(currentAmount); }

void Currency::CurrencyChanged() {
    // Listeners run before the record is filled and may change the amount themselves, as coins
    // still owed do. The record then takes the amount they left.
    OnCurrencyChanged.Raise(this);

    SavedCurrency record;
    record.id = id;
    record.value = currentAmount;
    BinaryPrefs::SetClass(SaveKey(), record);
}

}  // namespace MorvekPackages::Tech::Items

namespace ExtensionMethodsDouble {
namespace {

/// A letter for each power of a thousand, from the first.
constexpr std::string_view StringUnits = "kmbtqQuUsSpPoOnNdDgGhHlLiIjJnNcCxXwWyYzZ";

}  // namespace

std::string ToShortString(double value) {
    // Negated so that NaN, which fails every comparison, ends here too.
    if (!(value >= 1)) return "0";
    if (std::isinf(value)) return "Inf";

    const double whole = std::round(value);
    if (whole < 1000) return fmt::format("{:.0f}", whole);

    // Past fifteen digits a double shows its binary error: 1e23 would begin with 999.
    const std::string scientific = fmt::format("{:.14e}", whole);
    // 1234 becomes 1.23400000000000e+03: exponent 3, digits 123, one of them before the point,
    // unit 0, so "1.23k". For 45600000 the exponent is 7, so two digits lead and unit 1 gives
    // "45.6m".
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    std::string text = scientific.substr(0, 1) + scientific.substr(2, 2);
    if (const int leading = exponent % 3 + 1; leading < 3) text.insert(static_cast<std::size_t>(leading), ".");

    const auto unit = static_cast<std::size_t>(exponent / 3 - 1);
    if (unit < StringUnits.size()) return text + StringUnits[unit];
    return text + GetNewIndex(static_cast<int>(unit - StringUnits.size()));
}

// Counts in base 26: 0 is "aa", 25 is "az", 26 is "ba".
std::string GetNewIndex(int index) {
    constexpr int Letters = 26;
    return {static_cast<char>('a' + index / Letters), static_cast<char>('a' + index % Letters)};
}

}  // namespace ExtensionMethodsDouble
