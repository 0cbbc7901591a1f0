/*
 * Fills items and packs from remote records, restores saved items, and hands out what a pack
 * contains. Initialize replaces the id, and SaveKey is built from the id, so Restore belongs after
 * it. Collecting a Reward passes each amount to its item, and Pack::Collect then reports the
 * outcome through one of two events.
 */
#include "economy/items/Item.h"

#include "economy/items/ItemManager.h"
#include "economy/items/Pack.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Guid.h"
#include "framework/save/BinaryPrefs.h"

namespace MorvekPackages::Tech::Items {

Ref<Sprite> RemoteSprite(const std::string& name) { return Assets::Load<Sprite>("Sprites/" + name); }

Color RemoteColor(const std::string& text) {
    const bool isShort = text.starts_with('#') && (text.size() == 4 || text.size() == 5);
    if (!isShort) return Color::Parse(text).value_or(Color::White);

    // Each digit is doubled: "#f80" becomes "#ff8800" and "#f80c" becomes "#ff8800cc". The longer
    // text is no longer short, so the second call goes straight to the parser.
    std::string doubled = "#";
    for (const char digit : text.substr(1)) doubled.append(2, digit);
    return RemoteColor(doubled);
}

void Item::Reset() {
    // A new id also means a new save key, so a record stored under the old one is no longer found.
    id = Guid::New().Hash();
    itemName = name;
    icon = nullptr;
    color = Color::White;
}

void Item::Initialize(const ItemServer& record) {
    id = record.id;
    itemName = record.itemName;
    icon = RemoteSprite(record.image);
    color = RemoteColor(record.color);
}

void Item::Restore() {
    if (const auto saved = BinaryPrefs::GetClass<SavedItem>(SaveKey())) LoadFrom(*saved);
}

void Pack::Reset() {
    id = Guid::New().Hash();
    packName = name;
    contents.clear();
    image = nullptr;
    color = Color::White;
}

void Pack::Initialize(const PackServer& record) {
    id = record.id;
    packName = record.itemName;
    GetContentFromServer(record);
    image = RemoteSprite(record.image);
    color = RemoteColor(record.color);
}

const std::vector<PackContent>& Pack::GetContentFromServer(const PackServer& record) {
    const std::vector<int>& amounts = record.contentAmounts;
    // Ids and amounts pair up by position. A record with no amounts, unequal lengths or a negative
    // amount leaves the present contents alone. The test for empty must come first, because the
    // minimum of an empty range is undefined.
    if (amounts.empty() || amounts.size() != record.contentIds.size() || std::ranges::min(amounts) < 0) return contents;

    contents.clear();
    for (std::size_t i = 0; i < amounts.size(); ++i) contents.push_back({record.contentIds[i], amounts[i]});
    return contents;
}

void Pack::Collect() { (OnCollect() ? onCollectSuccessful : onCollectFailed).Raise(this); }

bool Reward::OnCollect() {
    // A copy, since those who hear of an item may refill the pack.
    for (const PackContent& content : std::vector(contents)) {
        // An id that finds no item is passed over, and the rest are still collected.
        if (const Ref<Item> item = ItemManager::Instance()->GetItem(content.id)) item->Collect(content.amount);
    }
    return true;
}

}  // namespace MorvekPackages::Tech::Items
