/*
 * Holds whether a skin is owned and in use, and writes each change made through the setters to
 * storage. They set the field first, raise the event next and save last, so listeners see the new
 * state and whatever they change on the skin is in the record too.
 */
#include "economy/items/Skin.h"

#include "engine/storage/Preferences.h"
#include "framework/save/BinaryPrefs.h"
#include "services/publisher/MorvekDremble.h"

namespace MorvekPackages::Tech::Items {

void Skin::Reset() {
    Item::Reset();
    price = 0;
    enabled = true;
    unlockAtStart = false;
}

void Skin::Initialize(const ItemServer& record) {
    const auto* own = dynamic_cast<const SkinServer*>(&record);
    // A record of another type leaves the skin wholly as it was, inherited fields included.
    if (!own) return;

    Item::Initialize(record);
    enabled = own->enabled;
    unlockAtStart = own->unlockAtStart;
    RemoteRecord::TakeAmount(price, own->price);
}

void Skin::LoadFrom(const SavedItem& record) {
    if (const auto* own = dynamic_cast<const SavedSkin*>(&record)) {
        isCollected = own->isCollected;
        isUsed = own->isUsed;
    }
}

void Skin::Collect(int /*amount*/) {
    // Asked before the flag is set, so collecting an owned skin again is not tracked.
    if (!isCollected) MorvekDremble::TrackCustomEvent("Skin_Unlocked", {{"name", itemName}});
    SetIsCollected(true);
}

void Skin::SetIsCollected(bool value) {
    isCollected = value;
    if (value) onSkinPurchasedSuccessfully.Raise(this);
    Save();
}

void Skin::SetIsUsed(bool value) {
    // Setting the value it already has neither raises the event nor saves.
    if (std::exchange(isUsed, value) == value) return;
    if (value) onSkinSelected.Raise(this);
    Save();
}

void Skin::Save() const {
    SavedSkin record;
    record.id = id;
    record.isCollected = isCollected;
    record.isUsed = isUsed;
    BinaryPrefs::SetClass(SaveKey(), record);
    BinaryPrefs::ForceSave();
    Preferences::Save();
}

}  // namespace MorvekPackages::Tech::Items
