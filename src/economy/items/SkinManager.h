#pragma once

#include <functional>

#include "economy/items/Skin.h"
#include "framework/components/SingletonMB.h"

namespace MorvekPackages::Tech::Items {

class ItemManager;

/// Lists the enabled skins and passes on their events. It finds none until the items are loaded.
class SkinManager : public SingletonMB<SkinManager> {
public:
    using SkinCondition = std::function<bool(Ref<Skin>)>;

    Skin::SkinEvent OnSkinPurchasedSuccessfully, OnSkinSelected;

    void Initialize();

    void CollectSkin(Ref<Skin> skin);
    void CollectAllSkins();
    // These three save, and raise no event.
    void LoseSkin(Ref<Skin> skin);
    void LoseAllSkins(bool areYouSure);
    /// Leaves no skin in use.
    void RestIsUsed();
    void DoOnAllSkins(const std::function<void(Ref<Skin>)>& action);

    const std::vector<Ref<Skin>>& GetSkins() const { return skins; }
    std::vector<Ref<Skin>> GetSkins(const SkinCondition& condition);
    Ref<Skin> GetSkin(int id);
    Ref<Skin> GetSkin(const SkinCondition& condition);

    void OnSkinPurchaseSuccessfullyInvoker(Ref<Skin> skin) { OnSkinPurchasedSuccessfully.Raise(skin); }
    void OnSkinSelectedInvoker(Ref<Skin> skin) { OnSkinSelected.Raise(skin); }

private:
    void OnStart() override;

    std::vector<Ref<Skin>> skins;
    Ref<ItemManager> itemManager;
    bool isInitialized = false;
};

}  // namespace MorvekPackages::Tech::Items
