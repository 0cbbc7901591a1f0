/*
 * Drives a winner up a ramp, launches it and pays out for the block it reaches. The first racer
 * through the trigger becomes _player, and its entry speed is kept for the launch. ONUpdate works
 * only while that racer is marked as first: CarryToRamp until DoJump has set _hasJump,
 * CheckLanding after it. Arrival blocks report their value through OnArrival, and CheckLanding
 * banks the latest one and raises the event once.
 */
#include "course/endings/EndGameJump.h"

#include "course/endings/EndGameStadiumManager.h"
#include "course/level/Level.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Constraints.h"
#include "engine/render/Renderer.h"
#include "framework/components/LevelCoins.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/util/Layers.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "services/abtest/ABTestHandler.h"

using namespace Quorvane::Tarnhollow;

namespace {

constexpr float LookSpeed = 5;
constexpr float FarCameraZoom = 0.4f;
// Compared with a squared length, so it stands for a speed of about 0.32.
constexpr float RestingSpeedSquared = 0.1f;

bool CrowdIsWithPlayer() { return GameManager::instance && GameManager::instance->canPlayFxPlayer; }

}  // namespace

void EndGameJumpArrival::Init(Ref<EndGameJump> ending, int coinValue, Color inactive, Color active) {
    _endGameJump = ending;
    _coinValue = coinValue;
    _colorActive = active;
    BlocRenderer->colorOverride = inactive;
}

void EndGameJumpArrival::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBase> racer = PlayerBase::WithBody(other);
    if (!racer || !_endGameJump || !racer->finishedFirst) return;
    _endGameJump->OnArrival(_coinValue);
    BlocRenderer->colorOverride = _colorActive;
    for (const Ref<Object>& effect : ReachedFX) effect->SetActive(true);
}

void EndGameJumpStart::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == Tags::Player) EndGameJump->DoJump();
}

void EndGameJump::OnWake() {
    for (const ArrivalDatas& block : Arrivals) {
        block.Arrival->Init(this, block.Coins, block.InactiveColor, block.ActiveColor);
    }
    Clouds->SetActive(false);
    BoostFX->SetActive(false);
    BuildStadium();
}

void EndGameJump::BuildStadium() {
    const Ref<Level> level = Owner().GetInParent<Level>();
    if (!StadiumManagerPrefab || !level || !level->isPlayer) return;
    const Ref<EndGameStadiumManager> stadium = Instantiate(StadiumManagerPrefab);
    stadium->Setup(*level, StadiumParent);
    stadium->DisableIfNewLevelBonus(level->isBonusLevel);
}

void EndGameJump::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBase> racer = PlayerBase::WithBody(other);
    if (!racer || std::exchange(_started, true)) return;
    _player = racer;
    // Read now because CarryToRamp may later overwrite the velocity, and the jump must reflect the
    // speed at entry.
    _initialSpeed = racer->rigidBody->Velocity().x;
    if (racer->isPlayer) WatchRunUp();

    BoostFX->SetParent(racer->Owner());
    BoostFX->SetLocalScale(Vec3(1));
    BoostFX->SetLocalPosition(Vec3(0));
}

void EndGameJump::WatchRunUp() {
    const Ref<GameManager> race = GameManager::instance;
    const Ref<ABTestHandler> flags = ABTestHandler::instance;
    // When the opponent has already won and DEFEAT_FASTER is on, the camera is left as it was.
    if (!race || (race->opponent && race->opponent->finishedFirst && flags->DEFEAT_FASTER())) return;

    if (flags->CAM_FARTHER()) {
        const Ref<Object> boom = race->smoothLookAt->Owner().Parent();
        // Dividing by 0.4 makes the rig 2.5 times as large, which moves a camera placed inside it
        // further out in the same direction.
        Tween::Scale(boom, boom->LocalScale() / FarCameraZoom, 0.5f);
    }
    race->ConfigureNewSmoothLookAtLocal(_player->Owner(), LookSpeed, cameraPositionStartPosition, 1, cameraPointAxis);
    Clouds->SetActive(true);
}

