/*
 * Loads items, packs and payments, and answers queries about the first two. Initialize waits for
 * the remote configuration, then Init loads everything, marks the manager as ready and tells those
 * waiting. For each item or pack, remote values go on before saved ones. Queries that take an id
 * or a condition return null or an empty list until that mark is set.
 */
#include "economy/items/ItemManager.h"

#include "economy/items/Payments.h"
#include "framework/save/BinaryPrefs.h"
#include "services/remote/RemoteConfigManager.h"

namespace MorvekPackages::Tech::Items {
namespace {

template <class Record, class Target>
void ApplyRemoteRecord(Target& target) {
    if (!VirnelSettings::Data()->IsRemoteConfigsEnable) return;
    // Looked up by the id the asset has now. Without a record the asset keeps its own values.
    if (const auto record = RemoteConfigManager::Instance()->GetItem<Record>(target.id)) target.Initialize(*record);
}

template <class T, class Condition>
Ref<T> First(const std::vector<Ref<T>>& list, const Condition& condition) {
    const auto found = std::ranges::find_if(list, condition);
    return found == list.end() ? nullptr : *found;
}

template <class T, class Condition>
std::vector<Ref<T>> All(const std::vector<Ref<T>>& list, const Condition& condition) {
    std::vector<Ref<T>> found;
    std::ranges::copy_if(list, std::back_inserter(found), condition);
    return found;
}

}  // namespace

void ItemManager::OnWake() {
    if (initializeOnAwake) Initialize();
}

void ItemManager::Initialize() {
    // Calls made while the first is still waiting stop here, since the exchange returns true for
    // them. That keeps the loading and its subscriptions from running twice.
    if (isInitialized || std::exchange(isInitializing, true)) return;
    // After an error the records are those of an earlier run, or there are none.
    RemoteConfigHelper::SubscribeAndInit(this, [this](const std::string& /*error*/) { Init(); });
}

void ItemManager::Init() {
    items = Assets::LoadAll<Item>(DataFolder);
    packs = Assets::LoadAll<Pack>(DataFolder);
    LoadItems();
    LoadPack();
    LoadPayments();

    // The flag is set before the event goes out, so listeners can already query items, and a
    // WhenInitialized call made from one runs at once.
    if (!std::exchange(isInitialized, true)) onInitializeSuccess.Raise();
    isInitializing = false;
}

void ItemManager::LoadItems() {
    if (items.empty()) Log::Warning("There is no item in your game ! Please verify that everything is setup correctly");

    for (const Ref<Item>& item : items) {
        // In this order, so that a remote maximum limits the saved amount.
        ApplyRemoteRecord<ItemServer>(*item);
        item->Restore();
    }
}

void ItemManager::LoadPack() {
    if (packs.empty()) Log::Warning("There is no pack in your game ! Please verify that everything is setup correctly");

    for (const Ref<Pack>& pack : packs) {
        ApplyRemoteRecord<PackServer>(*pack);
        // The id is read after the remote record has been applied, since that may replace it.
        if (const auto saved = BinaryPrefs::GetClass<SavedPack>(std::to_string(pack->id))) pack->LoadFrom(*saved);
        pack->onCollectSuccessful.Subscribe(this, &ItemManager::OnPackCollectSuccessfulInvoker);
        pack->onCollectFailed.Subscribe(this, &ItemManager::OnPackCollectFailedInvoker);
        // Comes last, when the pack has its remote and saved values and its events are already
        // passed on.
        pack->OnInitialized();
    }
}

void ItemManager::LoadPayments() {
    // The payments aren't kept here. The records are written into the loaded assets themselves.
    for (const Ref<Payment>& payment : Assets::LoadAll<Payment>(DataFolder)) ApplyRemoteRecord<PaymentServer>(*payment);
}

Ref<Item> ItemManager::GetItem(int id) const {
    return GetItem([id](Ref<Item> item) { return item->id == id; });
}

Ref<Item> ItemManager::GetItem(const ItemCondition& condition) const {
    // During LoadItems the list is already filled, but this still finds nothing.
    return isInitialized ? First(items, condition) : nullptr;
}

std::vector<Ref<Item>> ItemManager::GetItems(const ItemCondition& condition) const {
    return isInitialized ? All(items, condition) : std::vector<Ref<Item>>();
}

Ref<Pack> ItemManager::GetPack(int id) const {
    return GetPack([id](Ref<Pack> pack) { return pack->id == id; });
}

// GetPacks is empty before loading has finished, so this returns null then.
Ref<Pack> ItemManager::GetPack(const PackCondition& condition) const { return First(GetPacks(), condition); }

// Returns a copy, so callers can change their list without touching the manager's. The packs in it
// are shared.
std::vector<Ref<Pack>> ItemManager::GetPacks() const { return isInitialized ? packs : std::vector<Ref<Pack>>(); }

std::vector<Ref<Pack>> ItemManager::GetPacks(const PackCondition& condition) const {
    return All(GetPacks(), condition);
}

}  // namespace MorvekPackages::Tech::Items
