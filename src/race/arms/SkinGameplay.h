#pragma once

// Ways of moving that come with a look: wheels for hands, and a rotor to glide on.

#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

class Animator;
class ParticleSystem;

namespace Quorvane::Tarnhollow {

class PlayerBase;

/// Whether an experiment gives skins such powers.
bool SkinsHaveGameplay();

/// A wheel at the end of an arm. It reports the ground under it, and throws up dirt.
class RobotFoot : public Component {
public:
    Event<const RaycastHit&> OnFootCollision;
    Ref<ParticleSystem> m_DirtSpeedFX, m_SmokeFX;
    float m_EmitterDirt = 1, m_EmitterSmoke = 1;  ///< particles a second, before the multiplier
    float m_CheckActiveDelay = 0.05f;             ///< the effects outlast a contact by this long
    float m_ColliderRadius = 0.32f;

    void StartFx(Vec3 moveDirection);
    void PauseFx();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void SetEmission(float multiplier);

    Ref<PlayerBase> m_Player;
    float m_TimeStartFx = -1;
    bool m_IsEmitting = false;
    bool m_IsSkinGameplay = false;
};

/// Turns the wheels' contacts into thrust.
class Robot : public Component {
public:
    float m_MomentumDuration = 0.2f;  ///< a contact goes on pushing, ever less, for this long

    void Setup(Ref<GlobalFloat> legRotationSpeed, Ref<GlobalFloat> minForwardDirection,
               Ref<GlobalFloat> steepGroundSpeed);
    void DoUpdate();
    void OnHandsCreated(Ref<PlayerBase> racer);
    void OnLeftFootCollision(const RaycastHit& hit) { Touch(left, hit); }
    void OnRightFootCollision(const RaycastHit& hit) { Touch(right, hit); }
    void OnLeftFootDestroyed(bool isPlayer) { Lose(left, isPlayer); }
    void OnRightFootDestroyed(bool isPlayer) { Lose(right, isPlayer); }
    bool AnyLegInContact() const { return left.contact || right.contact; }

private:
    struct Leg {
        Ref<RobotFoot> foot;
        // Since the last update
        Vec3 thrust;
        bool contact = false;
    };

    void OnWake() override;
    static void Touch(Leg& leg, const RaycastHit& hit);
    void Lose(Leg& leg, bool isPlayer);

    Ref<PlayerBase> m_Player;
    Ref<GlobalFloat> m_LegRotationSpeed, m_MinForwardDirection, m_SteepGroundSpeed;
    Leg left, right;
    Vec3 m_LatestThrust;
    float m_LatestCollisionTime = -1;
    bool m_IsSkinGameplay = false;
};

/// Gives the player wheels for the race, if the video before the start was watched.
class PlayerPhysicSelector : public Component, public TickedByChannel {
public:
    Ref<GlobalBool> StartRVTaken;
    Ref<Object> RVTakenShoes;
    Ref<Object> AnimationOnRVTaken;  ///< circles the climber until the race starts
    Ref<GlobalFloat> m_LegRotationSpeed, m_MinForwardDirection, m_SteepGroundSpeed;

    void OnSkinUpdated(Ref<Object> skin, bool isPlayer);
    void OnRVTaken();
    void OnGameStarted(bool started);

    // These go to the robot, when there is one.
    void DoUpdate();
    void OnHandsCreated(Ref<PlayerBase> racer);
    void OnLeftFootDestroyed(bool isPlayer);
    void OnRightFootDestroyed(bool isPlayer);

private:
    void OnWake() override;

    Ref<PlayerBase> _player;
    Ref<Collider> _skinPhysic;
    Ref<Robot> _robot;
    Tween _StartRVTween;
};

/// Lets a falling climber float forward for a while.
class Helicopter : public Component, public TickedByChannel {
public:
    enum class State { Fall, Float, Rise, GetReadyToFloat };

    // Factors on the velocity, applied anew on each frame of the glide
    Ref<GlobalFloat> m_DownWardSpeedMax, m_DownWardSpeedMin, m_ForWardSpeedMax;
    Ref<GlobalFloat> m_FlyMinDuration, m_FlyMaxDuration;  ///< seconds into a fall
    Ref<GlobalFloat> m_LegRotationSpeed;

    void DoUpdate();
    State SkinState() const { return m_State; }
    void SetSkinState(State state);

private:
    void OnWake() override;
    void Glide(Vec3 velocity, float shareFlown);

    Ref<PlayerBase> m_Player;
    Ref<Animator> m_Animator;
    State m_State = State::Rise;
    float m_StartFallTime = -1;
    bool m_IsSkinGameplay = false;
};

}  // namespace Quorvane::Tarnhollow
