/*
 * Switches off what enters its triggers, and moves the trailing one forward as checkpoints are
 * reached.
 */
#include "course/level/Destroyer.h"

#include "course/level/LevelPortion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "framework/util/Layers.h"

namespace {

constexpr float StartsBehind = 100;
constexpr float StaysBehind = 10;
constexpr float SecondsToCatchUp = 3;

}  // namespace

void DestroyerBase::OnTriggerEnter(Collider& other) {
    Object& object = other.Owner();
    const bool isPortionEnd = object.Layer() == Layers::PORTION_END_POSITION;
    // An end marker outside a portion falls through to the cases below.
    if (const Ref<LevelPortion> portion = isPortionEnd ? object.GetInParent<LevelPortion>() : nullptr) {
        portion->SetActive(false);
    } else if (const Ref<Rigidbody> body = other.AttachedBody()) {
        body->Owner().SetActive(false);
    } else {
        object.SetActive(false);
    }
}

void DestroyerFollowPlayer::Init(Ref<Object> player, Ref<Object> opponent) {
    if (std::exchange(isInit, true)) return;
    Owner().SetPosition(player->Position() - Math::Right * StartsBehind);
    checkpointPositionPLAYER = Owner().Position();
    hasOpponent = static_cast<bool>(opponent);
    if (hasOpponent) checkpointPositionOPPONENT = Owner().Position();
    UpdatePosition();
}

void DestroyerFollowPlayer::Advance(Vec3& furthest, Vec3 reached) {
    // A checkpoint behind the furthest one doesn't pull the trigger back.
    if (reached.x <= furthest.x) return;
    furthest = reached;
    UpdatePosition();
}

void DestroyerFollowPlayer::UpdatePosition() {
    float hindmost = checkpointPositionPLAYER.x;
    // Without an opponent that position stays at -1000 and would hold the trigger back, hence the
    // flag. With the racers at 120 and 80 the trigger heads for 70.
    if (hasOpponent) hindmost = std::min(hindmost, checkpointPositionOPPONENT.x);
    // Ends the earlier move, so that two don't compete. The new one takes three seconds whatever
    // the distance.
    Tween::Kill(Owner());
    Tween::Move(Owner(), Axis::X, hindmost - StaysBehind, SecondsToCatchUp)
        .Ease(Ease::Linear)
        .OnPhysicsStep()
        .Unscaled();
}
