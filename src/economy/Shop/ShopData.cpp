/*
 * Fills the shop's tabs, pages and bundles from remote records, and works out what is left to buy.
 * ListFields ties a record's field names to its members; Initialize then copies the record over
 * the asset and looks up other assets by id. Walks over the items go from shop to tab to page, and
 * skip the null entries that the lists may hold. Bundles also carry out their own purchase and
 * keep count of it.
 */
#include "economy/Shop/ShopData.h"

#include "economy/items/CurrencyManager.h"
#include "economy/items/ItemManager.h"
#include "economy/items/SkinManager.h"
#include "engine/storage/Guid.h"
#include "framework/save/BinaryPrefs.h"

namespace MorvekPackages::Tool::Shop {

using namespace Tech::Items;

namespace {

// Initialising this constant performs the registrations. They are chained, so one that returns
// false keeps those after it from running.
const bool registered =
    RemoteRecord::Register<ShopServer>("MorvekPackages.Tool.Shop.ShopServer") &&
    RemoteRecord::Register<CategoryServer>("MorvekPackages.Tool.Shop.CategoryServer") &&
    RemoteRecord::Register<SubCategoryServer>("MorvekPackages.Tool.Shop.SubCategoryServer") &&
    RemoteRecord::Register<SubCategorySkinServer>("MorvekPackages.Tool.Shop.SubCategorySkinServer") &&
    RemoteRecord::Register<SubCategoryBundleServer>("MorvekPackages.Tool.Shop.SubCategoryBundleServer");

/// Replaces a list by what the ids name, each once. Unknown ids are left out, and no ids leave the list as it is.
template <class T, class Find>
void TakeListed(std::vector<Ref<T>>& list, const std::vector<int>& ids, Find find) {
    // With ids 7, 9, 7 and 9 unknown, the list ends up holding only 7. If ids are given but none
    // is known, it ends up empty, as it has been cleared by then.
    if (!ids.empty()) list.clear();
    for (const int id : ids) {
        const Ref<T> found = find(id);
        if (found && std::ranges::count(list, found) == 0) list.push_back(found);
    }
}

template <class T, class Id>
void TakeIfFound(Ref<T>& field, const Id& id) {
    // An id that finds nothing keeps the asset's present value.
    if (const Ref<T> found = FindData<T>(id)) field = found;
}

template <class T, class Condition>
std::vector<Ref<T>> Present(std::vector<Ref<T>> list, Condition condition) {
    // The null test comes first because the condition dereferences the entry. The list is a copy,
    // so filtering it leaves the page's own list whole.
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || !condition(*entry); });
    return list;
}

}  // namespace

void ShopServer::ListFields(Fields& fields) {
    // The addresses point into this record, so the list of fields is good only while the record
    // stays where it is.
    fields.insert(fields.end(), {{"id", &id},
                                 {"placeholderSpriteItem", &placeholderSpriteItem},
                                 {"placeholderSpriteColor", &placeholderSpriteColor},
                                 {"itemBackgroundColor", &itemBackgroundColor},
                                 {"line", &line},
                                 {"column", &column},
                                 {"RVBonusCurrencyId", &RVBonusCurrencyId},
                                 {"RVBonusValue", &RVBonusValue},
                                 {"categoryIds", &categoryIds}});
}

void CategoryServer::ListFields(Fields& fields) {
    fields.insert(fields.end(),
                  {{"id", &id}, {"title", &title}, {"color", &color}, {"subCategoryIds", &subCategoryIds}});
}

void SubCategoryServer::ListFields(Fields& fields) {
    fields.insert(fields.end(), {{"id", &id}, {"title", &title}, {"paymentId", &paymentId}});
}

void SubCategorySkinServer::ListFields(Fields& fields) {
    // The shared fields have to be listed as well, or the id, title and payment of a skin page
    // would not be bound.
    SubCategoryServer::ListFields(fields);
    fields.push_back({"skinIds", &skinIds});
}

void SubCategoryBundleServer::ListFields(Fields& fields) {
    SubCategoryServer::ListFields(fields);
    fields.push_back({"bundleIds", &bundleIds});
}

void Bundle::Reset() {
    Pack::Reset();
    payment = nullptr;
    currentAmount = 0;
    maxAmount = 1;
}

