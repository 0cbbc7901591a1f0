#pragma once

#include "economy/Shop/ShopData.h"
#include "engine/scene/Object.h"

namespace MorvekPackages::Tool::Shop {

/// A copy of a skin's body that is only to be looked at: it is on its parent's layer, and touches nothing.
Ref<Object> ExhibitModel(const Skin& skin, Ref<Object> parent);

/// Spins its object.
class RotateObject : public Component {
public:
    float speed = 25;           ///< degrees a second
    Vec3 rotateAxis{-1, 1, 1};  ///< in its own space

protected:
    void Turn(float seconds);

private:
    void OnFrame() override;
};

/// Spins its object, even while the game is slowed or stopped.
class RotateObjectUnscaled : public RotateObject {
    void OnFrame() override;
};

/// Shows the model of the skin in use, outside the shop.
class SkinSetter : public Component {
public:
    Ref<Object> parent;
    Ref<CategoryData> category;

    void UpdateSkin();

private:
    void OnStart() override;
    void OnSkinSelected(Ref<Skin> skin);
    void Show(Ref<Skin> skin);

    Ref<Object> currentSkin;
};

/// A sample of how a game listens to the shop.
class ShopDemoScript : public Component {
    void OnStart() override;
    void OnSkinAcquired(RoutineHandle& acknowledgement);
    void OnPurchaseSucceeded(Ref<Item> item) { GiveReward(*item); }
    static void GiveReward(const Item& item);
};

}  // namespace MorvekPackages::Tool::Shop
