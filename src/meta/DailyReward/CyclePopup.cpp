/*
 * Shows the current cycle as a row per day, and pays claimed currency in slices as its particles
 * land. What is still owed sits in itemToCollect and remainingAmountToCollect, and Pay takes each
 * payment off that sum. Landing, hiding, losing focus and quitting can therefore each settle the
 * rest without paying it twice. Initialize must run before the claim flags are relied on, since it
 * derives them from the session counts.
 */
#include "meta/DailyReward/CyclePopup.h"

#include "economy/items/ItemClaimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/flow/PopupTurn.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/time/TimeManager.h"
#include "meta/DailyReward/CycleController.h"

namespace MorvekPackages::Tool::DailyReward {

using Tech::BinaryPrefs;
using Tech::Items::ItemParticlesAnimator;
using Tech::Times::TimeManager;

namespace {

constexpr float SkinRowHeight = 200;

}  // namespace

// Rows

void DayVisual::UpdateVisual(const std::string& word, int day, bool isCurrentDay) {
    UpdateVisual(word, std::to_string(day), isCurrentDay);
}

void DayVisual::UpdateVisual(const std::string& word, const std::string& day, bool isCurrentDay) {
    // Nothing sets the colour back, so Initialize builds new rows instead of reusing old ones.
    if (isCurrentDay && background) background->color = activatedColor;
    if (text) text->text = word;
    if (number) number->text = day;
}

void RewardContentVisual::UpdateContent(const DailyReward* entry) {
    if (!entry) return;
    const Ref<Item> item = entry->PayoutItem();
    // A skin day with no skin left pays coins, and says how many.
    const bool showsSkin = entry->isSkinReward && item.As<Tech::Items::Skin>();
    skinContainer->SetActive(showsSkin);
    currencyContainer->SetActive(!showsSkin);
    if (!showsSkin) currencyAmount->text = "+ " + std::to_string(entry->Payout().amount);
    if (!item) return;

    Ui::Image& picture = *(showsSkin ? skinImage : currencyImage);
    picture.sprite = item->icon;
    picture.color = item->color;
}

void RewardContentVisual::UpdateCollectState(bool collectible, bool collected) {
    // Without both backgrounds the row shows no claim state at all, tick and fading included.
    if (!background || !backgroundCollect) return;
    background->SetActive(!collectible);
    backgroundCollect->SetActive(collectible);
    currencyAmount->SetEnabled(!collected);
    currencyImage->SetEnabled(!collected);
    tickImage->SetEnabled(collected);
    if (collected) skinImage->color.a = currencyImage->color.a = alphaOpacityCollectedImage;
}

void RewardContentVisual::UpdateVisual(bool collectible, bool collected, const DailyReward* entry) {
    UpdateContent(entry);
    UpdateCollectState(collectible, collected);
}

void DailyItem::UpdateValues(int day, const DailyReward* entry, int activeDays) {
    const bool collected = entry && entry->hasBeenCollected;
    const bool current = day == activeDays;
    if (dayVisual) dayVisual->UpdateVisual(day, current);
    if (rewardContentVisual) {
        // On day 3, days 1 and 2 show as collected, day 3 as collectible until it is claimed, and
        // later days as neither.
        rewardContentVisual->UpdateVisual(current && !collected, day < activeDays || (current && collected), entry);
    }
    if (entry && entry->isSkinReward) Frame().SetSizeDelta({Frame().SizeDelta().x, SkinRowHeight});
}

void DailyItem::SetAsCollected() {
    if (rewardContentVisual) rewardContentVisual->UpdateCollectState(false, true);
}

// Building

CycleData& CyclePopup::Data() const { return *cycleController->cycleData; }

void CyclePopup::Initialize() {
    // Initialize may run again, as it does for NextDay, and would otherwise add a second set of
    // rows.
    for (; !dailyItems.empty(); dailyItems.pop_back()) Destroy(dailyItems.back()->Owner());
    for (int i = 1; i <= Data().NumberOfDays(); ++i) {
        // On day 10 of a seven-day cycle the base is 7, so the rows stand for days 8 to 14.
        const int day = Math::SaturateToInt(1.0 * Data().CycleBaseQuantity() + i);
        DailyReward* entry = Data().GetDailyReward(day);
        // The flag has to be set before UpdateValues draws the row from it.
        EnableDailyRewardCollect(entry, day);
        dailyItems.push_back(Instantiate(dailyItemTemplate, content));
        dailyItems.back()->UpdateValues(day, entry, Data().CurrentLoginDay());
    }
    if (buttonRV) buttonRV->Owner().SetActive(!Data().GetCurrentItem().As<Tech::Items::Skin>());

    OnShow.UnsubscribeAll(this);
    OnShow.Subscribe(this, &CyclePopup::Showed);
    OnHide.UnsubscribeAll(this);
    OnHide.Subscribe(this, &CyclePopup::Hidden);
    OnTransitionFinished.UnsubscribeAll(this);
    OnTransitionFinished.Subscribe(this, &CyclePopup::TransitionFinished);
}

void CyclePopup::TransitionFinished() {
    // The end of showing arrives here too, and the turn must be kept while the popup is up.
    if (!IsVisible()) PopupTurn::GiveBack(this);
}

void CyclePopup::EnableDailyRewardCollect(DailyReward* entry, int day) const {
    const int today = Data().CurrentLoginDay();
    // At login day 0 no day has been counted yet, so the flags are left alone.
    if (!entry || today == 0) return;
    if (day != today) {
        entry->hasBeenCollected = day < today;
    } else {
        // The claim isn't saved, so it is inferred from the sessions. Day 1 is counted in the
        // second session, so it is taken as claimed from the third. Other days are counted in
        // their first session and are taken as claimed from the second.
        entry->hasBeenCollected = day == 1 ? TimeManager::SessionCount() > 2 : TimeManager::DailySessionCount() > 1;
    }
}

void CyclePopup::EventSubscription() {
    EventUnSubscription();
    if (itemClaimer) itemClaimer->OnClicked.Subscribe(this, &CyclePopup::OnItemClaimed);
    itemParticlesAnimator = ItemParticlesAnimator::Instance();
    if (!itemParticlesAnimator) return;
    itemParticlesAnimator->ItemGrouped.Subscribe(this, &CyclePopup::ItemParticlesAnimatorItemGrouped);
    itemParticlesAnimator->OnGroupedCompleted.Subscribe(this, &CyclePopup::ItemParticlesAnimatorOnGroupedCompleted);
}

void CyclePopup::EventUnSubscription() {
    if (itemClaimer) itemClaimer->OnClicked.UnsubscribeAll(this);
    if (!itemParticlesAnimator) return;
    itemParticlesAnimator->ItemGrouped.UnsubscribeAll(this);
    itemParticlesAnimator->OnGroupedCompleted.UnsubscribeAll(this);
}

// Paying

void CyclePopup::LaunchCollectAnimation(Ref<Item> item, int amount) {
    // With nothing to animate, or nobody to see it, the whole amount is paid at once.
    if (!collectAnimationOrigin || !collectAnimationDestination || !itemParticlesAnimator || !IsVisible()) {
        item->Collect(amount);
        Hide();
        return;
    }
    // Settles an earlier burst before its item and sum are overwritten, or its rest would be lost.
    Pay(remainingAmountToCollect);
    itemToCollect = item;
    remainingAmountToCollect = amount;

    const float wanted = std::ceil(collectAnimationCoefficient * static_cast<float>(amount));
    // At least one particle, which also keeps the division below from dividing by zero.
    const int particles = std::clamp(Math::SaturateToInt(wanted), 1, MostParticles);
    // With a coefficient of 0.5, an amount of 90 asks for 45 particles of 2 each. If the cap
    // allowed only 20, each would be worth 90 / 20 = 4, and the 10 left over would be paid at the
    // end.
    oneTimeCollectedAmount =
        std::max(Math::SaturateToInt(std::ceil(1 / collectAnimationCoefficient)), amount / particles);
    // The animator's events may concern other bursts, so the handlers compare against this id.
    burst = itemParticlesAnimator->NewGenericRewardAnimation(
        item, itemAnimationScriptable, particles, collectAnimationOrigin, collectAnimationDestination->Position());
}

void CyclePopup::Pay(int amount) {
    if (amount <= 0 || !itemToCollect) return;
    // Taken off before paying, so that a call coming back here through Collect can't pay the same
    // sum again.
    remainingAmountToCollect -= amount;
    itemToCollect->Collect(amount);
}

void CyclePopup::ItemParticlesAnimatorItemGrouped(Particle particle) {
    if (particle->itemAnimationData->guid != burst) return;
    // The last whole slice takes the remainder with it.
    const bool isLast = remainingAmountToCollect / 2 < oneTimeCollectedAmount;
    // With slices of 10 and 25 left, 25 / 2 = 12 is not below 10, so 10 is paid. With 15 left, 7
    // is below 10 and all 15 go at once.
    Pay(isLast ? remainingAmountToCollect : oneTimeCollectedAmount);
}

void CyclePopup::ItemParticlesAnimatorOnGroupedCompleted(Particle particle) {
    if (particle->itemAnimationData->guid != burst) return;
    // Covers whatever the landings left unpaid through rounding.
    Pay(remainingAmountToCollect);
    OnItemClaimed();
}

void CyclePopup::ShowItemClaimer(Ref<Item> item) { itemClaimer ? itemClaimer->ShowItem(item) : OnItemClaimed(); }

void CyclePopup::OnItemClaimed() {
    if (IsRunning()) StartRoutine(HideWithDelay(onHideDelay));
}

Routine CyclePopup::HideWithDelay(float seconds) {
    // Day 10 with a base of 7 gives row 2, the third. A negative result turns into a huge unsigned
    // number and fails the bounds check below.
    const auto row = static_cast<std::size_t>(Data().CurrentLoginDay() - Data().CycleBaseQuantity() - 1);
    if (row < dailyItems.size()) dailyItems[row]->SetAsCollected();
    co_await WaitSeconds(seconds);
    Hide();
    OnCollectCompleted.Raise();
}

void CyclePopup::Hidden() {
    EventUnSubscription();
    // No more landings are heard once unsubscribed, so the rest has to be paid here.
    Pay(remainingAmountToCollect);
}

void CyclePopup::OnFocus(bool focused) {
    // A game in the background may be ended without a word.
    if (focused || remainingAmountToCollect == 0) return;
    Pay(remainingAmountToCollect);
    BinaryPrefs::ForceSave();
}

void CyclePopup::OnQuit() {
    MetaScopeView::OnQuit();
    // Until the rows are built, every day reads as unclaimed, yesterday included.
    if (!cycleController || dailyItems.empty()) return;
    const DailyReward* today = Data().GetDailyReward();
    const bool unclaimed = today && !today->hasBeenCollected;
    // A claim whose particles are still flying counts as collected, so the sum owed is checked as
    // well.
    if (!unclaimed && remainingAmountToCollect == 0) return;

    Pay(remainingAmountToCollect);
    // Pays the plain amount directly, as there is no time left for an animation.
    if (unclaimed) cycleController->CollectInstant();
    BinaryPrefs::ForceSave();
}

}  // namespace MorvekPackages::Tool::DailyReward
