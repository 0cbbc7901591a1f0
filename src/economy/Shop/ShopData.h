#pragma once

#include <functional>
#include <vector>

#include "economy/items/Pack.h"
#include "economy/items/Payments.h"
#include "economy/items/Skin.h"

namespace Ui {
class ScrollView;
}

namespace MorvekPackages::Tech {

/// The colours of a tab of the shop. They start clear.
struct CategoryColorsData : Asset {
    Color backgroundColor, slotBackgroundColor, bannerBackgroundColor, categoryBackgroundColor, topBarColor;
};

}  // namespace MorvekPackages::Tech

namespace MorvekPackages::Tool::Shop {

using Tech::Items::Currency;
using Tech::Items::Item;
using Tech::Items::Payment;
using Tech::Items::Skin;

class CategoryVisual;
class SkinVisual;
class SubCategoryVisual;

using ItemAction = std::function<void(Ref<Item>)>;

// What the remote settings say of the shop. An empty list of ids keeps the asset's own list.

struct ShopServer : RemoteRecord {
    int id = NoId;
    std::string placeholderSpriteItem, placeholderSpriteColor, itemBackgroundColor;
    int line = 2, column = 3;
    int RVBonusCurrencyId = NoId;
    double RVBonusValue = 150;
    std::vector<int> categoryIds;

    void ListFields(Fields& fields) override;
};

struct CategoryServer : RemoteRecord {
    int id = NoId;
    std::string title, color;
    std::vector<int> subCategoryIds;

    void ListFields(Fields& fields) override;
};

struct SubCategoryServer : RemoteRecord {
    int id = NoId;
    std::string title, paymentId;

    void ListFields(Fields& fields) override;
};

struct SubCategorySkinServer : SubCategoryServer {
    std::vector<int> skinIds;

    void ListFields(Fields& fields) override;
};

struct SubCategoryBundleServer : SubCategoryServer {
    std::vector<int> bundleIds;

    void ListFields(Fields& fields) override;
};

/// A pack that is for sale, a limited number of times.
class Bundle : public Tech::Items::Pack {
public:
    Ref<Payment> payment;
    int currentAmount = 0;  ///< times bought
    int maxAmount = 1;

    int AmountAvailable() const { return maxAmount - currentAmount; }

    void Reset() override;
    using Pack::Initialize;
    void Initialize(const BundleServer& record);
    bool OnCollect() override;
    void LoadFrom(const Tech::Items::SavedPack& record) override;

    /// Each entry whose item exists, with its amount.
    void DoOnContents(const std::function<void(Ref<Item>, int amount)>& action) const;
};

/// A page of the shop. Its payment buys one of its elements, drawn at random.
class SubCategoryData : public Asset {
public:
    int id = 0;
    std::string title;
    Ref<Payment> payment;
    int line = 0, column = 0;  ///< 0 takes the shop's
    Ref<SubCategoryVisual> visualTemplate;

    virtual void Reset();
    virtual void DoOnAllItems(const ItemAction& action) const = 0;
    /// A record for the other kind of page changes nothing.
    virtual void Initialize(const SubCategoryServer& record);

    /// Restores how often its payment has been paid.
    void LoadPayment() const;
    Ref<SubCategoryVisual> AddSubCategory(Ref<Object> parent, Color backgroundColor);
};

/// A page of skins.
class SubCategorySkinData : public SubCategoryData {
public:
    std::vector<Ref<Skin>> skins;

    void Reset() override;
    void DoOnAllItems(const ItemAction& action) const override;
    void Initialize(const SubCategoryServer& record) override;

    bool Lists(Ref<Skin> skin) const;
    std::vector<Ref<Skin>> Uncollected() const;
    /// Uncollected and enabled.
    std::vector<Ref<Skin>> Purchasable() const;
    /// The first that has the flag, or none: `First(&Skin::isUsed)`.
    Ref<Skin> First(bool Skin::*flag) const;
};

/// A page of bundles.
class SubCategoryBundleData : public SubCategoryData {
public:
    std::vector<Ref<Bundle>> bundles;

    void Reset() override;
    /// The items inside the bundles.
    void DoOnAllItems(const ItemAction& action) const override;
    /// The record's bundles come after the page's own.
    void Initialize(const SubCategoryServer& record) override;

    std::vector<Ref<Bundle>> Purchasable() const;
};

/// A tab of the shop.
class CategoryData : public Asset {
public:
    int id = 0;
    std::string title;
    Ref<Tech::CategoryColorsData> colorsData;
    Color backgroundColor = Color::White;
    Ref<CategoryVisual> categoryTemplate;
    std::vector<Ref<SubCategoryData>> subCategories;

    void Reset();
    virtual void Initialize(const CategoryServer& record);
    void DoOnAllItems(const ItemAction& action) const;
    Ref<CategoryVisual> AddShopCategory(Ref<Ui::ScrollView> scrollView, Ref<Object> dotsParent);

    template <class Page>
    std::vector<Ref<Page>> PagesOfType() const {
        std::vector<Ref<Page>> pages;
        for (const Ref<SubCategoryData>& page : subCategories) {
            if (const Ref<Page> match = page.As<Page>()) pages.push_back(match);
        }
        return pages;
    }
    std::vector<Ref<SubCategorySkinData>> SkinPages() const { return PagesOfType<SubCategorySkinData>(); }
    /// Of all its skin pages, in order.
    std::vector<Ref<Skin>> Skins() const;
    Ref<Skin> FirstSkin(bool Skin::*flag) const;
};

/// Everything that a shop sells, and how it is laid out.
class ShopData : public Asset {
public:
    int id = 0;
    Ref<SkinVisual> skinVisualTemplate;
    Ref<Object> bundleVisualTemplate;
    Ref<Sprite> placeholderSpriteItem;
    Color placeholderSpriteColor = Color::Grey;
    Color itemBackgroundColor = Color::White;
    int line = 2, column = 3;
    Ref<Currency> RVBonusCurrency;
    double RVBonusValue = 150;
    double ABTestRVBonusValue = 0;              ///< used instead under `SHOP_PRICES`
    std::vector<Ref<CategoryData>> categories;  ///< the main one first

    void Reset();
    void Initialize(const ShopServer& record);
    void DoOnAllItems(const ItemAction& action) const;
};

/// The first asset of the data folder with that id.
template <class T, class Id>
Ref<T> FindData(const Id& id) {
    for (const Ref<T>& asset : Assets::LoadAll<T>(Tech::Items::DataFolder)) {
        if (asset->id == id) return asset;
    }
    return nullptr;
}

}  // namespace MorvekPackages::Tool::Shop