void Bundle::Initialize(const BundleServer& record) {
    Pack::Initialize(record);
    // The count of past purchases is kept. If 3 were bought and the record now allows 1,
    // AmountAvailable gives -2, which is why callers test for more than zero rather than for a
    // difference.
    maxAmount = record.maxAmount;
    TakeIfFound(payment, record.paymentId);
}

bool Bundle::OnCollect() {
    // Everything is checked before anything is paid or handed out, so a refused purchase changes
    // nothing.
    if (!payment || !payment->IsAvailable() || AmountAvailable() <= 0) {
        Log::Warning("Couldn't buy the pack {}", name);
        return false;
    }
    // Only a currency price is charged here; other kinds of payment have just passed IsAvailable.
    if (const auto price = payment.As<PaymentCurrency>()) price->Purchase();
    DoOnContents([](Ref<Item> item, int amount) { item->Collect(amount); });
    // Counts the purchase once, however many items the bundle holds.
    ++currentAmount;
    return true;
}

void Bundle::LoadFrom(const SavedPack& record) {
    // A saved pack of another kind leaves the count as it is.
    if (const auto* saved = dynamic_cast<const SavedBundle*>(&record)) currentAmount = saved->currentAmount;
}

void Bundle::DoOnContents(const std::function<void(Ref<Item>, int)>& action) const {
    for (const PackContent& content : contents) {
        if (const Ref<Item> item = ItemManager::Instance()->GetItem(content.id)) action(item, content.amount);
    }
}

void SubCategoryData::Reset() {
    id = Guid::New().Hash();
    title = name;
    visualTemplate = nullptr;
    line = column = 0;
}

void SubCategoryData::Initialize(const SubCategoryServer& record) {
    id = record.id;
    title = record.title;
    TakeIfFound(payment, record.paymentId);
}

void SubCategoryData::LoadPayment() const {
    if (!payment) return;
    // The record is stored under the payment's id, not the page's, so pages that share a payment
    // also share what is restored.
    if (const auto saved = Tech::BinaryPrefs::GetClass<SavedPayment>(payment->id)) payment->LoadFrom(*saved);
}

void SubCategorySkinData::Reset() {
    SubCategoryData::Reset();
    skins.clear();
}

void SubCategorySkinData::DoOnAllItems(const ItemAction& action) const {
    for (const Ref<Skin>& skin : skins) {
        if (skin) action(skin);
    }
}

void SubCategorySkinData::Initialize(const SubCategoryServer& record) {
    // The kind of record is checked before the base class runs; otherwise a record for another
    // kind of page would still change the id, title and payment.
    const auto* own = dynamic_cast<const SubCategorySkinServer*>(&record);
    if (!own) return;
    SubCategoryData::Initialize(record);
    TakeListed(skins, own->skinIds, [](int skinId) { return SkinManager::Instance()->GetSkin(skinId); });
}

// Null is refused up front, because it would match an empty entry in the list.
bool SubCategorySkinData::Lists(Ref<Skin> skin) const { return skin && std::ranges::count(skins, skin) > 0; }

std::vector<Ref<Skin>> SubCategorySkinData::Uncollected() const {
    return Present(skins, [](const Skin& skin) { return !skin.isCollected; });
}

std::vector<Ref<Skin>> SubCategorySkinData::Purchasable() const {
    // Stricter than Uncollected: a disabled skin that nobody has collected counts there but not
    // here.
    return Present(skins, [](const Skin& skin) { return skin.enabled && !skin.isCollected; });
}

Ref<Skin> SubCategorySkinData::First(bool Skin::*flag) const {
    // The member pointer chooses which flag is read, and the order of the list decides between
    // several matches.
    const auto found = std::ranges::find_if(skins, [&](const Ref<Skin>& skin) { return skin && (*skin).*flag; });
    return found == skins.end() ? nullptr : *found;
}

void SubCategoryBundleData::Reset() {
    SubCategoryData::Reset();
    bundles.clear();
}

void SubCategoryBundleData::DoOnAllItems(const ItemAction& action) const {
    for (const Ref<Bundle>& bundle : bundles) {
        // The amount is dropped: an item that a bundle holds 5 times gets the action once, while
        // an item found in two bundles gets it twice.
        if (bundle) bundle->DoOnContents([&](Ref<Item> item, int) { action(item); });
    }
}

