/*
 * Lists the enabled skins once and is the place to collect, lose, find and watch them. The list is
 * made when the items report that they are loaded, or by the first search after that if it comes
 * sooner. The skins' own events are relayed through the manager's, so a listener needs no
 * subscription per skin.
 */
#include "economy/items/SkinManager.h"

#include "economy/items/ItemManager.h"

namespace MorvekPackages::Tech::Items {

void SkinManager::OnStart() {
    itemManager = ItemManager::Instance();
    itemManager->WhenInitialized(this, &SkinManager::Initialize);
}

void SkinManager::Initialize() {
    // Set first: whoever hears of a skin unlocked below may well ask for the skins.
    if (std::exchange(isInitialized, true)) return;

    itemManager = ItemManager::Instance();
    for (const Ref<Item>& item : itemManager->GetItems()) {
        const Ref<Skin> skin = item.As<Skin>();
        if (skin && skin->enabled) skins.push_back(skin);
    }
    // A second loop, so that the list is complete before a starting skin is collected and a
    // listener that searches sees them all. Subscribing comes before collecting, or the unlock
    // would not be relayed.
    for (const Ref<Skin>& skin : skins) {
        skin->onSkinPurchasedSuccessfully.Subscribe(this, &SkinManager::OnSkinPurchaseSuccessfullyInvoker);
        skin->onSkinSelected.Subscribe(this, &SkinManager::OnSkinSelectedInvoker);
        if (skin->unlockAtStart && !skin->isCollected) CollectSkin(skin);
    }
    itemManager->onInitializeSuccess.Unsubscribe(this, &SkinManager::Initialize);
}

void SkinManager::CollectSkin(Ref<Skin> skin) {
    if (skin) skin->Collect(1);
}

void SkinManager::CollectAllSkins() {
    for (const Ref<Skin>& skin : skins) CollectSkin(skin);
}

void SkinManager::LoseSkin(Ref<Skin> skin) {
    if (!skin || !skin->isCollected) return;
    // Written directly and not through the setters, so that both flags go out in a single save.
    skin->isCollected = skin->isUsed = false;
    skin->Save();
}

void SkinManager::LoseAllSkins(bool areYouSure) {
    if (!areYouSure) return;
    for (const Ref<Skin>& skin : skins) LoseSkin(skin);
}

void SkinManager::RestIsUsed() {
    for (const Ref<Skin>& skin : skins) skin->SetIsUsed(false);
}

void SkinManager::DoOnAllSkins(const std::function<void(Ref<Skin>)>& action) { std::ranges::for_each(skins, action); }

std::vector<Ref<Skin>> SkinManager::GetSkins(const SkinCondition& condition) {
    // Asked too early, it finds nothing and leaves the manager uninitialized, so a later call can
    // still make the list.
    if (!itemManager || !itemManager->IsInitialized()) return {};
    Initialize();

    std::vector<Ref<Skin>> found;
    std::ranges::copy_if(skins, std::back_inserter(found), condition);
    return found;
}

Ref<Skin> SkinManager::GetSkin(int id) {
    return GetSkin([id](Ref<Skin> skin) { return skin->id == id; });
}

Ref<Skin> SkinManager::GetSkin(const SkinCondition& condition) {
    const std::vector<Ref<Skin>> found = GetSkins(condition);
    return found.empty() ? nullptr : found.front();
}

}  // namespace MorvekPackages::Tech::Items
