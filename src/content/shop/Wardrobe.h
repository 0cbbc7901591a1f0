#pragma once

#include "economy/items/Skin.h"

class Kit;

/// Every skin of `data/skins.json`, each with its model, its shoes and its icon.
struct Wardrobe {
    std::vector<Ref<MorvekPackages::Tech::Items::Skin>> skins;

    explicit Wardrobe(const Kit& kit);
};
