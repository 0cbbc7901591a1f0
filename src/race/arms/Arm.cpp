/*
 * Breaks tiles off the two halves of an arm and sounds its footsteps. InitColliders hands over the
 * tile lists, OnCollisionEnter notes which colliders touched last, and DestroyCollisionParts uses
 * up that note, passing each collider through ListedTwinOf to DestroyParts. DestroyPartOfTheArm
 * works inward from both tips instead. Either way RemoveTile disables the collider, and counting
 * and removing skip disabled tiles, because crumbled ones stay in the lists.
 */
#include "race/arms/Arm.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/render/Mesh.h"
#include "engine/tween/Tween.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "geometry/mesh/MeshAlongSplineV2.h"

namespace {

// Real seconds between footsteps
constexpr double SoonestNewStep = 0.15;
constexpr double SoonestSameStep = 0.5;
/// A half that has come this far round is taking a new step.
constexpr float DegreesOfAStep = 150;
constexpr float WaveDegrees = 35;

/// The opposite spoke shares the tile's mesh, and so loses its own tile along with it.
void RemoveTile(const Object& half, Collider& collider, std::vector<Vec3>& positions) {
    // The centre is read first, while the collider is still enabled and nothing is destroyed.
    positions.push_back(collider.WorldBounds().center);
    if (const auto tiler = half.GetInChildren<MeshAlongSplineV2>())
        tiler->DestroySharedMeshAndCollider(collider.Owner());
    Destroy(collider.Owner().Parent());
    // From here IsLive is false, so a later pass can't count or remove the tile again.
    collider.SetEnabled(false);
}

bool IsLive(const Ref<Collider>& collider) { return collider && collider->IsEnabled(); }

// In a list of six, a touch on index 4 removes tiles 4 and 5. A collider of the other half isn't
// found, so nothing goes and the result is false. Both halves add to `positions`, so only growth
// since the start shows a loss in this one.
bool BreakFrom(const Ref<Collider>& touched, const Object& half, Arm::Colliders& tiles, std::vector<Vec3>& positions) {
    if (!touched) return false;
    const auto first = std::ranges::find(tiles, touched);
    const std::size_t before = positions.size();
    for (auto tile = first; tile != tiles.end(); ++tile) {
        if (IsLive(*tile)) RemoveTile(half, **tile, positions);
    }
    tiles.erase(first, tiles.end());
    return positions.size() > before;
}

bool CrumbleTip(float share, const Object& half, const Arm::Colliders& tiles, std::vector<Vec3>& positions) {
    // Ten listed tiles at a share of 0.3 lose 3; four at 0.1 come to 0.4, and the floor of 1 still
    // takes one. Tiles that crumbled earlier count towards the size.
    const int wanted = Math::RoundToInt(std::max(static_cast<float>(tiles.size()) * share, 1.f));
    int removed = 0;
    for (auto tile = tiles.rbegin(); tile != tiles.rend() && removed < wanted; ++tile) {
        if (!IsLive(*tile)) continue;
        RemoveTile(half, **tile, positions);
        ++removed;
    }
    return removed > 0;
}

}  // namespace

void Arm::InitColliders(bool ofPlayer, const Colliders& rightList, const Colliders& leftList) {
    isPlayer = ofPlayer;
    rightArmColliders = rightList;
    leftArmColliders = leftList;
}

int Arm::GetArmsLength() const {
    return static_cast<int>(std::ranges::count_if(rightArmColliders, IsLive) +
                            std::ranges::count_if(leftArmColliders, IsLive));
}

void Arm::OnCollisionEnter(const Collision& collision) {
    if (!gameHasStarted->value) return;

    colliderList.clear();
    for (const ContactPoint& contact : collision.contacts) colliderList.push_back(contact.thisCollider);
    if (isPlayer && !colliderList.empty()) PlayStep(colliderList.back()->Owner().IsWithin(*rightArmParent));
}

bool Arm::canHapticHarm() const { return Time::Real() - lastHapticArm >= SoonestSameStep; }

// A change of half or a big turn may sound after 0.15 seconds, while a repeat waits for 0.5. At
// 0.2 seconds the other half is heard and the same one isn't. A repeat leaves the stored half and
// angle alone, so turning is still measured from the last new step.
void Arm::PlayStep(bool onRightArm) {
    const float rotation = Owner().Euler().z;
    const bool newStep =
        onRightArm != lastHapticPlayedIsForRightArm || Math::DeltaAngle(rotation, lastArmRotation) > DegreesOfAStep;
    if (newStep && Time::Real() - lastHapticArm > SoonestNewStep) {
        lastHapticPlayedIsForRightArm = onRightArm;
        lastArmRotation = rotation;
    } else if (!canHapticHarm()) {
        return;
    }
    SoundManager::PlayFX("SOUND STEP");
    HapticHelper::LightImpact();
    lastHapticArm = Time::Real();
}

