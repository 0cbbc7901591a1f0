/*
 * Declares plain data carriers in two families, RemoteRecord for settings that come in and
 * SavedRecord for the player's progress. Assets such as Skin and PaymentCurrency receive them as a
 * base record and reach the derived fields by dynamic_cast, so the inheritance here decides which
 * record fits which asset. Initialize copies from a server record and LoadFrom from a saved one,
 * while saving fills a fresh saved record from the asset.
 */
#pragma once

// What the remote settings say of items, packs and payments, and what is saved of them. The names of the classes and of
// their fields are part of both formats.

#include "framework/save/SavedRecord.h"
#include "services/remote/RemoteRecord.h"

namespace MorvekPackages::Tech::Items {

struct ItemServer : RemoteRecord {
    int id = NoId;
    std::string itemName, image, color;

    void ListFields(Fields& fields) override;
};

struct CurrencyServer : ItemServer {
    bool enabled = false;
    double defaultAmount = 0;
    double maxAmount = std::numeric_limits<double>::max();

    void ListFields(Fields& fields) override;
};

struct SkinServer : ItemServer {
    bool enabled = true;
    bool unlockAtStart = false;
    double price = 0;

    void ListFields(Fields& fields) override;
};

struct PackServer : RemoteRecord {
    int id = NoId;
    std::string itemName;
    std::vector<int> contentIds, contentAmounts;
    std::string image, color;

    void ListFields(Fields& fields) override;
};

// Shares PackServer's fields and its ListFields; just the type and the registered name set it
// apart.
struct RewardServer : PackServer {};

struct PaymentServer : RemoteRecord {
    std::string id;

    void ListFields(Fields& fields) override;
};

struct PaymentCurrencyServer : PaymentServer {
    // PaymentCurrency::Initialize looks for this among the ids of the loaded currencies; without a
    // match the payment has no currency and is not available.
    int currencyId = NoId;
    double cost = 0;
    float costMultiplier = 1;
    bool lockedOnNotPurchasable = true;

    void ListFields(Fields& fields) override;
};

struct PaymentChestRoomServer : PaymentServer {
    // PaymentChestRoom takes its own starting message and requirement from a default record, so a
    // change here changes both.
    std::string message = "Collect in Chest Room";
    double requirement = 3;

    void ListFields(Fields& fields) override;
};

struct PaymentComingSoonServer : PaymentServer {
    std::string message = "Coming Soon";

    void ListFields(Fields& fields) override;
};

struct SavedItem : SavedRecord {
    int id = 0;

    void ListFields(Fields& fields) override;
};

struct SavedCurrency : SavedItem {
    double value = 0;

    void ListFields(Fields& fields) override;
};

struct SavedSkin : SavedItem {
    bool isCollected = false;
    bool isUsed = false;

    void ListFields(Fields& fields) override;
};

struct SavedPack : SavedRecord {
    std::string id;

    void ListFields(Fields& fields) override;
};

struct SavedPayment : SavedRecord {
    std::string id;

    void ListFields(Fields& fields) override;
};

struct SavedPaymentCurrency : SavedPayment {
    int numberOfPurchaseDone = 0;

    void ListFields(Fields& fields) override;
};

}  // namespace MorvekPackages::Tech::Items

namespace MorvekPackages::Tool::Shop {

struct BundleServer : Tech::Items::PackServer {
    std::string paymentId;
    int maxAmount = 1;

    void ListFields(Fields& fields) override;
};

struct SavedBundle : Tech::Items::SavedPack {
    int currentAmount = 0;

    void ListFields(Fields& fields) override;
};

}  // namespace MorvekPackages::Tool::Shop