void EndGameJump::ONUpdate(bool /*gameIsStarted*/) {
    if (!_player || !_player->rigidBody || !_player->finishedFirst || _isArrived) return;
    _hasJump ? CheckLanding() : CarryToRamp();
}

void EndGameJump::CarryToRamp() {
    _player->DoUpdate(true);
    BoostFX->SetActive(true);
    // A winner moving at 1.2 is raised to 2 with a slight upward push, so that a slow one still
    // gets to the ramp; faster ones keep their velocity.
    if (_player->rigidBody->Velocity().x < MIN_VELOCITY_X) _player->rigidBody->SetVelocity({MIN_VELOCITY_X, 1, 0});
}

void EndGameJump::DoJump() {
    if (!_player || std::exchange(_hasJump, true)) return;
    HapticHelper::MediumImpact();
    StartRoutine(CrumbleArms());
    if (!_player->finishedFirst) return;

    // With the default values, a speed of 5 gives a share of 0.5 and a force of 5500; at 10 or
    // more the clamp holds the force at 10000.
    const float speedShare = Math::Clamp01(_initialSpeed / static_cast<float>(MaxPlayerSpeeed));
    const float power = Math::Lerp(static_cast<float>(MinJumpPower), static_cast<float>(MaxJumpPower), speedShare);
    if (CrowdIsWithPlayer()) SoundManager::PlayFX("SOUND OHH");
    _player->rigidBody->AddForce({power, power, 0});
    if (_player->isPlayer) WatchFlight(speedShare);
}

Routine EndGameJump::CrumbleArms() {
    while (_player && _player->DestroyArmsAnimated()) co_await WaitSeconds(ARM_DESTROY_PART_DELAY);
    // Runs once DestroyArmsAnimated returns false. The racer is tested again because it may have
    // vanished during a wait.
    if (_player) _player->DestroyArm();
}

void EndGameJump::WatchFlight(float speedShare) {
    const Ref<GameManager> race = GameManager::instance;
    if (!race) return;
    race->ConfigureNewSmoothLookAtLocal(_player->Owner(), LookSpeed, cameraJumpPosition, 2, cameraJumpPointAxis);

    const Ref<Camera> camera = race->smoothLookAt->Owner().Get<Camera>();
    const float usual = camera->fieldOfView;
    Tween::Field(camera, camera->fieldOfView, usual + MAX_CAMERA_JUMP_FOV * speedShare, CAMERA_FOV_CHANGE_ANIM_SPEED);
    // Starts after 2 seconds: one for the widening, one held wide. The target was read before
    // either tween, so the view returns to its starting angle.
    Tween::Field(camera, camera->fieldOfView, usual, CAMERA_FOV_CHANGE_ANIM_SPEED)
        .Delay(CAMERA_FOV_CHANGE_ANIM_SPEED + CAMERA_FOV_CHANGE_DURATION);
}

void EndGameJump::OnArrival(int coins) {
    if (_player && _player->isPlayer) HapticHelper::LightImpact();
    // Overwrites instead of adding: a racer that bounces from a 10 block onto a 20 block earns 20.
    _coinsEarned = coins;
}

void EndGameJump::CheckLanding() {
    const Rigidbody& body = *_player->rigidBody;
    // An opponent never gets past this test, so its win raises no event here.
    if (!_player->isPlayer || !(body.IsSleeping() || Math::SqrLength(body.Velocity()) <= RestingSpeedSquared)) return;

    if (CrowdIsWithPlayer()) SoundManager::PlayFX("SOUND CLAP");
    HapticHelper::MediumImpact();
    _isArrived = true;
    if (const Ref<LevelCoins> coins = LevelCoins::current) {
        coins->set_coinsEarned(coins->coinsEarned() + _coinsEarned);
    }
    if (onWinAnimationDone) onWinAnimationDone->Raise();
}
