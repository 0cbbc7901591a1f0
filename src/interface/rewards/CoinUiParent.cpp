/*
 * Shows the coin counter and passes coins on to the main currency. Visibility follows the balance
 * and the coins of the level together, and it is worked out anew when the balance becomes known,
 * when a game starts and when a level is won. A forced show skips that test.
 */
#include "interface/rewards/CoinUiParent.h"

#include "economy/items/CurrencyManager.h"
#include "economy/items/ItemManager.h"
#include "engine/ui/Canvas.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/settings/MenuSettings.h"

using namespace MorvekPackages::Tech::Items;
using Quorvane::Internal::Settings::UI::RewardManagerSettings;

void CoinUiParent::OnWake() { canvasGroup->interactable = canvasGroup->blocksRaycasts = false; }

void CoinUiParent::OnStart() {
    if (!RewardManagerSettings::instance()->useCoins) Destroy(Owner());
    // A slow server can keep the balance unknown until after the first level has loaded.
    if (const auto items = ItemManager::Instance()) items->WhenInitialized(this, &CoinUiParent::OnGameManagerStarted);
}

Ref<Currency> CoinUiParent::coinCount() const { return CurrencyManager::Instance()->MainCurrency(); }

void CoinUiParent::AddCoin(int valueToAdd) { coinCount()->Add(valueToAdd, true); }

void CoinUiParent::Add1coin() {
    if (HapticHelper::canHapticLONG()) SoundManager::PlayFX("SOUND COIN");
    AddCoin(1);
}

// Replaces the balance with `total`; nothing is added to what was there.
void CoinUiParent::ForceAddCoin(int total) { coinCount()->SetValue(total); }

void CoinUiParent::Show() { SetShown(coinCount()->currentAmount + coinsEarned > 0); }

void CoinUiParent::SetShown(bool shown) {
    canvasGroup->alpha = shown ? 1 : 0;
    canvas->SetEnabled(shown);
}

void CoinUiParent::OnGameManagerStarted() {
    // OnStart subscribes even after it has asked for the object to be destroyed, so the setting is
    // tested again.
    if (RewardManagerSettings::instance()->useCoins) Show();
}

void CoinUiParent::OnGameHasStarted(bool started) {
    if (started) coinsEarned = 0;
    if (started && !RewardManagerSettings::instance()->showUiCoinsDuringGame) {
        Hide();
    } else {
        Show();
    }
}
