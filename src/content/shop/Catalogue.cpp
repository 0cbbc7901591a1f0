/*
 * Builds the shop's assets from `shop.json`: pages of skins, each tied to one of four payments,
 * under a single tab that hangs under the shop. The constructor reads the pages in order, so the
 * tab's pages and the short labels share one index. The payments are made once and shared by the
 * pages, and a table entry that breaks a rule is rejected where it stands.
 */
#include "content/shop/Catalogue.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/shop/Economy.h"
#include "content/shop/ShopTemplates.h"
#include "content/shop/Wardrobe.h"
#include "content/ui/Theme.h"
#include "economy/Shop/Shop.h"
#include "engine/storage/Table.h"

using namespace MorvekPackages::Tech::Items;
using namespace MorvekPackages::Tool::Shop;

namespace {

constexpr int ShopId = 1, SkinsTabId = 10;
/// More tiles would run off the page.
constexpr std::size_t MostSkinsOnPage = 6;

/// Its id is the key of a saved record, and so never changes.
template <class Kind>
Ref<Kind> NewPayment(const std::string& id) {
    const Ref<Kind> payment = Assets::Create<Kind>("Data/payment/" + id);
    payment->id = id;
    return payment;
}

/// The coin pages share one rising price, so that the home screen's badge is right for both.
Ref<Payment> ReadPrice(const Table& entry, Ref<Currency> coins) {
    const Ref<PaymentCurrency> price = NewPayment<PaymentCurrency>("SkinsForCoins");
    price->currency = coins;
    price->cost = entry.Get<double>("first");
    price->costMultiplier = entry.Float("secondOverFirst");
    price->Prices = entry.List<int>("listed");
    if (price->cost <= 0) entry["first"].Reject("a price above 0");
    if (price->Prices.empty()) entry["listed"].Reject("at least one price");
    return price;
}

Ref<SubCategorySkinData> ReadPage(const Table& entry, const ShopTemplates& templates) {
    const auto page = Assets::Create<SubCategorySkinData>(
        fmt::format("{}/{}", RewardSubcategories::PagesFolder, entry.Text("label")));
    page->id = entry.Int("id");
    page->title = entry.Text("title");
    for (const Table& id : entry["skins"].Items()) {
        const Ref<Skin> skin = FindData<Skin>(id.As<int>());
        // An id that no skin has, or that this page already lists, is refused. The check must come
        // before the push, or each skin would find itself.
        if (!skin || page->Lists(skin)) id.Reject("the id of a skin, listed once");
        page->skins.push_back(skin);
    }
    if (page->skins.size() > MostSkinsOnPage) entry["skins"].Reject(fmt::format("at most {} skins", MostSkinsOnPage));
    // An empty list is allowed: the page then gets the teaser's look.
    page->visualTemplate = page->skins.empty() ? templates.teaserPage : templates.page;
    return page;
}

}  // namespace

Catalogue::Catalogue(const Kit& kit) {
    // The result is dropped: the call is here so that the skins exist before `ReadPage` looks for
    // them by id.
    kit.Get<Wardrobe>();
    const ShopTemplates& templates = kit.Get<ShopTemplates>();
    const Table table = DataFiles::Load("shop.json");

    skins = NewAsset("Data/category/SKINS");
    skins->id = SkinsTabId;
    skins->title = "Skins";
    skins->categoryTemplate = templates.tab;
    skins->colorsData = NewAsset("Data/category/Colours");
    skins->colorsData->slotBackgroundColor = Color::Hex(0xcfeeff);
    skins->colorsData->topBarColor = Theme::Blue;

    // The order must match the names given to `OneOf` below: "video" is the second name there, so
    // it picks the second payment here.
    const std::array<Ref<Payment>, 4> payments{
        ReadPrice(table["price"], kit.Get<Economy>().coins), NewPayment<PaymentRV>("SkinsForVideos"),
        NewPayment<PaymentChestRoom>("SkinsInChests"), NewPayment<PaymentComingSoon>("SkinsToCome")};
    for (const Table& entry : table["pages"].Items()) {
        const Ref<SkinPage> page = ReadPage(entry, templates);
        page->payment = payments[entry["payment"].OneOf({"coins", "video", "chests", "soon"})];
        // Coin pages gather in a list, while a later video or chest page replaces an earlier one.
        // With no such page, the field stays unset.
        if (page->payment.As<PaymentCurrency>()) coinPages.push_back(page);
        if (page->payment.As<PaymentRV>()) videoPage = page;
        if (page->payment.As<PaymentChestRoom>()) chestPage = page;
        skins->subCategories.emplace_back(page);
        labels.push_back(entry.Text("label"));
    }

    shop = NewAsset("Data/Shop");
    shop->id = ShopId;
    shop->skinVisualTemplate = templates.tile;
    shop->RVBonusCurrency = kit.Get<Economy>().coins;
    shop->RVBonusValue = table.Get<double>("videoBonus");
    shop->ABTestRVBonusValue = table.Get<double>("videoBonusUnderListedPrices");
    shop->categories = {skins};
}
