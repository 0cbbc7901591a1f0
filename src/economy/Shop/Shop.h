#pragma once

#include <map>

#include "economy/items/Skin.h"
#include "framework/components/SingletonMB.h"

/// A tab of the shop.
class CategoryData : public Asset {};

/// Sells the skins, and knows which are worn.
// TODO: the whole shop. It must give the race's `GameManager::skinShopCategory` its tab.
class Shop : public MorvekPackages::Tech::SingletonMB<Shop> {
public:
    std::map<Ref<CategoryData>, Ref<MorvekPackages::Tech::Items::Skin>> currentlyUsedSkins;

    Ref<MorvekPackages::Tech::Items::Skin> GetRandomSkin() const { return nullptr; }
};
