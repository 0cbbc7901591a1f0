#pragma once

#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

class Animator;
namespace Quorvane::Tarnhollow {
class PlayerBase;
}

/// The end of a bonus level: a chest springs up beyond the line, and opens when the winner runs into it.
///
/// Its object carries both the approach trigger and `ChestCollider`.
class EndGameChest : public Component, public TickedByChannel {
public:
    static constexpr const char* OPEN_TRIGGER = "Open";
    // Real seconds
    static constexpr float OPEN_UI_DELAY = 0.5f;
    static constexpr float MAX_WAIT_FOR_SLOW_ONES = 2;
    static constexpr float CAMERA_FOCUS_SPEED = 3;

    Ref<Object> Chest, GoldPile;
    Ref<Animator> Anim;
    Ref<Object> Particles;
    Ref<Object> MainCamPos;
    Ref<Collider> ChestCollider;
    Ref<QvGameEvent> onWinAnimationDone;

    /// It ignores the flag, which the win has cleared.
    void ONUpdate(bool gameIsStarted);
    void OnPlayerReachEndLine(bool isPlayer);
    void OnPlayerReachedChest();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void OpenChest();

    Ref<Quorvane::Tarnhollow::PlayerBase> _player;
    bool _chestAppeared = false, _chestOpened = false;
};
