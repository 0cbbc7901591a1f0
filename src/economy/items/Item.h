#pragma once

#include "economy/items/ItemRecords.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Assets.h"

class Sprite;

namespace MorvekPackages::Tech::Items {

/// Where items, packs and payments are loaded from.
inline constexpr const char* DataFolder = "Data";

/// Anything that the player can own.
class Item : public Asset {
public:
    int id = 0;  ///< unique among items and packs, since it is the key of the saved record
    std::string itemName;
    Ref<Sprite> icon;
    Color color = Color::White;  ///< tints the icon

    /// Makes it a new item, with a random id.
    virtual void Reset();
    /// A record of another kind changes nothing, here and in `LoadFrom`.
    virtual void Initialize(const ItemServer& record);
    virtual void LoadFrom(const SavedItem& record) = 0;
    virtual void Collect(int amount) = 0;

    std::string SaveKey() const { return std::to_string(id); }
    /// Loads from its saved record, if it has one.
    void Restore();
};

/// The sprite that a remote record names, among those the game has loaded; none for any other name.
Ref<Sprite> RemoteSprite(const std::string& name);
/// An HTML colour; white when the text isn't one.
Color RemoteColor(const std::string& text);

}  // namespace MorvekPackages::Tech::Items
