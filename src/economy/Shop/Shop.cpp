/*
 * Runs the shop between its data, its view and the item managers. Start-up goes in stages:
 * Initialize waits for the items, picks the shop data and builds the view, and
 * DelayedInitialization subscribes to events a second later and reports that the shop is ready.
 * After that, purchases and selections arrive as events, which update the worn skin of each
 * category and redraw the view. Purchases themselves are only requested here, by raising an event.
 * RewardSubcategories hangs on the same readiness event and keeps a skin on offer until it is
 * collected.
 */
#include "economy/Shop/Shop.h"

#include "economy/Shop/ShopPurchaseHelper.h"
#include "economy/Shop/ShopView.h"
#include "economy/items/CurrencyManager.h"
#include "economy/items/ItemManager.h"
#include "economy/items/SkinManager.h"
#include "engine/storage/Guid.h"
#include "framework/events/Channels.h"
#include "framework/toolkit/ExtensionMethodsList.h"
#include "services/publisher/MorvekDremble.h"
#include "services/remote/RemoteConfigManager.h"

namespace MorvekPackages::Tool::Shop {

using namespace Tech::Items;
using Tech::ExtensionMethodsList;

namespace {

// Any index outside the list gives null, so a view that reports -1 for no selection needs no check
// of its own.
template <class T>
Ref<T> EntryAt(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

// Compares the exact type, so a class derived from the payment type doesn't match. A page without
// a payment matches no type.
bool IsPaidBy(const SubCategoryData& page, const std::type_info& paymentType) {
    const Payment* payment = page.payment.Get();
    return payment && typeid(*payment) == paymentType;
}

// Zero means that no id has been given yet; an existing id is kept.
void EnsureId(int& id) {
    if (id == 0) id = Guid::New().Hash();
}

}  // namespace

void Shop::OnStart() {
    ItemManager::Instance()->WhenInitialized(this, &Shop::Initialize);
    Time::SetTargetFrameRate(60);
}

void Shop::Initialize() {
    // Without this, a later raise of the event would build the shop a second time.
    ItemManager::Instance()->onInitializeSuccess.Unsubscribe(this, &Shop::Initialize);
    shopView = ShopView::Instance();

    if (VirnelSettings::Data()->IsRemoteConfigsEnable) {
        const auto record = RemoteConfigManager::Instance()->GetItem<ShopServer>();
        // A record that names no known shop leaves the present shopData in place.
        if (const Ref<ShopData> named = record ? FindData<ShopData>(record->id) : nullptr) {
            shopData = named;
            shopData->Initialize(*record);
        }
    }
    shopView->CreateVisualShop(shopData);
    // Has to come before InitSelectedSkins, which would otherwise record the lent skin as the one
    // in use.
    TakeBackLentSkin();
    InitSelectedSkins();
    // With a slow server, the climber is on the course before the skins are known.
    if (const Ref<Skin> worn = UsedSkinOf(MainCategory())) SkinManager::Instance()->OnSkinSelectedInvoker(worn);
    StartRoutine(DelayedInitialization());
}

// A category in which no skin is used gets no entry, and UsedSkinOf then returns null for it.
void Shop::InitSelectedSkins() {
    currentlyUsedSkins.clear();
    for (const Ref<CategoryData>& category : Categories()) {
        EnsureId(category->id);
        for (const auto& page : category->PagesOfType<SubCategoryData>()) EnsureId(page->id);
        if (const Ref<Skin> used = category->FirstSkin(&Skin::isUsed)) currentlyUsedSkins[category] = used;
    }
}

Routine Shop::DelayedInitialization() {
    co_await WaitSeconds(1);
    UpdateShop();
    SkinManager::Instance()->OnSkinPurchasedSuccessfully.Subscribe(this, &Shop::OnPurchaseSuccessful);
    SkinManager::Instance()->OnSkinSelected.Subscribe(this, &Shop::OnSkinSelected);
    CurrencyManager::Instance()->OnCurrencyChanged.Subscribe(this, &Shop::OnCurrencyChanged);
    ShopPurchaseHelper::Instance()->OnSkinAcquired.Subscribe(this, &Shop::OnSkinAcquiredInvoker);
    // The flag is set before the event goes out, because a listener such as UpdateContent asks
    // IsInitialized and would otherwise only subscribe again. A repeated run stops here, so the
    // shop isn't hidden a second time.
    if (std::exchange(isInitialized, true)) co_return;

    onInitializeSuccess.Raise();
    Hide();
    UpdateSkinPreview(currentlyUsedSkins.empty() ? nullptr : currentlyUsedSkins.begin()->second);
}

Ref<Skin> Shop::UsedSkinOf(Ref<CategoryData> category) const {
    const auto found = currentlyUsedSkins.find(category);
    return found == currentlyUsedSkins.end() ? nullptr : found->second;
}

// Null opens the main category.
void Shop::ShowCategory(Ref<CategoryData> category) {
    if (shopView) shopView->ShowCategory(category ? category : MainCategory());
}

void Shop::Hide() {
    if (shopView) shopView->Hide();
}

void Shop::UpdateShop() {
    if (shopView) shopView->UpdateShopView(shopData);
}

void Shop::UpdatePayment() {
    if (shopView) shopView->UpdatePayment();
}

void Shop::UpdateSkinPreview(Ref<Skin> skin) {
    if (shopView) shopView->UpdateSkinPreview(skin);
}

void Shop::OnPurchaseSuccessful() {
    UpdateShop();
    UpdatePayment();
}

void Shop::OnSkinSelected(Ref<Skin> skin) {
    // The other skins must be marked unused before the view is redrawn from them.
    UpdateSelectedSkins(skin);
    UpdateShop();
    UpdateSkinPreview(skin);
}

void Shop::OnSkinAcquiredInvoker(RoutineHandle& acknowledgement) {
    // Emptied first, so that the listeners don't begin with a handle left over from elsewhere.
    acknowledgement = {};
    OnSkinAcquired.Raise(acknowledgement);
}

// Keeps one used skin to a category. Categories that don't list the skin keep their own, and a
// skin listed in several is recorded in each.
void Shop::UpdateSelectedSkins(Ref<Skin> skin) {
    for (const Ref<CategoryData>& category : Categories()) {
        const std::vector<Ref<Skin>> skins = category->Skins();
        if (std::ranges::count(skins, skin) == 0) continue;
        currentlyUsedSkins[category] = skin;
        // The tiles' toggle group sees to this only while the screen is open.
        for (const Ref<Skin>& other : skins) {
            if (other != skin) other->SetIsUsed(false);
        }
    }
}

// Takes no payment itself: the listeners get the page on view together with its payment. With no
// page on view nothing is raised.
void Shop::RequestPurchase() {
    if (const Ref<SubCategoryData> page = GetCurrentSubCategoryData()) OnPurchaseRequested.Raise(page, page->payment);
}

Ref<SubCategoryData> Shop::GetCurrentSubCategoryData() const {
    const Ref<CategoryData> category = CurrentCategory();
    // A category is only returned when shopView exists, so the view can be used here without
    // another check.
    return category ? EntryAt(category->subCategories, shopView->GetCurrentSubCategoryIndex()) : nullptr;
}

// Finds the first page that is paid in currency and still has something to sell. If page 0 is paid
// by video, page 1 is sold out and page 2 has one skin left, the result is 2; with none it is -1.
// Empty slots are skipped but still counted, so the index fits subCategories.
int Shop::GetNextSubCategoryIndexWithCurrencyPurchasableElements() const {
    const Ref<CategoryData> category = CurrentCategory();
    for (int index = 0; category && index < std::ssize(category->subCategories); ++index) {
        const Ref<SubCategoryData> page = category->subCategories[index];
        if (!page || !IsPaidBy(*page, typeid(PaymentCurrency))) continue;
        const auto skins = page.As<SubCategorySkinData>();
        const auto bundles = page.As<SubCategoryBundleData>();
        if ((skins && !skins->Uncollected().empty()) || (bundles && !bundles->Purchasable().empty())) return index;
    }
    return -1;
}

void Shop::UnBuyEverySkins(bool areYouSure) {
    if (areYouSure && shopData) {
        shopData->DoOnAllItems([this](Ref<Item> item) { UnBuyItem(item); });
        // The climber can't go on wearing what was taken away.
        for (const Ref<CategoryData>& category : Categories()) {
            // Looked up after the whole sweep, when the skins unlocked at the start are the ones
            // UnBuyItem has passed over. A category that owns nothing is left as it is.
            const Ref<Skin> owned = category->FirstSkin(&Skin::isCollected);
            if (owned && !category->FirstSkin(&Skin::isUsed)) owned->SetIsUsed(true);
        }
    }
    UpdateShop();
    UpdatePayment();
}

// Passes over items that aren't skins, skins not collected and skins unlocked at the start, so the
// player keeps those last ones.
void Shop::UnBuyItem(Ref<Item> item) const {
    const Ref<Skin> skin = item.As<Skin>();
    if (!skin || !skin->isCollected || skin->unlockAtStart) return;
    SkinManager::Instance()->LoseSkin(skin);

    const Ref<SubCategorySkinData> page = GetSubCategoryDataSkin(skin);
    const Ref<PaymentCurrency> price = page ? page->payment.As<PaymentCurrency>() : nullptr;
    // Each skin lost takes one purchase off its page's count, which stops at 0: three skins lost
    // from a count of two leave 0, not -1.
    if (price && price->NumberOfPurchaseDone() > 0) price->SetNumberOfPurchaseDone(price->NumberOfPurchaseDone() - 1);
}

// A page that no category of this shop lists gives null even if it has skins left. UpdateContent
// relies on this, as it loads pages from a folder and not from the shop.
Ref<Skin> Shop::GetSkin(Ref<SubCategorySkinData> page) const {
    const auto listsPage = [&](const Ref<CategoryData>& tab) { return std::ranges::count(tab->SkinPages(), page) > 0; };
    if (std::ranges::none_of(Categories(), listsPage)) return nullptr;
    return ExtensionMethodsList::GetRandomValue(page->Uncollected());
}

Ref<Skin> Shop::GetRandomSkin() const {
    const Ref<CategoryData> category = MainCategory();
    if (!category) return nullptr;
    std::vector<Ref<Skin>> candidates = category->Skins();
    // Null takes part in the draw, so four skins make five entries and callers must expect null
    // even from a full category.
    candidates.insert(candidates.begin(), nullptr);
    return ExtensionMethodsList::GetRandomValue(candidates);
}

Ref<Skin> Shop::GetRandomSkinToUnlockForEvent(PaymentType paymentType) const {
    return ExtensionMethodsList::GetRandomValue(SkinsToUnlock(paymentType));
}

// Gathers the uncollected skins of the main category alone. An empty paymentType lets every skin
// page through; otherwise the page's payment has to be of exactly that type.
std::vector<Ref<Skin>> Shop::SkinsToUnlock(PaymentType paymentType) const {
    std::vector<Ref<Skin>> skins;
    for (const auto& page : GetSubCategoriesOfType<SubCategorySkinData>(MainCategory())) {
        if (!paymentType || IsPaidBy(*page, *paymentType)) {
            std::ranges::copy(page->Uncollected(), std::back_inserter(skins));
        }
    }
    return skins;
}

int Shop::ChestRoomSkinsUnlocked(int& available) const {
    int unlocked = available = 0;
    for (const Ref<CategoryData>& category : Categories()) {
        for (const Ref<SubCategorySkinData>& page : category->SkinPages()) {
            if (!page->payment.As<PaymentChestRoom>()) continue;
            available = static_cast<int>(page->skins.size());
            for (const Ref<Skin>& skin : page->skins) unlocked += skin && skin->isCollected;
            break;
        }
    }
    return unlocked;
}

// If several categories list the skin, the first one wins.
Ref<CategoryData> Shop::GetCategoryDataBySkin(Ref<Skin> skin) const {
    for (const Ref<CategoryData>& category : Categories()) {
        if (std::ranges::count(category->Skins(), skin) > 0) return category;
    }
    return nullptr;
}

Ref<SubCategorySkinData> Shop::GetSubCategoryDataSkin(Ref<Skin> skin) const {
    for (const auto& page : GetSubCategoriesOfType<SubCategorySkinData>(GetCategoryDataBySkin(skin))) {
        if (page->Lists(skin)) return page;
    }
    return nullptr;
}

// Returns a copy without the empty slots, so positions in it may differ from those in shopData.
// Code that holds an index from the view has to use shopData->categories, as CurrentCategory does.
std::vector<Ref<CategoryData>> Shop::Categories() const {
    if (!shopData) return {};
    std::vector<Ref<CategoryData>> present = shopData->categories;
    std::erase(present, Ref<CategoryData>());
    return present;
}

// This is slot 0 as it stands: if that slot is empty the result is null, not the next category.
Ref<CategoryData> Shop::MainCategory() const { return shopData ? EntryAt(shopData->categories, 0) : nullptr; }

Ref<CategoryData> Shop::CurrentCategory() const {
    return shopData && shopView ? EntryAt(shopData->categories, shopView->GetCurrentCategoryIndex()) : nullptr;
}

void Shop::SetSkinTestable(bool enable) {
    // A repeated call changes nothing, so the skin on loan isn't drawn anew while one is set. If
    // there was no skin to lend, freeSkin stays empty and the next enabling call tries again.
    if (enable == static_cast<bool>(freeSkin)) return;
    freeSkin = enable ? GetRandomSkinToUnlockForEvent() : nullptr;
    if (!enable) TakeBackLentSkin();
    UpdateShop();
}

// A lent skin is one that is used but not collected. It is swapped for the first collected skin of
// the main category; if the player owns none there, the lent one stays on so that the climber
// still wears something.
void Shop::TakeBackLentSkin() {
    const Ref<CategoryData> category = MainCategory();
    if (!category) return;
    const Ref<Skin> worn = category->FirstSkin(&Skin::isUsed), owned = category->FirstSkin(&Skin::isCollected);
    if (!worn || worn->isCollected || !owned) return;
    worn->SetIsUsed(false);
    owned->SetIsUsed(true);
}

void Shop::OnTemporaryEventTriggered(TemporaryEventType type, bool) {
    // Any event other than FREE_SKIN ends the loan.
    SetSkinTestable(type == TemporaryEventType::FREE_SKIN);
}

void Shop::OnLevelEnded(int, bool, int) {
    if (const Ref<Skin> worn = UsedSkinOf(MainCategory())) {
        MorvekDremble::TrackCustomEvent("Skin_Used", {{"name", worn->itemName}});
    }
}

void RewardSubcategories::UpdateContent() {
    const Ref<Shop> shop = Shop::Instance();
    if (!shop) return;
    // Dropped before it may be added again below, so repeated calls before the shop is ready leave
    // one subscription, not several.
    shop->onInitializeSuccess.Unsubscribe(this, &RewardSubcategories::UpdateContent);
    if (!shop->IsInitialized()) {
        shop->onInitializeSuccess.Subscribe(this, &RewardSubcategories::UpdateContent);
        return;
    }

    const Ref<ItemManager> items = ItemManager::Instance();
    const Ref<Skin> offered = contents.empty() ? nullptr : items->GetItem(contents.front().id).As<Skin>();
    // An offer stands until its skin is collected, so calling this again doesn't swap it for
    // another random one. When the contents begin with something other than a skin, offered is
    // null and the search runs again.
    if (offered && !offered->isCollected) return Watch(*offered);

    contents.clear();
    for (const auto& page : Assets::LoadAll<SubCategorySkinData>(PagesFolder)) {
        // The first listed page with a skin to give decides the offer; later pages are looked at
        // only when the earlier ones give none.
        const Ref<Skin> skin = std::ranges::count(subCategoriesSkin, page->id) > 0 ? shop->GetSkin(page) : nullptr;
        if (!skin) continue;
        Watch(*skin);
        image = skin->icon;
        color = skin->color;
        packName = skin->itemName;
        contents = {{skin->id, 1}};
        return;
    }
    // Reached when no listed page has a skin left to give.
    if (const Ref<Pack> fallback = items->GetPack(fallbackRewardId)) {
        image = fallback->image;
        color = fallback->color;
        packName = fallback->packName;
        contents = fallback->contents;
    }
}

void RewardSubcategories::Watch(Skin& skin) {
    // Clearing this object's earlier subscriptions keeps a skin that is watched twice from calling
    // OnSkinCollected twice.
    skin.onSkinPurchasedSuccessfully.UnsubscribeAll(this);
    skin.onSkinPurchasedSuccessfully.Subscribe(this, &RewardSubcategories::OnSkinCollected);
}

void RewardSubcategories::OnSkinCollected(Ref<Skin> skin) {
    skin->onSkinPurchasedSuccessfully.UnsubscribeAll(this);
    // Counts on isCollected being set before the event is raised; otherwise UpdateContent would
    // find the same skin still on offer and keep it.
    UpdateContent();
}

}  // namespace MorvekPackages::Tool::Shop

namespace MorvekPackages::Tech::Items {

void PaymentRV::Purchase() { MorvekDremble::ShowRewardedVideo(&PaymentRV::OnRVDone); }

void PaymentRV::OnRVDone(bool complete) {
    // The page is looked up when the video ends, so the request is for the page on view then. A
    // video that isn't completed requests nothing.
    if (complete) Tool::Shop::Shop::Instance()->RequestPurchase();
}

}  // namespace MorvekPackages::Tech::Items
