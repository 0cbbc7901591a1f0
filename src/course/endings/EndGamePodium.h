#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"

class Animator;
namespace Quorvane::Tarnhollow {
class PlayerBase;
}

/// The winner takes a trophy and dances on the podium, with the camera circling round it.
///
/// Its object carries both the approach trigger and the trophy's solid.
class EndGamePodium : public Component {
public:
    static constexpr const char* TROPHY_TRIGGER = "Collect";
    static constexpr float PLAYER_DANCE_ROTATION_MAX = 25;
    static constexpr float PLAYER_DANCE_JUMP_HEIGHT = 0.5f;
    static constexpr float PLAYER_DANCE_STEP_DURATION = 0.3f;
    static constexpr float DANCE_CAMERA_DISTANCE_FACTOR = 1.5f;
    static constexpr float DANCE_CAMERA_TURN_DURATION = 10;
    static constexpr float DANCE_CAMERA_INITIAL_REPOSITION_DURATION = 1.5f;
    static constexpr float DELAY_TO_SHOW_UI = 1;
    static constexpr float MIN_X_VELOCITY = 1.5f, MAX_X_VELOCITY = 3;

    Ref<Object> MainCamPos;
    Ref<Object> FinalPos;  ///< the winner's place
    Ref<Animator> Trophy;
    std::vector<Ref<Object>> FirstElements, SecondElements, OnTouchFX;
    Ref<QvGameEvent> onWinAnimationDone;

    void OnPlayerReachEndLine(bool isPlayer);
    void OnPlayerReachedTrophy();
    void DoLoopHappySequence();

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void CircleWinner();

    Ref<Quorvane::Tarnhollow::PlayerBase> _player;
    bool _playerArrived = false, _reachedTrophy = false;
    Tween _happySequenceDance, _happySequenceCamera;
};
