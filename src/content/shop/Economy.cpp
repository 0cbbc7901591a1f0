/*
 * Makes the coin currency, packs of a single item and the objects that hold the item managers. A
 * pack takes its item's look and id when it is made, so the item must be filled in before. The
 * currency manager gets the same coin asset that coin packs are made from.
 */
#include "content/shop/Economy.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "economy/items/CurrencyManager.h"
#include "economy/items/ItemManager.h"
#include "economy/items/SkinManager.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Table.h"

using namespace MorvekPackages::Tech::Items;

namespace {

constexpr int CoinsId = 1;

template <class T>
bool IsIdTakenBy(int id) {
    return std::ranges::any_of(Assets::LoadAll<T>(DataFolder), [id](Ref<T> asset) { return asset->id == id; });
}

template <class Manager>
Ref<Manager> AddManager(std::string name) {
    const Ref<Object> root = Object::Create(std::move(name));
    // Without this, the manager would go with the scene that was open when it was made.
    root->KeepAcrossScenes();
    return root->Add<Manager>();
}

}  // namespace

Economy::Economy(const Kit&) : coins(Assets::Create<Currency>("Data/Coins")) {
    coins->id = CoinsId;
    coins->itemName = "Coins";
    coins->icon = Sprite::Load("Sprites/coin");
    coins->defaultAmount = DataFiles::Load("economy.json").Int("startingCoins");
}

Ref<Reward> Economy::NewReward(int id, const std::string& name, Ref<Item> item, int amount) {
    // Items and packs are both searched, as they share ids. The check runs before the pack is
    // created, so the pack can't find itself.
    if (id == 0 || IsIdTakenBy<Item>(id) || IsIdTakenBy<Pack>(id)) {
        throw TableError(fmt::format("the pack \"{}\" needs an id of its own, and {} is not free", name, id));
    }

    const Ref<Reward> reward = Assets::Create<Reward>("Data/packs/" + name);
    reward->id = id;
    reward->packName = name;
    reward->contents = {{item->id, amount}};
    reward->image = item->icon;
    reward->color = item->color;
    return reward;
}

Ref<Reward> Economy::NewCoinReward(int id, int amount) const {
    return NewReward(id, fmt::format("{} coins", amount), coins, amount);
}

void AddItemManagers(const Kit& kit) {
    AddManager<ItemManager>("ItemManager");
    AddManager<CurrencyManager>("CurrencyManager")->currencies = {kit.Get<Economy>().coins};
    AddManager<SkinManager>("SkinManager");
}
