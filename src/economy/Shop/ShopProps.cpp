/*
 * Builds look-only copies of skins, turns objects a little each frame, keeps a model of the worn
 * skin up to date outside the shop, and shows how a game can answer shop events. The skin display
 * is drawn once at the start and again on each selection, while the sample listener hands back a
 * routine that the raiser can wait for.
 */
#include "economy/Shop/ShopProps.h"

#include "economy/Shop/Shop.h"
#include "economy/items/SkinManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace MorvekPackages::Tool::Shop {

using Tech::Items::SkinManager;

namespace {

Routine Celebrate() { co_await WaitRealSeconds(1.5f); }

}  // namespace

Ref<Object> ExhibitModel(const Skin& skin, Ref<Object> parent) {
    const Ref<Object> model = Instantiate(skin.previewTemplate, parent);
    for (const Ref<Collider>& collider : model->GetAllInChildren<Collider>(Search::All)) collider->SetEnabled(false);
    if (parent) model->SetLayerRecursively(parent->Layer());
    return model;
}

void RotateObject::Turn(float seconds) {
    // Multiplying on the right turns the object about its own axis. At 25 degrees a second, a
    // frame of 0.02 seconds adds half a degree.
    Owner().SetLocalRotation(Owner().LocalRotation() * Math::AngleAxis(speed * seconds, rotateAxis));
}

void RotateObject::OnFrame() { Turn(Time::Delta()); }

void RotateObjectUnscaled::OnFrame() { Turn(Time::UnscaledDelta()); }

void SkinSetter::OnStart() {
    SkinManager::Instance()->OnSkinSelected.Subscribe(this, &SkinSetter::OnSkinSelected);
    UpdateSkin();
}

void SkinSetter::UpdateSkin() { Show(Shop::Instance()->UsedSkinOf(category)); }

void SkinSetter::OnSkinSelected(Ref<Skin> skin) {
    // The shop may not have heard of the choice yet.
    Shop::Instance()->GetCategoryDataBySkin(skin) == category ? Show(skin) : UpdateSkin();
}

void SkinSetter::Show(Ref<Skin> skin) {
    // With no skin the present model stays; a skin without a template removes it and puts none in
    // its place.
    if (!skin) return;
    Destroy(currentSkin);
    currentSkin = skin->previewTemplate ? ExhibitModel(*skin, parent) : nullptr;
}

void ShopDemoScript::OnStart() {
    SkinManager::Instance()->OnSkinPurchasedSuccessfully.Subscribe(this, &ShopDemoScript::OnPurchaseSucceeded);
    Shop::Instance()->OnSkinAcquired.Subscribe(this, &ShopDemoScript::OnSkinAcquired);
}

void ShopDemoScript::OnSkinAcquired(RoutineHandle& acknowledgement) { acknowledgement = StartRoutine(Celebrate()); }

void ShopDemoScript::GiveReward(const Item& item) {
    Log::Info("To implement : give reward specific for {} with id {}", item.name, item.id);
}

}  // namespace MorvekPackages::Tool::Shop
