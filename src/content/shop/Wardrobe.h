#pragma once

#include "economy/items/Skin.h"
#include "interface/hud/WornFace.h"

class Kit;

/// Every skin of `data/skins.json`, each with its model, its shoes and its icon.
struct Wardrobe {
    std::vector<Ref<MorvekPackages::Tech::Items::Skin>> skins;
    /// The head of each skin's body as a round picture, for the progress bar, in the same order.
    std::vector<WornFace::Face> faces;

    explicit Wardrobe(const Kit& kit);
};
