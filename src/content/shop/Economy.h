#pragma once

#include "economy/items/Currency.h"
#include "economy/items/Pack.h"

class Kit;

/// The game's money: `kit.Get<Economy>().coins`.
///
/// Items and packs share one range of ids, which are keys of saved data and so never change: coins are 1, skins 100 to
/// 999, the reward modules' packs 1000 to 1999, the daily reward's 2000 to 2999, and other packs 3000 and up.
struct Economy {
    using Currency = MorvekPackages::Tech::Items::Currency;
    using Item = MorvekPackages::Tech::Items::Item;
    using Reward = MorvekPackages::Tech::Items::Reward;

    Ref<Currency> coins;

    explicit Economy(const Kit& kit);

    /// A pack of one item, which looks like it. Make it in a section that `BuildContent` builds, or the item manager
    /// won't find it. An id that is taken stops the start.
    static Ref<Reward> NewReward(int id, const std::string& name, Ref<Item> item, int amount);
    Ref<Reward> NewCoinReward(int id, int amount) const;
};

/// The managers of items, currencies and skins. The shop comes after them.
void AddItemManagers(const Kit& kit);
