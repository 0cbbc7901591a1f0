#pragma once

#include "economy/Shop/ShopData.h"

class Kit;

/// What the shop makes its tabs, pages and tiles from.
struct ShopTemplates {
    Ref<MorvekPackages::Tool::Shop::CategoryVisual> tab;
    Ref<MorvekPackages::Tool::Shop::SubCategoryVisual> page;
    /// A page of question marks, for skins that are still to come.
    Ref<MorvekPackages::Tool::Shop::SubCategoryVisual> teaserPage;
    Ref<MorvekPackages::Tool::Shop::SkinVisual> tile;

    explicit ShopTemplates(const Kit& kit);
};
