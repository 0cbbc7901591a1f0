/*
 * Runs the podium finish from the approach to an endless victory dance. The first racer through
 * the trigger is remembered, and OnPlayerReachEndLine dresses the podium for its place, whichever
 * of trigger and line comes first. OnFrame then governs its speed until contact calls
 * OnPlayerReachedTrophy, which hands the body from physics to tweens. A winner goes on to
 * DoLoopHappySequence, and a winning player also to CircleWinner.
 */
#include "course/endings/EndGamePodium.h"

#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/Constraints.h"
#include "engine/scene/Animator.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/util/Layers.h"
#include "race/flow/GameManager.h"
#include "race/racer/PlayerBase.h"

using namespace Quorvane::Tarnhollow;

namespace {

constexpr float TrophyRise = 2;
constexpr float DanceFieldOfView = 105;

void SwitchAll(const std::vector<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& object : objects) object->SetActive(on);
}

Object& CameraObject() { return GameManager::instance->smoothLookAt->Owner(); }

}  // namespace

void EndGamePodium::OnWake() {
    for (const auto* objects : {&FirstElements, &SecondElements, &OnTouchFX}) SwitchAll(*objects, false);
}

void EndGamePodium::OnDestroy() {
    // Both tweens loop forever and nothing else here ends them.
    _happySequenceDance.Kill();
    _happySequenceCamera.Kill();
}

void EndGamePodium::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBase> racer = PlayerBase::WithBody(other);
    if (!racer || std::exchange(_playerArrived, true)) return;
    _player = racer;
    if (racer->hasEnteredFinishingLine) OnPlayerReachEndLine(racer->isPlayer);
}

void EndGamePodium::OnPlayerReachEndLine(bool isPlayer) {
    if (!_player || _player->isPlayer != isPlayer) return;
    SwitchAll(FirstElements, _player->finishedFirst);
    SwitchAll(SecondElements, !_player->finishedFirst);
    if (!isPlayer || !_player->finishedFirst) return;

    GameManager& race = *GameManager::instance;
    race.cameraSmoothTransform->SetEnabled(false);
    race.ConfigureNewSmoothLookAt(_player->Owner(), 3, MainCamPos->Position(), 2, Vec3(-0.1f, 0, 1));
}

void EndGamePodium::OnFrame() {
    if (_reachedTrophy || !_player || !_player->hasEnteredFinishingLine) return;
    _player->DoUpdate(true);
    Rigidbody& body = *_player->rigidBody;
    const Vec3 velocity = body.Velocity();
    // Keeps the approach between 1.5 and 3: a winner at 1.2 is set to 2 with a small hop, while a
    // racer at 4 is cut to 3 and keeps its other components. A slow loser isn't pushed.
    if (_player->finishedFirst && velocity.x < MIN_X_VELOCITY) {
        body.SetVelocity({2, 2, 0});
    } else if (velocity.x > MAX_X_VELOCITY) {
        body.SetVelocity({MAX_X_VELOCITY, velocity.y, velocity.z});
    }
}

void EndGamePodium::OnCollisionEnter(const Collision& collision) {
    if (collision.collider->Owner().tag == Tags::Player) OnPlayerReachedTrophy();
}

void EndGamePodium::OnPlayerReachedTrophy() {
    if (!_playerArrived || std::exchange(_reachedTrophy, true)) return;
    _player->ForceStopPlayer();
    // Physics has to let go before the tween below moves the racer, or the two would fight over
    // its position.
    _player->DisablePhysic();
    if (!_player->finishedFirst) return;

    Tween::After(this, 0.1f, [this] {
        _player->HandsUp();
        Tween::Move(_player->Owner(), FinalPos->Position(), 0.2f).Owner(this).OnComplete([this] {
            DoLoopHappySequence();
        });
    }).Unscaled();
    Trophy->SetTrigger(TROPHY_TRIGGER);
    Tween::LocalMove(Trophy->Owner(), Axis::Y, TrophyRise, 0.3f).Relative();

    if (_player->isPlayer) {
        HapticHelper::MediumImpact();
        const Ref<Camera> camera = CameraObject().Get<Camera>();
        Tween::Field(camera, camera->fieldOfView, DanceFieldOfView, 0.2f);
        Tween::After(this, DELAY_TO_SHOW_UI, [this] { onWinAnimationDone->Raise(); }).Unscaled();
    }
    SwitchAll(OnTouchFX, true);
}

void EndGamePodium::DoLoopHappySequence() {
    const Ref<Object> dancer = _player->Owner();
    const float floor = FinalPos->Position().y;
    // Height and lean run side by side within a step, and the steps follow each other. Capturing
    // by reference holds because the lambda is used only inside this function.
    const auto step = [&](float height, float lean, Ease ease) {
        _happySequenceDance.Append(Tween::Move(dancer, Axis::Y, height, PLAYER_DANCE_STEP_DURATION).Ease(ease))
            .Join(Tween::LocalRotate(dancer, Vec3(lean, 0, 0), PLAYER_DANCE_STEP_DURATION).Ease(ease));
    };
    _happySequenceDance = Tween::Sequence(dancer);
    // One loop is four steps of 0.3 seconds, 1.2 in all: up leaning 25, down upright, up leaning
    // -25, down upright. The haptic tick falls at the top of each hop.
    for (const float lean : {PLAYER_DANCE_ROTATION_MAX, -PLAYER_DANCE_ROTATION_MAX}) {
        step(floor + PLAYER_DANCE_JUMP_HEIGHT, lean, Ease::OutBack);
        _happySequenceDance.AppendCallback(HapticHelper::LightImpact);
        step(floor, 0, Ease::InBack);
    }
    _happySequenceDance.Loops(Tween::Forever);
    if (_player->isPlayer) CircleWinner();
}

void EndGamePodium::CircleWinner() {
    const Vec3 winner = _player->Owner().Position();
    // With the winner at (0, 0, 0) and the camera at (-4, 2, 0), away is (6, -3, 0) and start is
    // (-6, 3, 0). The lap then stays at height 3 and runs through (0, 3, -6), (6, 3, 0) and (0, 3,
    // 6) back to start.
    const Vec3 away = (winner - CameraObject().Position()) * DANCE_CAMERA_DISTANCE_FACTOR;
    const Vec3 start = winner - away;
    const Vec3 hub(winner.x, start.y, winner.z), across(away.x, 0, away.z), aside(away.z, 0, -away.x);
    const std::vector<Vec3> lap{hub + aside, hub + across, hub - aside, start};

    GameManager::instance->ConfigureNewSmoothLookAt(FinalPos, 5, start, DANCE_CAMERA_INITIAL_REPOSITION_DURATION,
                                                    Math::Forward);
    // Waits for the move to start, the point where the lap closes. The lap is captured by value
    // because this function has returned by then.
    Tween::After(this, DANCE_CAMERA_INITIAL_REPOSITION_DURATION, [this, lap] {
        _happySequenceCamera =
            Tween::Path(CameraObject(), lap, DANCE_CAMERA_TURN_DURATION).Ease(Ease::Linear).Loops(Tween::Forever);
    }).Unscaled();
}
