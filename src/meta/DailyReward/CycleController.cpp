/*
 * Ties the saved day count, the day's payout and the popup together. Initialize moves the day on,
 * has the popup build its rows, and then either hides it or queues it behind other popups. Claims
 * all go through CollectMultiplied, which marks the day before it pays and then reports the item
 * and the pack.
 */
#include "meta/DailyReward/CycleController.h"

#include "economy/items/Skin.h"
#include "framework/flow/PopupTurn.h"
#include "framework/time/TimeManager.h"
#include "meta/DailyReward/CyclePopup.h"
#include "services/remote/RemoteConfigManager.h"

namespace MorvekPackages::Tool::DailyReward {

using Tech::Times::TimeManager;

void CycleController::OnStart() {
    RemoteConfigHelper::SubscribeAndInit(this, [this](const std::string& error) { Initialize(error); });
}

void CycleController::Initialize(const std::string&) {
    const bool isRemote = VirnelSettings::Data()->IsRemoteConfigsEnable;
    cycleData->Initialize(isRemote ? RemoteConfigManager::Instance()->GetItem<CycleDataServer>().get() : nullptr);
    // The day moves on first, because ResetCycle looks at whether the new day opens a cycle.
    cycleData->IncreaseCurrentLoginDay();
    if (cycleData->CurrentLoginDay() >= 1) cycleData->ResetCycle();
    if (!cyclePopup) return;

    // Must come before the check below: building the rows is what works out hasBeenCollected,
    // which isn't saved.
    cyclePopup->Initialize();
    const DailyReward* today = cycleData->GetDailyReward();
    const bool isDue = today && !today->hasBeenCollected;
    if (!isDue || !displayAtStart) return HidePopup();
    StartRoutine(DisplayInTurn());
}

Routine CycleController::DisplayInTurn() {
    co_await PopupTurn::Take(cyclePopup);
    DisplayPopup();
}

void CycleController::DisplayPopup() {
    if (cyclePopup) cyclePopup->Show(__FILE__);
}

void CycleController::HidePopup() {
    if (cyclePopup) cyclePopup->Hide();
}

void CycleController::CollectMultiplied(float multiplier, bool instant) {
    DailyReward* today = cycleData->GetDailyReward();
    const Ref<Item> item = today ? today->PayoutItem() : nullptr;
    // A second claim on the same day ends here, as the first has already set the flag.
    if (!item || today->hasBeenCollected) return HidePopup();

    today->hasBeenCollected = true;
    const Ref<Tech::Items::Reward> pack = today->reward;
    // A payout of 90 with a multiplier of 3 comes to 270.
    const int amount = Math::SaturateToInt(static_cast<float>(today->Payout().amount) * multiplier);
    if (instant || !cyclePopup) {
        item->Collect(amount);
    } else if (item.As<Tech::Items::Skin>()) {
        // A skin is paid before it is shown, so it doesn't depend on the claimer being closed.
        // Currency is left to the popup, which pays it as the particles land.
        item->Collect(amount);
        cyclePopup->ShowItemClaimer(item);
    } else {
        cyclePopup->LaunchCollectAnimation(item, amount);
    }
    itemCollected.Raise(item->id, pack->id, item->itemName, amount, CyclePopup::Module);
    packCollected.Raise(pack->id, pack->packName, CyclePopup::Module);
}

void CycleController::OnRVCompleted(bool completed) {
    CollectMultiplied(completed ? static_cast<float>(cycleData->claimMultiplier) : 1, false);
}

void CycleController::NextDay() {
    TimeManager::IncreaseDayCount();
    Initialize("");
}

void CycleController::ResetDay() {
    TimeManager::ResetValues();
    cycleData->ResetCurrentLoginDay();
    cycleData->ResetHasBeenCollectedValues();
}

}  // namespace MorvekPackages::Tool::DailyReward
