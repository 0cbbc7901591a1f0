/*
 * Runs a door from a racer's arrival to its opening. Meet sends an opponent straight to Done,
 * while a player's door moves to PlayerEntered, announces its shape, and waits there for
 * OnDrawingDone to bring verdicts until one is good. The checkpoint door adds a nearly stopped
 * clock and a camera move on entry, and undoes the camera move on a pass; the portion door watches
 * the racer's x instead of a trigger. State guards every entry point, so a door is met once and
 * verdicts reach only the door that waits.
 */
#include "race/door/DrawingBoard.h"

#include "course/level/Level.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Constraints.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Animator.h"
#include "geometry/spline/Spline.h"
#include "race/door/PlayerSplineAnalyser.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"
#include "services/abtest/ABTestHandler.h"

namespace Quorvane::Tarnhollow {

namespace {

/// The camera turns on scaled time, which all but stands still at the board.
constexpr float FrozenLookSpeed = 75000;

}  // namespace

void DrawingDoor::ChooseSpline(LineRendererFromSpline& display) {
    // The door owns its copy of the shape and removes the old one before making the next, so
    // repeated misses do not pile up copies. The template itself is never destroyed here.
    if (_currentSpline) Destroy(_currentSpline->Owner());
    const Ref<Spline> shape =
        SplineToReproduce ? SplineToReproduce : PlayerSplineAnalyser::Instance()->GetRandomSpline();
    display.Spline = _currentSpline = Instantiate(shape, Owner());
    display.Draw();
}

void DrawingDoor::Meet(PlayerBase& racer) {
    if (racer.isPlayer) return DoPlayerEntered(racer);
    DoorAnim->Play("DrawingComplete");
    DoComplete();
}

void DrawingDoor::DoPlayerEntered(PlayerBase& p) {
    DoorAnim->SetTrigger("Start");
    GameManager::instance->RedoDrawTextAnim();
    DoorPivot->SetEnabled(true);
    // The state changes before the event goes out, so a listener that calls back into the door
    // already finds it waiting.
    _currentState = State::PlayerEntered;
    OnPlayerReachedDrawingBoard->Raise(_currentSpline, p.isPlayer);
}

void DrawingDoor::OnDrawStarted() {
    if (_currentState == State::PlayerEntered) DoorAnim->SetTrigger("Draw");
}

void DrawingDoor::OnDrawingDone(Ref<Spline> /*s*/, bool isGood) {
    // A stroke can end while this door is untouched or already open; such a verdict must not move
    // it.
    if (_currentState != State::PlayerEntered) return;
    DoorAnim->SetTrigger(isGood ? "Done" : "Fail");
    if (isGood) {
        OnPassed();
        DoComplete();
    } else {
        // This runs before the event because it may swap the shape: the event must carry the new
        // one, not a copy that has just been destroyed.
        OnFailed();
        OnPlayerReachedDrawingBoard->Raise(_currentSpline, true);
    }
}

void DrawingDoor::DoComplete() {
    const Ref<Object> leaf = DoorPivot->Owner();
    const auto swing = [&](float degrees, float seconds, Ease ease) {
        return Tween::LocalRotate(leaf, Vec3(0, degrees, 0), seconds, Turn::LocalAdd).Ease(ease);
    };
    // Each turn adds to the one before: -110 + 30 - 20 + 10 leaves the leaf at -90 degrees from
    // where it began, after overshooting and rocking back. The swing starts at 0.5 seconds and
    // lasts 0.8.
    Tween::Sequence(leaf)
        .Insert(0.5f, swing(-110, 0.3f, Ease::OutBack))
        .Append(swing(30, 0.2f, Ease::Linear))
        .Append(swing(-20, 0.2f, Ease::Linear))
        .Append(swing(10, 0.1f, Ease::Linear));
    // The way is clear at once, without waiting for the swing to end.
    DoorPivot->SetEnabled(false);
    _currentState = State::Done;
}

void DrawingBoard::OnStart() { ChooseSpline(*LineRenderer); }

void DrawingBoard::OnFailed() { ChooseSpline(*LineRenderer); }

void DrawingBoard::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBase> racer = PlayerBase::WithBody(other);
    // The state test keeps a racer that touches the trigger again from restarting a door that is
    // waiting or open.
    if (racer && CurrentState() == State::Inactive) Meet(*racer);
}

void DrawingBoard::DoPlayerEntered(PlayerBase& p) {
    const Vec3 position = p.Owner().Position();
    p.Owner().SetPosition({PlayerPos->Position().x, position.y, position.z});
    DrawingDoor::DoPlayerEntered(p);

    SmoothLookAtConstraint& lookAt = *GameManager::instance->smoothLookAt;
    // The pose is saved in local terms, before the tween and the look-at disturb it, so that the
    // way back ends in the right place on a rig that may have moved.
    _initialCameraPosition = lookAt.Owner().LocalPosition();
    _initialCameraRotation = lookAt.Owner().LocalEuler();
    _anim = Tween::Move(lookAt.Owner(), CameraPosition->Position(), 0.9f).Unscaled();
    lookAt.SetEnabled(true);
    lookAt.target = CameraTargetPoint;
    lookAt.speed = FrozenLookSpeed;
}

void DrawingBoard::OnFrame() {
    // Set anew every frame for as long as the door waits, so a change of scale made elsewhere does
    // not last.
    if (CurrentState() == State::PlayerEntered) Time::SetScale(FrozenTimeScale);
}

void DrawingBoard::OnDestroy() {
    // A level left at the board must not hand its stopped clock to the next.
    if (CurrentState() == State::PlayerEntered) Time::SetScale(1);
}

void DrawingBoard::OnPassed() {
    SmoothLookAtConstraint& lookAt = *GameManager::instance->smoothLookAt;
    // A quick pass can come before the 0.9 second approach is over, and two tweens would then pull
    // the camera to different places.
    _anim.Kill();
    _anim = Tween::Sequence(lookAt.Owner())
                .Append(Tween::LocalMove(lookAt.Owner(), _initialCameraPosition, 1))
                .Join(Tween::LocalRotate(lookAt.Owner(), _initialCameraRotation, 1))
                .Unscaled();
    // Left on, the constraint would keep turning the camera to the board against the rotation
    // tween.
    lookAt.SetEnabled(false);
    lookAt.target = nullptr;
    lookAt.speed = 1;
}

void DrawingBoardV2::OnRaceStarted() {
    const GameManager& race = *GameManager::instance;
    const bool forPlayer = Owner().GetInParent<Level>()->isPlayer;
    const bool farCamera = ABTestHandler::instance->CAM_FARTHER();
    _player = forPlayer ? Ref<PlayerBase>(race.player) : Ref<PlayerBase>(race.opponent);
    InformationPanel->SetActive(forPlayer && !farCamera);
    // The opponent's door needs no shape, as Meet opens it without one.
    if (forPlayer) ChooseSpline(farCamera ? *BoardLineRenderer : *WarningLineRenderer);
    if (!_player) Owner().SetActive(false);
}

void DrawingBoardV2::OnFrame() {
    if (CurrentState() != State::Inactive || !_player) return;
    // A comparison rather than a collision, so a racer that passes the mark between two frames is
    // still caught.
    if (_player->Owner().Position().x >= TriggerPosition->Position().x) OnPlayerReachedPosition();
}

void DrawingBoardV2::OnPlayerReachedPosition() { Meet(*_player); }

void DrawingBoardV2::DoComplete() {
    DrawingDoor::DoComplete();
    InformationPanelOutline->OwnMaterial()->color = Color::Green;
}

}  // namespace Quorvane::Tarnhollow
