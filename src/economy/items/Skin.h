#pragma once

#include "economy/items/Item.h"

class Material;

namespace MorvekPackages::Tech::Items {

/// A look for the climber. Nothing here keeps a single one in use: that is for whoever selects.
class Skin : public Item {
public:
    using SkinEvent = Event<Ref<Skin>>;

    bool enabled = true;  ///< off, the skin manager leaves it out
    bool unlockAtStart = false;
    double price = 0;
    bool isCollected = false;
    bool isUsed = false;
    Ref<Object> previewTemplate;  ///< the body, in the shop and on the racer
    Ref<Material> splineMaterial;
    Ref<Object> shoe;
    bool HasPower = false;
    std::string PowerDescription;
    SkinEvent onSkinPurchasedSuccessfully, onSkinSelected;

    void Reset() override;
    void Initialize(const ItemServer& record) override;
    void LoadFrom(const SavedItem& record) override;
    void Collect(int amount) override;

    bool IsCollected() const { return isCollected; }
    /// True announces a purchase, even of a skin that is owned.
    void SetIsCollected(bool value);
    bool IsUsed() const { return isUsed; }
    void SetIsUsed(bool value);

    /// Writes to the disk at once, and with it all else that is waiting to be saved.
    void Save() const;
};

}  // namespace MorvekPackages::Tech::Items
