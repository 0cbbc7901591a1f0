// TODO: remove this file once items and skins have their bodies. The race needs their classes to link.

#include "economy/items/SkinManager.h"

namespace MorvekPackages::Tech::Items {

[[gnu::weak]] void Item::Reset() {}
[[gnu::weak]] void Item::Initialize(const ItemServer&) {}
[[gnu::weak]] void Skin::Reset() {}
[[gnu::weak]] void Skin::Initialize(const ItemServer&) {}
[[gnu::weak]] void Skin::LoadFrom(const SavedItem&) {}
[[gnu::weak]] void Skin::Collect(int) {}
[[gnu::weak]] void SkinManager::OnStart() {}

}  // namespace MorvekPackages::Tech::Items
