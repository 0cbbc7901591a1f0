#pragma once

#include "economy/Shop/ShopData.h"

class Kit;

/// What the shop sells and for how much, from `data/shop.json`.
struct Catalogue {
    using SkinPage = MorvekPackages::Tool::Shop::SubCategorySkinData;

    Ref<MorvekPackages::Tool::Shop::ShopData> shop;
    /// The one tab.
    Ref<MorvekPackages::Tool::Shop::CategoryData> skins;
    std::vector<Ref<SkinPage>> coinPages;
    Ref<SkinPage> videoPage, chestPage;
    /// The pages' short names, in order.
    std::vector<std::string> labels;

    explicit Catalogue(const Kit& kit);
};
