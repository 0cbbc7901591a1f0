// The racer's body skin and hands.

#include "economy/items/Skin.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "race/arms/Arm.h"
#include "race/extras/SkinScale.h"
#include "race/racer/PlayerBase.h"

using MorvekPackages::Tech::Items::Skin;

namespace Quorvane::Tarnhollow {

namespace {

constexpr float LargestSmallSkin = 1.1f;

/// Lets the hand fall, and forgets it.
void KnockOff(Ref<Object>& hand) {
    // A hand that is missing or already knocked off is null here, so a repeated call does nothing.
    if (!hand) return;
    hand->GetOrAdd<Rigidbody>()->SetMass(0.01f);
    if (const Ref<Collider> collider = hand->Get<Collider>()) collider->SetEnabled(true);
    // The parameter is a reference to the racer's own field, so clearing it makes HandsUp skip the
    // fallen hand.
    hand = nullptr;
}

}  // namespace

void PlayerBase::DOUpdateSkin(Ref<Object> body, Ref<Object> shoe) {
    addHands->value = true;
    if (body) PutOnBody(body);
    FinishDressing(shoe);
}

void PlayerBase::UpdateSkin(Ref<Skin> skin) {
    addHands->value = true;
    if (!isPlayer || !skin) return;

    // This must come first, since the two helpers below only ever raise the flag and never lower
    // it.
    usingBigSkin = false;
    if (skin->previewTemplate) {
        Destroy(playerBody);
        PutOnBody(skin->previewTemplate);
    }
    FinishDressing(skin->shoe);
}

void PlayerBase::PutOnBody(Ref<Object> body) {
    // The former body is hidden before its replacement takes over the field, so the two don't show
    // together.
    if (playerBody) playerBody->SetActive(false);
    playerBody = Instantiate(body, Owner());
    playerBody->SetLocalPosition(Vec3(0));
    playerBody->SetLocalRotation(Quat());

    const Ref<SkinScale> authored = playerBody->Get<SkinScale>();
    const float scale = authored ? authored->scale : SkinScale::Default;
    playerBody->SetLocalScale(Vec3(scale));
    if (scale > LargestSmallSkin) usingBigSkin = true;
}

// Runs after PutOnBody, so that listeners receive the new body. A null shoe falls back to
// handPrefab, and any real shoe counts as a big skin whatever the body's scale.
void PlayerBase::FinishDressing(Ref<Object> shoe) {
    newHandPrefab = shoe ? shoe : handPrefab;
    if (shoe) usingBigSkin = true;
    if (playerBody) onSkinUpdated->Raise(playerBody, isPlayer);
}

void PlayerBase::KillLeftShoe(bool ofPlayer) {
    if (ofPlayer == isPlayer) KnockOff(leftHand);
}

void PlayerBase::KillRightShoe(bool ofPlayer) {
    if (ofPlayer == isPlayer) KnockOff(rightHand);
}

void PlayerBase::HandsUp() {
    if (!arm) return;
    if (leftHand) leftHand->SetParent(arm->leftArmParent->Parent());
    if (rightHand) rightHand->SetParent(arm->rightArmParent->Parent());
    arm->HandsUp();
}

}  // namespace Quorvane::Tarnhollow
