#pragma once

#include <map>
#include <typeinfo>

#include "economy/Shop/ShopData.h"
#include "framework/components/SingletonMB.h"

enum class TemporaryEventType;

namespace MorvekPackages::Tool::Shop {

class ShopView;

using ItemPaymentEvent = Event<Ref<SubCategoryData>, Ref<Payment>>;
/// Asks for a won skin to be celebrated. Each listener leaves the routine to wait for, or none; the last one counts.
using RewardAnimationEvent = Event<RoutineHandle&>;

/// Runs the shop, knows which skin is worn, and answers the other features' questions about skins.
/// The first tab is the main one: random skins, skins to unlock and the free skin come from it alone.
class Shop : public Tech::SingletonMB<Shop> {
public:
    /// `&typeid(PaymentChestRoom)` for exactly that kind of payment, or null for any.
    using PaymentType = const std::type_info*;

    Ref<ShopData> shopData;
    /// Filled once the items are loaded, a second before the shop is ready.
    std::map<Ref<CategoryData>, Ref<Skin>> currentlyUsedSkins;
    Event<> onInitializeSuccess;
    ItemPaymentEvent OnPurchaseRequested;
    RewardAnimationEvent OnSkinAcquired;

    bool IsInitialized() const { return isInitialized; }
    /// None for a tab that has no skin in use.
    Ref<Skin> UsedSkinOf(Ref<CategoryData> category) const;

    // The screen
    void Show() { ShowCategory(nullptr); }
    /// The first tab when given none.
    void ShowCategory(Ref<CategoryData> category);
    void Hide();
    void UpdateShop();
    void UpdatePayment();
    void UpdateSkinPreview(Ref<Skin> skin);

    // Buying
    /// Buys on the page that is showing.
    void RequestPurchase();
    /// None while no page is showing.
    Ref<SubCategoryData> GetCurrentSubCategoryData() const;
    /// -1 when there is none.
    int GetNextSubCategoryIndexWithCurrencyPurchasableElements() const;
    void UnBuyEverySkins(bool areYouSure);

    // Queries
    /// A random uncollected skin of a page of this shop.
    Ref<Skin> GetSkin(Ref<SubCategorySkinData> page) const;
    /// Any skin, owned or not. None is as likely as each of them.
    Ref<Skin> GetRandomSkin() const;
    Ref<Skin> GetRandomSkinToUnlockForEvent(PaymentType paymentType = nullptr) const;
    bool HasSkinToUnlock(PaymentType paymentType = nullptr) const { return !SkinsToUnlock(paymentType).empty(); }
    /// How many of the chest room's skins are collected, out of `available`.
    int ChestRoomSkinsUnlocked(int& available) const;
    Ref<CategoryData> GetCategoryDataBySkin(Ref<Skin> skin) const;
    Ref<SubCategorySkinData> GetSubCategoryDataSkin(Ref<Skin> skin) const;
    template <class Page>
    std::vector<Ref<Page>> GetSubCategoriesOfType(Ref<CategoryData> category) const {
        return std::ranges::count(Categories(), category) > 0 ? category->PagesOfType<Page>()
                                                              : std::vector<Ref<Page>>();
    }
    /// The tabs that are present.
    std::vector<Ref<CategoryData>> Categories() const;

    // The skin that is lent during a timed event
    Ref<Skin> FreeSkin() const { return freeSkin; }
    void SetSkinTestable(bool enable);

    // Listeners
    void OnTemporaryEventTriggered(TemporaryEventType type, bool firstShow);
    void OnLevelEnded(int level, bool win, int score);

private:
    void OnStart() override;
    void Initialize();
    void InitSelectedSkins();
    /// A lent skin is saved as worn, and would be kept for good.
    void TakeBackLentSkin();
    Routine DelayedInitialization();

    void OnPurchaseSuccessful();
    void OnSkinSelected(Ref<Skin> skin);
    void OnCurrencyChanged() { UpdatePayment(); }
    void OnSkinAcquiredInvoker(RoutineHandle& acknowledgement);
    void UpdateSelectedSkins(Ref<Skin> skin);
    void UnBuyItem(Ref<Item> item) const;

    Ref<CategoryData> MainCategory() const;
    Ref<CategoryData> CurrentCategory() const;
    std::vector<Ref<Skin>> SkinsToUnlock(PaymentType paymentType) const;

    Ref<ShopView> shopView;
    Ref<Skin> freeSkin;
    bool isInitialized = false;
};

/// A reward that holds a skin still to be had from some pages of the shop, and another pack's contents once there is
/// none.
class RewardSubcategories : public Tech::Items::Reward {
public:
    static constexpr const char* PagesFolder = "Data/subcategory";

    std::vector<int> subCategoriesSkin;  ///< ids of pages
    int fallbackRewardId = NoId;

    void OnInitialized() override { UpdateContent(); }
    void UpdateContent();

private:
    void OnSkinCollected(Ref<Skin> skin);
    void Watch(Skin& skin);
};

}  // namespace MorvekPackages::Tool::Shop
