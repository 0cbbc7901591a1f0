#pragma once

#include <functional>

#include "economy/items/Pack.h"
#include "framework/components/SingletonMB.h"

namespace MorvekPackages::Tech::Items {

/// Loads every item and pack once the remote settings are ready, applies those, and restores what was saved. Until then
/// its queries find nothing.
class ItemManager : public SingletonMB<ItemManager> {
public:
    using ItemCondition = std::function<bool(Ref<Item>)>;
    using PackCondition = std::function<bool(Ref<Pack>)>;

    bool initializeOnAwake = true;
    Event<> onInitializeSuccess;
    /// The events of every pack.
    Pack::PackEvent OnPackCollectSuccessful, OnPackCollectFailed;

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }
    void Initialize();

    /// Calls the method now if the items are loaded, else when they are.
    template <class T, class Method>
    void WhenInitialized(T* target, Method method) {
        if (isInitialized) {
            (target->*method)();
        } else {
            onInitializeSuccess.Subscribe(target, method);
        }
    }

    Ref<Item> GetItem(int id) const;
    Ref<Item> GetItem(const ItemCondition& condition) const;
    const std::vector<Ref<Item>>& GetItems() const { return items; }
    std::vector<Ref<Item>> GetItems(const ItemCondition& condition) const;
    Ref<Pack> GetPack(int id) const;
    Ref<Pack> GetPack(const PackCondition& condition) const;
    std::vector<Ref<Pack>> GetPacks() const;
    std::vector<Ref<Pack>> GetPacks(const PackCondition& condition) const;

    void OnPackCollectSuccessfulInvoker(Ref<Pack> pack) { OnPackCollectSuccessful.Raise(pack); }
    void OnPackCollectFailedInvoker(Ref<Pack> pack) { OnPackCollectFailed.Raise(pack); }

private:
    void OnWake() override;
    void Init();
    void LoadItems();
    void LoadPack();
    static void LoadPayments();

    std::vector<Ref<Item>> items;
    std::vector<Ref<Pack>> packs;
    bool isInitializing = false;
    bool isInitialized = false;
};

}  // namespace MorvekPackages::Tech::Items
