/*
 * Ties the record structs to the two data formats. At startup the record classes are registered
 * under their full dotted names, the server ones with RemoteRecord and the saved ones with
 * SavedRecord. After that a record describes itself through ListFields, which appends pairs of a
 * key and the address of the member that holds the value. A derived record calls its parent's
 * ListFields first, so inherited keys come ahead of its own. A new field needs an entry here as
 * well as a member in the header, and a new record class needs a line in the registration table.
 */
#include "economy/items/ItemRecords.h"

namespace MorvekPackages::Tech::Items {
namespace {

// The array is there for its initializers, which run during static initialization in the order of
// the list, with no call from elsewhere. The names are plain strings that the compiler can't check
// against the classes, so renaming or moving a class leaves its registered name as it was.
const bool registered[] = {
    RemoteRecord::Register<ItemServer>("MorvekPackages.Tech.Items.ItemServer"),
    RemoteRecord::Register<CurrencyServer>("MorvekPackages.Tech.Items.CurrencyServer"),
    RemoteRecord::Register<SkinServer>("MorvekPackages.Tech.Items.SkinServer"),
    RemoteRecord::Register<PackServer>("MorvekPackages.Tech.Items.PackServer"),
    RemoteRecord::Register<RewardServer>("MorvekPackages.Tech.Items.RewardServer"),
    RemoteRecord::Register<Tool::Shop::BundleServer>("MorvekPackages.Tool.Shop.BundleServer"),
    RemoteRecord::Register<PaymentServer>("MorvekPackages.Tech.Items.PaymentServer"),
    RemoteRecord::Register<PaymentCurrencyServer>("MorvekPackages.Tech.Items.PaymentCurrencyServer"),
    RemoteRecord::Register<PaymentChestRoomServer>("MorvekPackages.Tech.Items.PaymentChestRoomServer"),
    RemoteRecord::Register<PaymentComingSoonServer>("MorvekPackages.Tech.Items.PaymentComingSoonServer"),

    SavedRecord::Register<SavedItem>("MorvekPackages.Tech.Items.SavedItem"),
    SavedRecord::Register<SavedCurrency>("MorvekPackages.Tech.Items.SavedCurrency"),
    SavedRecord::Register<SavedSkin>("MorvekPackages.Tech.Items.SavedSkin"),
    SavedRecord::Register<SavedPack>("MorvekPackages.Tech.Items.SavedPack"),
    SavedRecord::Register<Tool::Shop::SavedBundle>("MorvekPackages.Tool.Shop.SavedBundle"),
    SavedRecord::Register<SavedPayment>("MorvekPackages.Tech.Items.SavedPayment"),
    SavedRecord::Register<SavedPaymentCurrency>("MorvekPackages.Tech.Items.SavedPaymentCurrency"),
};

}  // namespace

void ItemServer::ListFields(Fields& fields) {
    // The addresses point into this very object, so the list is of use only while the record lives
    // and stays where it is.
    fields.insert(fields.end(), {{"id", &id}, {"itemName", &itemName}, {"image", &image}, {"color", &color}});
}

void CurrencyServer::ListFields(Fields& fields) {
    ItemServer::ListFields(fields);
    fields.insert(fields.end(), {{"enabled", &enabled}, {"defaultAmount", &defaultAmount}, {"maxAmount", &maxAmount}});
}

void SkinServer::ListFields(Fields& fields) {
    ItemServer::ListFields(fields);
    fields.insert(fields.end(), {{"enabled", &enabled}, {"unlockAtStart", &unlockAtStart}, {"price", &price}});
}

void PackServer::ListFields(Fields& fields) {
    // The two content lists are parallel: contentIds {7, 9} with contentAmounts {1, 3} mean one of
    // item 7 and three of item 9.
    fields.insert(fields.end(), {{"id", &id},
                                 {"itemName", &itemName},
                                 {"contentIds", &contentIds},
                                 {"contentAmounts", &contentAmounts},
                                 {"image", &image},
                                 {"color", &color}});
}

void PaymentServer::ListFields(Fields& fields) { fields.push_back({"id", &id}); }

void PaymentCurrencyServer::ListFields(Fields& fields) {
    // Brings in "id", without which the settings below could not be tied to a payment.
    PaymentServer::ListFields(fields);
    fields.insert(fields.end(), {{"currencyId", &currencyId},
                                 {"cost", &cost},
                                 {"costMultiplier", &costMultiplier},
                                 {"lockedOnNotPurchasable", &lockedOnNotPurchasable}});
}

void PaymentChestRoomServer::ListFields(Fields& fields) {
    PaymentServer::ListFields(fields);
    fields.insert(fields.end(), {{"message", &message}, {"requirement", &requirement}});
}

void PaymentComingSoonServer::ListFields(Fields& fields) {
    PaymentServer::ListFields(fields);
    fields.push_back({"message", &message});
}

void SavedItem::ListFields(Fields& fields) { fields.push_back({"id", &id}); }

void SavedCurrency::ListFields(Fields& fields) {
    SavedItem::ListFields(fields);
    fields.push_back({"value", &value});
}

void SavedSkin::ListFields(Fields& fields) {
    SavedItem::ListFields(fields);
    fields.insert(fields.end(), {{"isCollected", &isCollected}, {"isUsed", &isUsed}});
}

void SavedPack::ListFields(Fields& fields) { fields.push_back({"id", &id}); }

void SavedPayment::ListFields(Fields& fields) { fields.push_back({"id", &id}); }

void SavedPaymentCurrency::ListFields(Fields& fields) {
    SavedPayment::ListFields(fields);
    fields.push_back({"numberOfPurchaseDone", &numberOfPurchaseDone});
}

}  // namespace MorvekPackages::Tech::Items

namespace MorvekPackages::Tool::Shop {

void BundleServer::ListFields(Fields& fields) {
    // Appends the six pack fields, so a bundle lists eight in all.
    PackServer::ListFields(fields);
    fields.insert(fields.end(), {{"paymentId", &paymentId}, {"maxAmount", &maxAmount}});
}

void SavedBundle::ListFields(Fields& fields) {
    SavedPack::ListFields(fields);
    fields.push_back({"currentAmount", &currentAmount});
}

}  // namespace MorvekPackages::Tool::Shop
