#pragma once

#include "economy/items/Item.h"

namespace MorvekPackages::Tech::Items {

struct PackContent {
    int id = 0;  ///< of an item
    int amount = 0;

    bool operator==(const PackContent&) const = default;
};

/// Items that are handed out together.
class Pack : public Asset {
public:
    using PackEvent = Event<Ref<Pack>>;

    int id = 0;  ///< unique among items and packs, since it is the key of the saved record
    std::string packName;
    std::vector<PackContent> contents;
    Ref<Sprite> image;
    Color color = Color::White;
    PackEvent onCollectSuccessful, onCollectFailed;

    /// Makes it a new pack, with a random id.
    virtual void Reset();
    virtual void Initialize(const PackServer& record);
    /// Once the item manager has loaded it.
    virtual void OnInitialized() {}
    virtual bool OnCollect() = 0;
    virtual void LoadFrom(const SavedPack& record) = 0;

    void Collect();
    /// Takes the record's contents, unless they are empty, unpaired or hold a negative amount.
    const std::vector<PackContent>& GetContentFromServer(const PackServer& record);
};

/// A pack that costs nothing and remembers nothing.
class Reward : public Pack {
public:
    bool OnCollect() override;
    void LoadFrom(const SavedPack&) override {}
};

}  // namespace MorvekPackages::Tech::Items
