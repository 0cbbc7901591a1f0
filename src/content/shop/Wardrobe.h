#pragma once

#include "economy/items/Skin.h"

class Kit;

class Mesh;
class Sprite;

/// Every skin of `data/skins.json`, each with its model, its shoes and its icon.
struct Wardrobe {
    /// The head of a skin's body as a round picture, for the progress bar.
    struct Face {
        Ref<Mesh> body;
        Ref<Sprite> picture;
    };

    std::vector<Ref<MorvekPackages::Tech::Items::Skin>> skins;
    std::vector<Face> faces;  ///< one a skin, in the same order

    explicit Wardrobe(const Kit& kit);
};
