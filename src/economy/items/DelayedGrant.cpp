#include "economy/items/DelayedGrant.h"

#include "economy/items/CurrencyManager.h"
#include "engine/scene/Application.h"
#include "engine/tween/Tween.h"
#include "framework/save/BinaryPrefs.h"

namespace MorvekPackages::Tech::Items {

namespace {

struct Debt {
    std::function<void()> grant;
    Subscription onFocusChanged = Subscription::None;

    void Settle() {
        Application::focusChanged.Unsubscribe(onFocusChanged);
        if (const auto owed = std::exchange(grant, nullptr)) owed();
    }
};

}  // namespace

void GrantAfter(float seconds, std::function<void()> grant) {
    const auto debt = std::make_shared<Debt>(Debt{std::move(grant)});
    const auto settle = [debt] { debt->Settle(); };
    Tween::After(nullptr, seconds, settle).Unscaled().OnKill(settle);

    // Closing loses the focus too. The store has just written down that the reward was taken, so it writes again.
    debt->onFocusChanged = Application::focusChanged.Subscribe([debt](bool focused) {
        if (focused) return;
        debt->Settle();
        BinaryPrefs::ForceSave();
    });
}

void GrantCoinsAfter(float seconds, int coins) {
    GrantAfter(seconds, [coins] {
        if (const Ref<CurrencyManager> manager = CurrencyManager::Instance()) manager->AddToMainCurrency(coins);
    });
}

}  // namespace MorvekPackages::Tech::Items
