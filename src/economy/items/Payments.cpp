/*
 * Decides whether a shop payment can be made and for how much, and keeps the purchase count that
 * drives the price. For a currency payment, Initialize takes the settings from the server record
 * and LoadFrom restores the count. GetPrice turns that count into a price, and Purchase removes
 * the price from the currency and stores the raised count under the payment's id. The other
 * payments here carry just a message and, for the chest room, a requirement.
 */
#include "economy/items/Payments.h"

#include "economy/items/CurrencyManager.h"
#include "engine/storage/Guid.h"
#include "framework/save/BinaryPrefs.h"
#include "race/extras/QvLocalizationManager.h"
#include "services/abtest/ABTestHandler.h"

namespace MorvekPackages::Tech::Items {

void Payment::Reset() { id = Guid::New().ToString(); }

bool PaymentCurrency::IsPaymentAvailable() const { return currency && currency->IsAmountAvailable(Price()); }

void PaymentCurrency::Reset() {
    Payment::Reset();
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    currency = manager ? manager->MainCurrency() : nullptr;
    cost = 0;
    costMultiplier = 1;
    lockedOnNotPurchasable = true;
    numberOfPurchaseDone = 0;
}

void PaymentCurrency::Initialize(const PaymentServer& record) {
    // Comes before the type check, so a record of another kind still sets the id, and nothing
    // more.
    Payment::Initialize(record);
    const auto* own = dynamic_cast<const PaymentCurrencyServer*>(&record);
    if (!own) return;

    const std::vector<Ref<Currency>> currencies = Assets::LoadAll<Currency>(DataFolder);
    const auto found = std::ranges::find(currencies, own->currencyId, [](Ref<Currency> each) { return each->id; });
    currency = found == currencies.end() ? nullptr : *found;
    RemoteRecord::TakeAmount(cost, own->cost);
    RemoteRecord::TakeAmount(costMultiplier, own->costMultiplier);
    lockedOnNotPurchasable = own->lockedOnNotPurchasable;
}

void PaymentCurrency::LoadFrom(const SavedPayment& record) {
    if (const auto* own = dynamic_cast<const SavedPaymentCurrency*>(&record)) {
        RemoteRecord::TakeAmount(numberOfPurchaseDone, own->numberOfPurchaseDone);
    }
}

float PaymentCurrency::GetPrice(int purchaseNumber) const {
    const int done = std::max(purchaseNumber, 0);
    if (!ABTestHandler::instance || !ABTestHandler::instance->SHOP_PRICES()) {
        // The rise is linear and not compounded: a cost of 100 with a multiplier of 1.5 gives 100,
        // 150, 200, 250. A multiplier below 1 lowers the price each time until it is held at 0.
        return std::max(0.f, (1 + (costMultiplier - 1) * static_cast<float>(done)) * static_cast<float>(cost));
    }

    if (Prices.empty()) throw std::logic_error("The payment \"" + id + "\" has no list of prices");
    // With three prices, purchases 0, 1 and 2 have their own entry, and from 3 on the index stays
    // at 2.
    return static_cast<float>(std::max(0, Prices[std::min(static_cast<std::size_t>(done), Prices.size() - 1)]));
}

void PaymentCurrency::Purchase() {
    // The price is taken before the count rises, because Price reads the count; the other way
    // round the player would pay for the purchase after this one.
    currency->Remove(Price(), true);
    // The sum is made in double, since adding 1 to the largest int would overflow.
    SetNumberOfPurchaseDone(Math::SaturateToInt(numberOfPurchaseDone + 1.0));
}

void PaymentCurrency::SetNumberOfPurchaseDone(int count) {
    numberOfPurchaseDone = count;
    SaveValues();
}

void PaymentCurrency::SaveValues() const {
    SavedPaymentCurrency record;
    record.id = id;
    record.numberOfPurchaseDone = numberOfPurchaseDone;
    BinaryPrefs::SetClass(id, record);
}

void PaymentChestRoom::Reset() {
    Payment::Reset();
    const PaymentChestRoomServer defaults;
    message = defaults.message;
    requirement = defaults.requirement;
}

void PaymentChestRoom::Initialize(const PaymentServer& record) {
    Payment::Initialize(record);
    if (const auto* own = dynamic_cast<const PaymentChestRoomServer*>(&record)) {
        message = own->message;
        RemoteRecord::TakeAmount(requirement, own->requirement);
    }
}

void PaymentComingSoon::Reset() {
    Payment::Reset();
    message = Localization::QvLocalizationManager::Translate(PaymentComingSoonServer().message);
}

void PaymentComingSoon::Initialize(const PaymentServer& record) {
    Payment::Initialize(record);
    if (const auto* own = dynamic_cast<const PaymentComingSoonServer*>(&record)) message = own->message;
}

}  // namespace MorvekPackages::Tech::Items
