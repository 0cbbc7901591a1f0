/*
 * Restores the listed currencies early when items are late, relays their events, and gives new
 * players their starting amounts. OnStart runs first, and Initialize follows once the items are
 * loaded. The changing calls look the currency up in the list and leave the arithmetic, events and
 * saving to the currency itself.
 */
#include "economy/items/CurrencyManager.h"

#include "economy/items/ItemManager.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/time/TimeManager.h"

namespace MorvekPackages::Tech::Items {

void CurrencyManager::OnStart() {
    itemManager = ItemManager::Instance();
    if (!itemManager->IsInitialized()) {
        // A slow server can keep the items waiting until the game is playable, and coins earned meanwhile would be
        // saved in place of those the player had.
        for (const Ref<Currency>& currency : currencies) {
            if (currency) currency->Restore();
        }
    }
    itemManager->WhenInitialized(this, &CurrencyManager::Initialize);
}

void CurrencyManager::Initialize() {
    // WhenInitialized may have subscribed this method or called it directly. Either way it has no
    // need to hear the event again.
    itemManager->onInitializeSuccess.Unsubscribe(this, &CurrencyManager::Initialize);
    for (const Ref<Currency>& currency : currencies) {
        if (!currency) continue;
        currency->OnCurrencyChanged.Subscribe(this, &CurrencyManager::OnCurrencyChangedInvoker);
        currency->OnCurrencyAdded.Subscribe(this, &CurrencyManager::OnCurrencyAddedInvoker);
        currency->OnCurrencyRemovedSuccess.Subscribe(this, &CurrencyManager::OnCurrencyRemovedSuccessInvoker);
        currency->OnCurrencyRemovedFailed.Subscribe(this, &CurrencyManager::OnCurrencyRemovedFailedInvoker);

        // A saved record rules out the default even in the first session, since coins earned while
        // the items were loading have already stored one. The subscriptions above come first, so
        // that the default amount reaches the manager's listeners too.
        const bool isNew =
            MorvekPackages::Tech::Times::TimeManager::SessionCount() == 1 && !BinaryPrefs::HasKey(currency->SaveKey());
        if (isNew) currency->SetValue(currency->defaultAmount);
    }
}

void CurrencyManager::AddToCurrency(double value, Ref<Currency> currency) {
    if (IsListed(currency)) currency->Add(value, true);
}

void CurrencyManager::RemoveFromCurrency(double value, Ref<Currency> currency) {
    if (IsListed(currency)) currency->Remove(value, true);
}

void CurrencyManager::SetCurrency(double value, Ref<Currency> currency) {
    if (IsListed(currency)) currency->SetValue(value);
}

void CurrencyManager::ResetCurrency(Ref<Currency> currency) {
    // The amount becomes zero, not the default. The null check also lets ResetAllCurrencies pass
    // over empty entries.
    if (currency) currency->ResetValue();
}

void CurrencyManager::ResetAllCurrencies() {
    for (const Ref<Currency>& currency : currencies) ResetCurrency(currency);
}

bool CurrencyManager::IsListed(Ref<Currency> currency) const {
    return currency && std::ranges::find(currencies, currency) != currencies.end();
}

Ref<Currency> CurrencyManager::Find(int currencyId) const {
    // NoId is refused up front, so a currency that carries it can't be found by it.
    if (currencyId == NoId) return nullptr;
    for (const Ref<Currency>& currency : currencies) {
        if (currency && currency->id == currencyId) return currency;
    }
    return nullptr;
}

}  // namespace MorvekPackages::Tech::Items
