#pragma once

#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

class EndGameJump;
class EndGameStadiumManager;
class MeshRenderer;
namespace Quorvane::Tarnhollow {
class PlayerBase;
}
namespace Ui {
class Text;
}

/// One block of the landing field.
class EndGameJumpArrival : public Component {
public:
    Ref<Ui::Text> CoinText;
    std::vector<Ref<Object>> ReachedFX;
    Ref<MeshRenderer> BlocRenderer;

    void Init(Ref<EndGameJump> ending, int coinValue, Color inactive, Color active);
    int CoinValue() const { return _coinValue; }

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<EndGameJump> _endGameJump;
    Color _colorActive;
    int _coinValue = 0;
};

struct ArrivalDatas {
    Ref<EndGameJumpArrival> Arrival;
    int Coins = 0;
    Color InactiveColor, ActiveColor;
};

/// The trigger at the lip of the ramp.
class EndGameJumpStart : public Component {
public:
    Ref<::EndGameJump> EndGameJump;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Carries the winner from the line to a ramp, and throws it as far as its speed at the line has earned. The block
/// on which it comes to rest adds to the level's coins.
class EndGameJump : public Component, public TickedByChannel {
public:
    static constexpr float MIN_VELOCITY_X = 2;
    static constexpr float MAX_CAMERA_JUMP_FOV = 50;  ///< added to the field of view at full speed
    static constexpr float CAMERA_FOV_CHANGE_ANIM_SPEED = 1;
    static constexpr float CAMERA_FOV_CHANGE_DURATION = 1;
    static constexpr float ARM_DESTROY_PART_DELAY = 0.1f;

    int MinJumpPower = 1000, MaxJumpPower = 10000;  ///< forces, which act for one physics step
    int MaxPlayerSpeeed = 10;                       ///< earns the full force
    Ref<QvGameEvent> onWinAnimationDone;
    Ref<Object> Clouds, BoostFX;
    std::vector<ArrivalDatas> Arrivals;
    /// The player's course gets one, placed against `StadiumParent`. It may be absent.
    Ref<EndGameStadiumManager> StadiumManagerPrefab;
    Ref<Object> StadiumParent;
    // The camera's places are in its rig.
    Vec3 cameraPositionStartPosition{-10, 4, -3.25f}, cameraPointAxis{-0.16f, 0, 1};
    Vec3 cameraJumpPosition{-12.25f, 12, 3.2f}, cameraJumpPointAxis{0, 0.1f, 1};

    /// It ignores the flag, which the win has cleared.
    void ONUpdate(bool gameIsStarted);
    void DoJump();
    void OnArrival(int coins);

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

    void BuildStadium();
    void WatchRunUp();
    void WatchFlight(float speedShare);
    void CarryToRamp();
    void CheckLanding();
    Routine CrumbleArms();

    Ref<Quorvane::Tarnhollow::PlayerBase> _player;
    bool _started = false, _hasJump = false, _isArrived = false;
    float _initialSpeed = 0;
    int _coinsEarned = 0;
};
