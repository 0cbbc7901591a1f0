/*
 * Turns a purchase request for a page into a payment and a random draw among the page's
 * candidates. A drawn skin is stored as owned and kept in owed while a routine moves the
 * highlight; after the last hop it goes to the skin manager, and listeners are then told and
 * waited for. If the game quits in mid-show, the skin is given at once and a save is forced.
 * Bundles have no show.
 */
#include "economy/Shop/ShopPurchaseHelper.h"

#include "economy/Shop/ShopView.h"
#include "economy/items/SkinManager.h"
#include "framework/save/BinaryPrefs.h"
#include "framework/toolkit/ExtensionMethodsList.h"
#include "framework/toolkit/ScrollRectSwipe.h"

namespace MorvekPackages::Tool::Shop {

using namespace Tech::Items;
using Tech::BinaryPrefs;
using Tech::ExtensionMethodsList;

namespace {

const std::string Source = "Shop";

float Seconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

bool CanPay(const Ref<Payment>& payment) {
    if (payment && payment->IsAvailable()) return true;
    Log::Info("can't buy item");
    return false;
}

/// Stores the skin as owned without telling anybody yet, so that no save holds the price without the skin.
void StoreAsCollected(const Skin& skin) {
    SavedSkin record;
    record.id = skin.id;
    record.isCollected = true;
    record.isUsed = skin.isUsed;
    BinaryPrefs::SetClass(skin.SaveKey(), record);
}

}  // namespace

void ShopPurchaseHelper::Init() {
    shop = Shop::Instance();
    shopView = ShopView::Instance();
    shop->OnPurchaseRequested.Subscribe(this, &ShopPurchaseHelper::OnPurchaseRequested);
}

void ShopPurchaseHelper::OnQuit() {
    SingletonMB::OnQuit();
    // Nothing is owed once the skin has been revealed. Otherwise the routine is stopped first, so
    // that it cannot go on and hand over the skin a second time.
    if (!owed) return;
    StopAllRoutines();
    CutShowShort();
}

template <class Element>
void ShopPurchaseHelper::PurchaseOrGoToNextSubCategory(const std::vector<Ref<Element>>& candidates,
                                                       Ref<Payment> payment) {
    // Nothing is charged when the page has no candidates; the view is asked to change page
    // instead.
    if (!candidates.empty()) return Purchase(candidates, payment);
    const int next = shop->GetNextSubCategoryIndexWithCurrencyPurchasableElements();
    shopView->scrollRect->ChangePage(next < 0 ? std::numeric_limits<int>::max() : next);
}

void ShopPurchaseHelper::OnPurchaseRequested(Ref<SubCategoryData> page, Ref<Payment> payment) {
    if (const auto skins = page.As<SubCategorySkinData>()) {
        PurchaseOrGoToNextSubCategory(skins->Purchasable(), payment);
    } else if (const auto bundles = page.As<SubCategoryBundleData>()) {
        PurchaseOrGoToNextSubCategory(bundles->Purchasable(), payment);
    }
}

void ShopPurchaseHelper::Purchase(const std::vector<Ref<Skin>>& skins, Ref<Payment> payment) {
    if (!CanPay(payment) || skins.empty()) return;
    const Ref<Skin> won = ExtensionMethodsList::GetRandomValue(skins);
    if (const auto price = payment.As<PaymentCurrency>()) {
        const Currency& currency = *price->currency;
        // Raised before the payment is carried out, with a negative amount because the currency is
        // spent: a price of 500 is reported as -500.
        itemCollected.Raise(currency.id, 0, currency.name, -Math::SaturateToInt(price->Price()), Source);
        price->Purchase();
    }
    LaunchRSA(skins, won);
    itemCollected.Raise(won->id, 0, won->name, 1, Source);
}

void ShopPurchaseHelper::Purchase(const std::vector<Ref<Bundle>>& bundles, Ref<Payment> payment) {
    if (!CanPay(payment) || bundles.empty()) return;
    const Ref<Bundle> bought = ExtensionMethodsList::GetRandomValue(bundles);
    packCollected.Raise(bought->id, bought->name, Source);

    const auto price = payment.As<PaymentCurrency>();
    if (!price) return;
    price->Purchase();
    bought->DoOnContents([&](Ref<Item> item, int amount) {
        item->Collect(amount);
        itemCollected.Raise(item->id, bought->id, item->name, amount, Source);
    });
    ++bought->currentAmount;
}

std::vector<Ref<Skin>> ShopPurchaseHelper::DrawHops(const std::vector<Ref<Skin>>& skins, Ref<Skin> last) const {
    std::vector<Ref<Skin>> hops;
    // A single skin would leave nothing to draw from once the previous hop is taken out, so the
    // list is then just the last skin.
    if (skins.size() >= 2) {
        const auto nominal = static_cast<float>(numberOfRandomIteration);
        // With 25 and 0.1 the range is 22.5 to 27.5, cut to a whole number from 22 to 27. The loop
        // draws one hop fewer, because the last skin is added after it.
        const auto count =
            static_cast<int>(Random::Range((1 - coeffRandomIteration) * nominal, (1 + coeffRandomIteration) * nominal));
        while (std::ssize(hops) < count - 1) {
            std::vector<Ref<Skin>> others = skins;
            if (!hops.empty()) std::erase(others, hops.back());
            hops.push_back(ExtensionMethodsList::GetRandomValue(others));
        }
    }
    hops.push_back(last);
    return hops;
}

Routine ShopPurchaseHelper::LaunchRSAAsync(std::vector<Ref<Skin>> skins, Ref<Skin> skin) {
    owed = skin;
    StoreAsCollected(*skin);
    try {
        shopView->UpdatePayment();
        shopView->EnableInteractivity(false);

        const std::vector<Ref<Skin>> hops = DrawHops(skins, skin);
        int left = static_cast<int>(hops.size());
        for (const Ref<Skin>& hop : hops) {
            shopView->SelectSkin(hop);
            // The divisor falls by one with each hop, so the waits grow: with 1500, four hops take
            // 375, 500, 750 and 1500 milliseconds. It is never zero here, as it starts at the
            // number of hops.
            co_await WaitRealSeconds(Seconds(selectionMaxDelay / left--));
        }

        GiveOwedSkin();
        shopView->SelectToggle(skin);
        co_await OnSkinAcquiredInvoker();
        shopView->SelectSkin(nullptr);
        shopView->EnableInteractivity(true);
    } catch (...) {
        CutShowShort();
        throw;
    }
}

Routine ShopPurchaseHelper::OnSkinAcquiredInvoker() {
    const double deadline = Time::Real() + Seconds(lastFocusDuration);
    // Without listeners the whole of lastFocusDuration passes; with them the wait ends as soon as
    // the routine they left in the handle does, or at the deadline.
    const bool heard = !OnSkinAcquired.IsEmpty();
    RoutineHandle acknowledgement;
    OnSkinAcquired.Raise(acknowledgement);
    while ((!heard || acknowledgement.IsRunning()) && Time::Real() < deadline) co_await NextFrame();
}

void ShopPurchaseHelper::GiveOwedSkin() { SkinManager::Instance()->CollectSkin(std::exchange(owed, nullptr)); }

void ShopPurchaseHelper::CutShowShort() {
    GiveOwedSkin();
    BinaryPrefs::ForceSave();
    // The view may already be gone when the game quits; giving the skin and saving do not depend
    // on it.
    if (!shopView) return;
    shopView->EnableInteractivity(true);
    shopView->SelectSkin(nullptr);
}

}  // namespace MorvekPackages::Tool::Shop