void SubCategoryBundleData::Initialize(const SubCategoryServer& record) {
    const auto* own = dynamic_cast<const SubCategoryBundleServer*>(&record);
    if (!own) return;
    SubCategoryData::Initialize(record);
    for (const int bundleId : own->bundleIds) {
        // An id that names a pack which isn't a Bundle is left out.
        if (const auto bundle = ItemManager::Instance()->GetPack(bundleId).As<Bundle>()) bundles.push_back(bundle);
    }
}

std::vector<Ref<Bundle>> SubCategoryBundleData::Purchasable() const {
    return Present(bundles, [](const Bundle& bundle) { return bundle.AmountAvailable() > 0; });
}

void CategoryData::Reset() {
    id = Guid::New().Hash();
    title = name;
    backgroundColor = Color::White;
    subCategories.clear();
}

void CategoryData::Initialize(const CategoryServer& record) {
    id = record.id;
    title = record.title;
    backgroundColor = RemoteColor(record.color);
    // The order of the ids becomes the order of the pages.
    TakeListed(subCategories, record.subCategoryIds, FindData<SubCategoryData, int>);
}

void CategoryData::DoOnAllItems(const ItemAction& action) const {
    // Calling an empty std::function throws, so it is turned away before the walk.
    if (!action) return;
    for (const Ref<SubCategoryData>& page : subCategories) {
        if (page) page->DoOnAllItems(action);
    }
}

std::vector<Ref<Skin>> CategoryData::Skins() const {
    std::vector<Ref<Skin>> all;
    for (const Ref<SubCategorySkinData>& page : SkinPages()) {
        // The page hands out plain items, so each is cast back to a skin. Null entries are gone by
        // then, but a skin listed on two pages appears twice.
        page->DoOnAllItems([&](Ref<Item> skin) { all.push_back(skin.As<Skin>()); });
    }
    return all;
}

Ref<Skin> CategoryData::FirstSkin(bool Skin::*flag) const {
    // Pages are tried in order, so a match on an earlier page wins over those on later ones.
    for (const Ref<SubCategorySkinData>& page : SkinPages()) {
        if (const Ref<Skin> skin = page->First(flag)) return skin;
    }
    return nullptr;
}

void ShopData::Reset() {
    // A new object supplies the defaults, which keeps the numbers in the class declaration alone.
    const ShopData fresh;
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    id = Guid::New().Hash();
    skinVisualTemplate = nullptr;
    bundleVisualTemplate = nullptr;
    placeholderSpriteItem = nullptr;
    placeholderSpriteColor = fresh.placeholderSpriteColor;
    itemBackgroundColor = fresh.itemBackgroundColor;
    line = fresh.line;
    column = fresh.column;
    // A reset can also happen while there is no currency manager; the bonus currency is then left
    // empty.
    RVBonusCurrency = currencies ? currencies->MainCurrency() : nullptr;
    RVBonusValue = fresh.RVBonusValue;
    ABTestRVBonusValue = fresh.ABTestRVBonusValue;
    categories.clear();
}

void ShopData::Initialize(const ShopServer& record) {
    id = record.id;
    placeholderSpriteItem = RemoteSprite(record.placeholderSpriteItem);
    placeholderSpriteColor = RemoteColor(record.placeholderSpriteColor);
    itemBackgroundColor = RemoteColor(record.itemBackgroundColor);
    RemoteRecord::TakeAmount(line, record.line);
    RemoteRecord::TakeAmount(column, record.column);
    TakeIfFound(RVBonusCurrency, record.RVBonusCurrencyId);
    // ABTestRVBonusValue has no field in the record, so the asset's own value stays.
    RemoteRecord::TakeAmount(RVBonusValue, record.RVBonusValue);
    // The order of the ids is kept, so the first one found becomes the main tab.
    TakeListed(categories, record.categoryIds, FindData<CategoryData, int>);
}

void ShopData::DoOnAllItems(const ItemAction& action) const {
    for (const Ref<CategoryData>& category : categories) {
        if (category) category->DoOnAllItems(action);
    }
}

}  // namespace MorvekPackages::Tool::Shop
