#include "interface/rewards/CoinUiParent.h"

#include "economy/items/CurrencyManager.h"
#include "engine/ui/Canvas.h"
#include "framework/settings/MenuSettings.h"
#include "interface/feedback/HapticHelper.h"
#include "interface/feedback/SoundManager.h"

using namespace MorvekPackages::Tech::Items;
using Quorvane::Internal::Settings::UI::RewardManagerSettings;

void CoinUiParent::OnWake() { canvasGroup->interactable = canvasGroup->blocksRaycasts = false; }

void CoinUiParent::OnStart() {
    if (!RewardManagerSettings::instance()->useCoins) Destroy(Owner());
}

Ref<Currency> CoinUiParent::coinCount() const { return nullptr; }  // TODO: the main currency, once it exists.

void CoinUiParent::AddCoin(int) {}

void CoinUiParent::Add1coin() {
    if (HapticHelper::canHapticLONG()) SoundManager::PlayFX("SOUND COIN");
    AddCoin(1);
}

void CoinUiParent::ForceAddCoin(int) {}

void CoinUiParent::Show() { SetShown(coinsEarned > 0); }

void CoinUiParent::SetShown(bool shown) {
    canvasGroup->alpha = shown ? 1 : 0;
    canvas->SetEnabled(shown);
}

void CoinUiParent::OnGameManagerStarted() {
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
