#pragma once

#include "economy/items/Currency.h"

namespace MorvekPackages::Tech::Items {

/// How something in the shop is obtained.
class Payment : public Asset {
public:
    std::string id;  ///< unique among payments, since it is the key of the saved record

    bool IsAvailable() const { return IsPaymentAvailable(); }

    virtual bool IsPaymentAvailable() const = 0;
    /// Makes it a new payment, with a random id.
    virtual void Reset();
    virtual void Initialize(const PaymentServer& record) { id = record.id; }
    virtual void LoadFrom(const SavedPayment& record) = 0;
};

/// For an amount of a currency, which may rise with every purchase.
class PaymentCurrency : public Payment {
public:
    Ref<Currency> currency;
    double cost = 0;                     ///< the first price
    float costMultiplier = 1;            ///< the second price over the first; each later one rises by as much
    bool lockedOnNotPurchasable = true;  ///< greys the button while the player can't pay
    int numberOfPurchaseDone = 0;
    std::vector<int> Prices;  ///< used instead under `SHOP_PRICES`; the last one repeats

    bool IsPaymentAvailable() const override;
    void Reset() override;
    void Initialize(const PaymentServer& record) override;
    void LoadFrom(const SavedPayment& record) override;

    /// Purchases count from 0. Never negative; throws when it needs `Prices` and there are none.
    float GetPrice(int purchaseNumber) const;
    double Price() const { return GetPrice(numberOfPurchaseDone); }
    /// Counts even if the player can't pay: ask `IsAvailable` first.
    void Purchase();

    int NumberOfPurchaseDone() const { return numberOfPurchaseDone; }
    void SetNumberOfPurchaseDone(int count);
    void SaveValues() const;
};

/// Only to be won in the chest room.
class PaymentChestRoom : public Payment {
public:
    std::string message = PaymentChestRoomServer().message;
    double requirement = PaymentChestRoomServer().requirement;

    bool IsPaymentAvailable() const override { return true; }
    void Reset() override;
    void Initialize(const PaymentServer& record) override;
    void LoadFrom(const SavedPayment&) override {}
};

/// Not to be had yet.
class PaymentComingSoon : public Payment {
public:
    std::string message = PaymentComingSoonServer().message;

    bool IsPaymentAvailable() const override { return true; }
    void Reset() override;
    void Initialize(const PaymentServer& record) override;
    void LoadFrom(const SavedPayment&) override {}
};

/// For watching a video.
class PaymentRV : public Payment {
public:
    /// Asks the publisher for a video, which shows nothing, and then buys on the shop's current page.
    void Purchase();
    static void OnRVDone(bool complete);

    bool IsPaymentAvailable() const override { return true; }
    void LoadFrom(const SavedPayment&) override {}
};

}  // namespace MorvekPackages::Tech::Items
