/*
 * Reveals a chest for the first racer to enter the trigger, provided it won, and opens it on
 * contact. The trigger and the line can be crossed in either order, so OnTriggerEnter replays
 * OnPlayerReachEndLine when the line came first. ONUpdate drives the remembered racer until
 * OpenChest sets _chestOpened.
 */
#include "course/endings/EndGameChest.h"

#include "engine/physics/Collision.h"
#include "engine/render/Constraints.h"
#include "engine/scene/Animator.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/util/Layers.h"
#include "race/flow/GameManager.h"
#include "race/racer/PlayerBase.h"

using namespace Quorvane::Tarnhollow;

void EndGameChest::OnStart() {
    Anim->SetEnabled(false);
    Chest->SetLocalScale(Vec3(0));
    GoldPile->SetLocalScale(Vec3(0));
    ChestCollider->SetEnabled(false);
}

void EndGameChest::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBase> racer = PlayerBase::WithBody(other);
    // The racer test comes first, so a stray collider can't use up the one-time latch.
    if (!racer || std::exchange(_chestAppeared, true)) return;
    _player = racer;
    if (racer->hasEnteredFinishingLine) OnPlayerReachEndLine(racer->isPlayer);
}

void EndGameChest::OnPlayerReachEndLine(bool isPlayer) {
    if (!_player || _player->isPlayer != isPlayer || !_player->finishedFirst) return;
    Anim->SetEnabled(true);
    ChestCollider->SetEnabled(true);
    if (!isPlayer) return;

    GameManager& race = *GameManager::instance;
    race.cameraSmoothTransform->SetEnabled(false);
    race.ConfigureNewSmoothLookAt(Chest, CAMERA_FOCUS_SPEED, MainCamPos->Position(), 2);
    // A player who hasn't touched the chest after two real seconds is treated as if it had; if
    // contact came sooner, _chestOpened makes this call do nothing.
    Tween::After(this, MAX_WAIT_FOR_SLOW_ONES, [this] { OnPlayerReachedChest(); }).Unscaled();
}

void EndGameChest::ONUpdate(bool /*gameIsStarted*/) {
    if (_player && !_chestOpened) _player->DoUpdate(true);
}

void EndGameChest::OnCollisionEnter(const Collision& collision) {
    if (collision.collider->Owner().tag == Tags::Player) OnPlayerReachedChest();
}

void EndGameChest::OnPlayerReachedChest() {
    if (!_chestAppeared || _chestOpened) return;
    _player->ForceStopPlayer();
    if (_player->finishedFirst) OpenChest();
}

void EndGameChest::OpenChest() {
    const bool forPlayer = _player->isPlayer;
    if (forPlayer) HapticHelper::MediumImpact();
    Anim->SetTrigger(OPEN_TRIGGER);
    // Set before the delay, so that further contacts during the half second can't open the chest
    // twice.
    _chestOpened = true;
    Tween::After(this, OPEN_UI_DELAY, [this, forPlayer] {
        Particles->SetActive(true);
        if (!forPlayer) return;
        onWinAnimationDone->Raise();
        SoundManager::PlayFX("SOUND CLAP BONUS CHESS END");
    }).Unscaled();
}
