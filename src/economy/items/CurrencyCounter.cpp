/*
 * Keeps a text and an icon in step with one currency. Setup waits until the items are loaded, then
 * listens to the manager and not to the currency itself, so later changes arrive only for
 * currencies the manager passes on.
 */
#include "economy/items/CurrencyCounter.h"

#include "economy/items/CurrencyManager.h"
#include "economy/items/ItemManager.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MorvekPackages::Tech::Items {

void CurrencyCounter::OnStart() { ItemManager::Instance()->WhenInitialized(this, &CurrencyCounter::Init); }

void CurrencyCounter::Init() {
    currencyManager = CurrencyManager::Instance();
    if (!currency && currencyManager) currency = currencyManager->MainCurrency();
    if (currency && currencyManager) {
        currencyManager->OnCurrencyChanged.Subscribe(this, &CurrencyCounter::Display);
        currencyManager->OnCurrencyAdded.Subscribe(this, &CurrencyCounter::OnCurrencyAdded);
    }
    // Called even without a currency or a manager, so that the counter shows something from the
    // start.
    Display(currency);
}

void CurrencyCounter::OnCurrencyAdded(Ref<Currency> added) {
    if (added == currency && animation1) animation1->Play(AddedState);
}

void CurrencyCounter::Display(Ref<Currency> changed) {
    // The manager reports every listed currency, so others are dropped here. With no currency set,
    // null equals null and the placeholder is drawn.
    if (changed != currency) return;

    if (amount) amount->text = currency ? currency->GetDisplayedValue() : "???";
    if (icon) {
        icon->sprite = currency ? currency->icon : nullptr;
        icon->color = currency ? currency->color : Color::White;
    }
}

}  // namespace MorvekPackages::Tech::Items
