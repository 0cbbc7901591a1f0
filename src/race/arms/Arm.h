#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "framework/Vocabulary.h"

class HingeJoint;
class Rigidbody;

/// The spinning wheel of drawn strokes. It has two halves, each a chain of tiles that can break off.
class Arm : public Component {
public:
    using Colliders = std::vector<Ref<Collider>>;

    Ref<Object> rightArmParent, leftArmParent;  ///< each is the only child of its shoulder pivot
    Ref<HingeJoint> hingeJoint;
    Ref<Rigidbody> rigidBody;
    Ref<GlobalBool> gameHasStarted;

    Ref<QvGameEventListVector3> onDestroyArmParts;  ///< where the player's broken tiles were
    Ref<QvGameEventBool> rightArmPartsDestroyed, leftArmPartsDestroyed;

    /// Each list runs from the shoulder to the tip.
    void InitColliders(bool ofPlayer, const Colliders& rightList, const Colliders& leftList);
    /// Breaks off at every tile that touched in the last collision.
    void DestroyCollisionParts(bool ofPlayer);
    /// Breaks off that tile and all beyond it.
    void DestroyParts(Ref<Collider> collider);
    /// Takes that share of the tiles off each tip; false when there were none.
    bool DestroyPartOfTheArm(float percentToRemove);
    /// In tiles.
    int GetArmsLength() const;

    void HandsUp();
    void DoHappyHands();
    void DestroyArm();
    bool canHapticHarm() const;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override { DestroyArm(); }

    Ref<Collider> ListedTwinOf(Ref<Collider> collider) const;
    void PlayStep(bool onRightArm);
    void AnnounceLoss(bool right, bool left) const;

    bool isPlayer = false;
    Colliders rightArmColliders, leftArmColliders;
    Colliders colliderList;  ///< those of its own that touched in the last collision

    // The last footstep
    bool lastHapticPlayedIsForRightArm = false;
    float lastArmRotation = 0;
    double lastHapticArm = 0;
};
