#include "economy/items/DelayedGrant.h"

#include "economy/items/CurrencyManager.h"
#include "economy/items/ItemRecords.h"
#include "engine/scene/Application.h"
#include "engine/tween/Tween.h"
#include "framework/save/BinaryPrefs.h"

namespace MorvekPackages::Tech::Items {

namespace {

struct Debt {
    std::function<void()> grant;
    Subscription onFocusChanged = Subscription::None;
    Ref<Currency> purse;  ///< whose other changes pay the debt at once
    Subscription onPurseChanged = Subscription::None;

    void Settle() {
        Application::focusChanged.Unsubscribe(onFocusChanged);
        if (purse) purse->OnCurrencyChanged.Unsubscribe(onPurseChanged);
        if (const auto owed = std::exchange(grant, nullptr)) owed();
    }
};

/// Coins granted that have not reached the purse yet. The stored amount counts them already, so that whatever
/// earned them can be committed at once and a kill before they land loses neither.
double owedCoins = 0;
bool paying = false;

/// The purse's amount with the coins owed, where the next forced save will find it.
void StoreWithOwed(const Currency& purse) {
    SavedCurrency record;
    record.id = purse.id;
    record.value = std::min(purse.currentAmount + owedCoins, purse.maxAmount);
    BinaryPrefs::SetClass(purse.SaveKey(), record);
}

std::shared_ptr<Debt> Owe(float seconds, std::function<void()> grant) {
    const auto debt = std::make_shared<Debt>(Debt{std::move(grant)});
    const auto settle = [debt] { debt->Settle(); };
    Tween::After(nullptr, seconds, settle).Unscaled().OnKill(settle);

    // Closing loses the focus too. The store has just written down that the reward was taken, so it writes again.
    debt->onFocusChanged = Application::focusChanged.Subscribe([debt](bool focused) {
        if (focused) return;
        debt->Settle();
        BinaryPrefs::ForceSave();
    });
    return debt;
}

}  // namespace

void GrantAfter(float seconds, std::function<void()> grant) { Owe(seconds, std::move(grant)); }

void GrantCoinsAfter(float seconds, int coins) {
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    const Ref<Currency> purse = manager ? manager->MainCurrency() : nullptr;
    if (!purse) return;
    owedCoins += coins;
    StoreWithOwed(*purse);

    const auto debt = Owe(seconds, [purse, coins] {
        owedCoins -= coins;
        if (!purse) return;
        paying = true;
        purse->Add(coins);
        paying = false;
        StoreWithOwed(*purse);
    });
    // Any other change stores the purse's own amount, without the coins owed: they land first, and are stored with it.
    debt->purse = purse;
    debt->onPurseChanged = purse->OnCurrencyChanged.Subscribe([weak = std::weak_ptr(debt)](Ref<Currency>) {
        if (const auto owed = weak.lock(); owed && !paying) owed->Settle();
    });
}

}  // namespace MorvekPackages::Tech::Items