void Arm::DestroyCollisionParts(bool ofPlayer) {
    isPlayer = ofPlayer;
    // Emptying the member first lets a collision reported during the loop fill a fresh list, not
    // the one being walked. A second call without new contacts does nothing.
    for (const Ref<Collider>& collider : std::exchange(colliderList, {})) {
        if (collider) DestroyParts(ListedTwinOf(collider));
    }
}

/// Half of all jams are on the opposite spokes, whose tiles are in no list but share a listed tile's mesh.
Ref<Collider> Arm::ListedTwinOf(Ref<Collider> collider) const {
    const auto meshOf = [](const Ref<Collider>& tile) {
        const Ref<MeshCollider> shaped = tile.As<MeshCollider>();
        return shaped ? shaped->SharedMesh() : nullptr;
    };
    // A null mesh must not be searched for, as it would match the first listed tile without one.
    if (const Ref<Mesh> mesh = meshOf(collider)) {
        for (const Colliders* half : {&rightArmColliders, &leftArmColliders}) {
            if (const auto twin = std::ranges::find(*half, mesh, meshOf); twin != half->end()) return *twin;
        }
    }
    return collider;
}

// `collider` is a copy, so it stays valid for the second search after the first has erased list
// entries.
void Arm::DestroyParts(Ref<Collider> collider) {
    std::vector<Vec3> positions;
    const bool right = BreakFrom(collider, *rightArmParent, rightArmColliders, positions);
    const bool left = BreakFrom(collider, *leftArmParent, leftArmColliders, positions);

    // What is still jammed touches anew, and so is the next to break.
    for (const Ref<MeshCollider>& tile : Owner().GetAllInChildren<MeshCollider>()) {
        // Broken tiles are disabled by now, and toggling them would switch them on again.
        if (!tile->IsEnabled()) continue;
        tile->SetEnabled(false);
        tile->SetEnabled(true);
    }
    if (isPlayer && onDestroyArmParts) onDestroyArmParts->Raise(positions);
    AnnounceLoss(right, left);
}

bool Arm::DestroyPartOfTheArm(float percentToRemove) {
    std::vector<Vec3> positions;
    const bool right = CrumbleTip(percentToRemove, *rightArmParent, rightArmColliders, positions);
    const bool left = CrumbleTip(percentToRemove, *leftArmParent, leftArmColliders, positions);
    if (isPlayer && onDestroyArmParts && !positions.empty()) onDestroyArmParts->Raise(positions);
    AnnounceLoss(right, left);
    return right || left;
}

void Arm::AnnounceLoss(bool right, bool left) const {
    if (right && rightArmPartsDestroyed) rightArmPartsDestroyed->Raise(isPlayer);
    if (left && leftArmPartsDestroyed) leftArmPartsDestroyed->Raise(isPlayer);
}

void Arm::HandsUp() {
    Tween::LocalRotate(Owner(), Vec3(0, 0, 90), 0.2f);
    leftArmParent->Parent()->SetLocalEuler({0, 0, WaveDegrees});
    rightArmParent->Parent()->SetLocalEuler({0, 0, -WaveDegrees});
    DoHappyHands();
}

void Arm::DoHappyHands() {
    const auto wave = [](const Ref<Object>& half, float degrees) {
        return Tween::LocalRotate(half->Parent(), Vec3(0, 0, degrees), 0.3f).Ease(Ease::Linear);
    };
    // The left half swings over from 0 to 0.3 and back from 0.4 to 0.7, the right one 0.1 later. A
    // round takes 0.8 seconds and ends in the pose that HandsUp set, so the loop repeats without a
    // jump.
    Tween::Sequence(this)
        .Insert(0, wave(leftArmParent, -WaveDegrees))
        .Insert(0.1f, wave(rightArmParent, WaveDegrees))
        .Insert(0.4f, wave(leftArmParent, WaveDegrees))
        .Insert(0.5f, wave(rightArmParent, -WaveDegrees))
        .Loops(Tween::Forever);
}

// OnDestroy calls this too, so it may run again on an arm that is already going. The joint lets go
// of its body before the arm is destroyed.
void Arm::DestroyArm() {
    if (hingeJoint) {
        hingeJoint->motor.targetVelocity = hingeJoint->motor.force = 0;
        hingeJoint->connectedBody = nullptr;
    }
    for (const auto& tiler : Owner().GetAllInChildren<MeshAlongSplineV2>()) tiler->DestroyObjects(0);
    Destroy(Owner());
}
