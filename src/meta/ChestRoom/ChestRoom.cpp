/*
 * Runs a visit as a chain of events, with canUse as the lock that keeps it to one chest at a time.
 * UseAKey closes the lock and RewardCollected opens it again, so each way through Complete has to
 * end there. OnShow listens for taps and reward requests, while the payment event is listened to
 * only from Complete until it comes.
 */
#include "meta/ChestRoom/ChestRoom.h"

#include "economy/Shop/Shop.h"
#include "economy/items/ItemManager.h"
#include "meta/ChestRoom/Chest.h"
#include "meta/RewardModules/RVWrapper.h"
#include "services/ads/AdmobManager.h"
#include "services/popups/TipsEff.h"
#include "services/publisher/Buttons.h"

namespace MorvekPackages::Tech::ChestRoom {

void ChestRoom::OnShow() {
    RVModule::OnShow();
    keyArea->SetKeys(keysNumber);
    chestArea->FillGrid(chestsNumber);

    const Ref<Pack> best = Items::ItemManager::Instance()->GetPack(rewardPicker.BestReward().id);
    // Without a picture the image is made clear, so no blank square shows.
    bestRewardArea->SetUp(best ? best->image : nullptr, best && best->image ? best->color : Color::Clear);
    rewardPicker.ResetPickedCandidates();

    // Showing the room twice without hiding it would otherwise leave each event with two handlers.
    StopListening();
    OnUseKey.Subscribe(this, &ChestRoom::UseAKey);
    OnAskForReward.Subscribe(this, &ChestRoom::Complete);
    canUse = true;
}

void ChestRoom::OnHide() {
    RVModule::OnHide();
    chestArea->Clean();
    StopListening();
    onClickedNextLevelButton->Raise();
}

void ChestRoom::StopListening() {
    OnUseKey.UnsubscribeAll(this);
    OnAskForReward.UnsubscribeAll(this);
    OnTriggerItemAnimator.UnsubscribeAll(this);
}

void ChestRoom::UseAKey(Ref<Chest> chest) {
    // The lock is tested first, so a tap during an opening costs no key.
    if (!canUse || !keyArea->UseAKey()) return;
    actualChest = chest;
    canUse = false;
    Play();
}

void ChestRoom::Play() {
    // Has to be set before the draw that it restricts.
    rewardPicker.ForbidBestPrice = IsTooSoonForBestPrize();
    DrawPrize(true);
    actualChest->OpenChest();
}

/// The first skin may come from any chest. Later ones take a video, and the last takes two.
bool ChestRoom::IsTooSoonForBestPrize() const {
    int available = 0;
    const auto shop = Tool::Shop::Shop::Instance();
    const int owned = shop ? shop->ChestRoomSkinsUnlocked(available) : 0;
    const std::size_t opened = rewardPicker.AlreadyPickedCandidates().size();
    // With five skins available, none owned allows the best prize at once, one to three owned need
    // three earlier picks, and four owned need six.
    return (owned == available - 1 && opened < 6) || (owned >= 1 && opened < 3);
}

void ChestRoom::Complete() {
    if (!prizeIsDue) return;
    if (!DefineReward()) {
        Log::Error("You didn't put enough items in your config. Please put at least {} items in it.", chestsNumber);
        prizeIsDue = false;
        // Still goes through RewardCollected, or canUse would stay false and the room would take
        // no more taps.
        return RewardCollected();
    }
    OnTriggerItemAnimator.Subscribe(this, &ChestRoom::UseItemAnimator);
    // The -1 picks the cover without a count, as several contents have no single amount.
    actualChest->ShowContent(pack->image, pack->color, receivedContents.size() > 1 ? -1 : receivedContents[0].amount);
}

void ChestRoom::UseItemAnimator() {
    OnTriggerItemAnimator.UnsubscribeAll(this);
    if (prizeIsDue) CollectReward(1);
    RewardCollected();
}

void ChestRoom::RewardCollected() {
    canUse = true;
    // Chests are checked before keys, so no video is offered for keys that have nothing left to
    // open.
    if (!chestArea->IsChestAvailable()) {
        Log::Info("No more chests");
        buttonHub->Show(ContinueState);
    } else if (!keyArea->IsAKeyAvailable()) {
        DisplayRVButton();
    }
}

void ChestRoom::OnRVCompleted() {
    const auto onClosed = [this](bool earned) {
        if (!earned) return;
        keyArea->SetKeys(keysNumber);
        buttonHub->Hide();
    };
    if (!QuenlithTools::WatchRewardedVideo(this, "video_get_chest_getKey", onClosed)) {
        TipsEff::Show(tips, QuenlithTools::VideoLoadingTip);
    }
}

void ChestRoom::HideTips() { TipsEff::Hide(tips); }

void Demo_ChestRoomButton::ShowChestRoom() { RVWrapper::Instance()->Show(ChestRoom::Name, "Demo_ChestRoomButton"); }

}  // namespace MorvekPackages::Tech::ChestRoom
