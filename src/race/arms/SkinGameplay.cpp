/*
 * Changes how a climber moves, depending on the skin and the running experiments. For wheels,
 * RobotFoot looks for ground and raises OnFootCollision, Robot stores a thrust for that leg, and
 * Robot::DoUpdate turns the thrusts into velocity and clears them. PlayerPhysicSelector adds the
 * Robot when the race starts and passes events on to it; hands created earlier don't reach it, so
 * the start has to come first. Helicopter works by itself, timing a fall and reshaping the
 * velocity while it floats.
 */
#include "race/arms/SkinGameplay.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "race/racer/PlayerBase.h"
#include "services/abtest/ABTestHandler.h"

namespace Quorvane::Tarnhollow {

namespace {

constexpr float EmissionOnGround = 10;
constexpr float SteepestDownwardThrust = -0.2f;
constexpr float MomentumDecay = 10;
constexpr float FallingSpeed = 0.6f;

// Wheels also work under RV_START alone, which isn't enough for the helicopter. Without a handler
// the answer is false.
bool WheelsWork() { return SkinsHaveGameplay() || (ABTestHandler::instance && ABTestHandler::instance->RV_START()); }

}  // namespace

bool SkinsHaveGameplay() {
    const Ref<ABTestHandler> flags = ABTestHandler::instance;
    return flags && (flags->SkinsGameplay_ROBOT() || flags->SkinsGameplay_HELICO());
}

void RobotFoot::OnWake() {
    m_Player = Owner().GetInParent<PlayerBase>();
    m_IsSkinGameplay = WheelsWork();
}

void RobotFoot::OnStart() {
    Owner().Get<SphereCollider>()->SetEnabled(m_IsSkinGameplay);
    PauseFx();
}

void RobotFoot::OnFrame() {
    if (!m_IsSkinGameplay) return;
    const Vec3 velocity = m_Player->rigidBody->Velocity();
    // The cast leans along the motion, but never backward in x: a velocity of -3 in x and 0 in z
    // gives (3, -1, 0) before normalizing. The fixed -1 keeps the vector from being zero at rest.
    const Ray ahead{Owner().Position(), Math::Normalize(Vec3(std::abs(velocity.x), -1, velocity.z))};
    const LayerMask ground = m_Player->layerMaskForGround;
    auto hit = Physics::SphereCast(ahead, m_ColliderRadius, m_ColliderRadius, ground);
    // A cast ball doesn't see the ground that it starts in.
    if (!hit) hit = Physics::Raycast({ahead.origin, -Math::Up}, m_ColliderRadius, ground);
    if (hit) OnFootCollision.Raise(*hit);
    // This comes after the event, whose handler may have restarted the timer through StartFx, so
    // the effects stop only once contact has been gone for the delay.
    if (m_IsEmitting && Time::Now() - m_TimeStartFx > m_CheckActiveDelay) PauseFx();
}

void RobotFoot::StartFx(Vec3 moveDirection) {
    m_TimeStartFx = Time::Now();
    SetEmission(EmissionOnGround);
    for (const auto& effect : {m_DirtSpeedFX, m_SmokeFX})
        effect->Owner().SetRotation(Math::LookRotation(-moveDirection));
}

void RobotFoot::PauseFx() { SetEmission(0); }

void RobotFoot::SetEmission(float multiplier) {
    m_DirtSpeedFX->rate = m_EmitterDirt * multiplier;
    m_SmokeFX->rate = m_EmitterSmoke * multiplier;
    m_IsEmitting = multiplier > 0;
}

void Robot::OnWake() {
    m_Player = Owner().GetInParent<PlayerBase>();
    m_IsSkinGameplay = WheelsWork();
}

void Robot::Setup(Ref<GlobalFloat> legRotationSpeed, Ref<GlobalFloat> minForwardDirection,
                  Ref<GlobalFloat> steepGroundSpeed) {
    m_LegRotationSpeed = legRotationSpeed;
    m_MinForwardDirection = minForwardDirection;
    m_SteepGroundSpeed = steepGroundSpeed;
}

void Robot::OnHandsCreated(Ref<PlayerBase> racer) {
    if (racer != m_Player) return;
    right.foot = racer->RightHand()->Get<RobotFoot>();
    left.foot = racer->LeftHand()->Get<RobotFoot>();
    right.foot->OnFootCollision.Subscribe(this, &Robot::OnRightFootCollision);
    left.foot->OnFootCollision.Subscribe(this, &Robot::OnLeftFootCollision);
}

void Robot::Touch(Leg& leg, const RaycastHit& hit) {
    leg.contact = true;
    // Averages the direction along the ground with Right. With Forward on z and Right on x, a
    // normal of (-0.6, 0.8, 0) gives (0.8, 0.6, 0), and so a thrust of (0.9, 0.3, 0).
    leg.thrust = (Math::Normalize(glm::cross(hit.normal, Math::Forward)) + Math::Right) / 2.f;
    leg.foot->StartFx(leg.thrust);
}

void Robot::Lose(Leg& leg, bool isPlayer) {
    // An arm can break many times, but the first loss takes the wheel; later calls find no foot
    // and stop here.
    if (!leg.foot || isPlayer != m_Player->isPlayer) return;
    leg.foot->OnFootCollision.UnsubscribeAll(this);
    Destroy(std::exchange(leg.foot, nullptr)->Owner());
}

void Robot::DoUpdate() {
    if (!m_IsSkinGameplay) return;
    m_Player->speedRatioMultiplier = m_LegRotationSpeed->value;

    if (AnyLegInContact()) {
        const Vec3 sum = left.thrust + right.thrust;
        // Whatever the slopes add up to, x stays at or above the set minimum and y at or above
        // -0.2.
        m_LatestThrust = {std::max(sum.x, m_MinForwardDirection->value), std::max(sum.y, SteepestDownwardThrust), 0};
        m_LatestCollisionTime = Time::Now();
    } else if (m_LatestCollisionTime > 0 && Time::Now() < m_LatestCollisionTime + m_MomentumDuration) {
        // A frame of 0.02 seconds takes off a fifth, so a thrust of 5 becomes 4. Before the first
        // contact the collision time is -1, and this branch is skipped.
        m_LatestThrust = Math::Lerp(m_LatestThrust, Vec3(0), Time::Delta() * MomentumDecay);
    } else {
        return;
    }
    m_Player->ChangeVelocity(m_LatestThrust * m_SteepGroundSpeed->value * Time::Delta());
    // A contact counts for one update. The foot is carried over because the assignment replaces
    // the whole leg.
    for (Leg* leg : {&left, &right}) *leg = {leg->foot, Vec3(0), false};
}

void PlayerPhysicSelector::OnWake() {
    AnimationOnRVTaken->SetActive(false);
    _player = Owner().GetInParent<PlayerBase>();
}

void PlayerPhysicSelector::OnSkinUpdated(Ref<Object> skin, bool isPlayer) {
    if (isPlayer == _player->isPlayer) _skinPhysic = skin->GetInChildren<Collider>();
}

void PlayerPhysicSelector::OnRVTaken() {
    AnimationOnRVTaken->SetActive(true);
    _StartRVTween = Tween::LocalRotate(AnimationOnRVTaken, Vec3(0, -360, 0), 1, Turn::LocalAdd)
                        .Ease(Ease::Linear)
                        .Loops(Tween::Forever);
}

void PlayerPhysicSelector::OnGameStarted(bool started) {
    if (!started) return;
    AnimationOnRVTaken->SetActive(false);
    _StartRVTween.Kill();
    if (!_player->isPlayer || !StartRVTaken->value) return;

    _player->ForceShoesPrefab(RVTakenShoes);
    // Without a skin collider the shoes still change, but no robot is made and the forwarding
    // methods do nothing.
    if (!_skinPhysic) return;
    _robot = _skinPhysic->Owner().GetOrAdd<Robot>();
    _robot->Setup(m_LegRotationSpeed, m_MinForwardDirection, m_SteepGroundSpeed);
}

void PlayerPhysicSelector::DoUpdate() {
    if (_robot) _robot->DoUpdate();
}

void PlayerPhysicSelector::OnHandsCreated(Ref<PlayerBase> racer) {
    if (_robot) _robot->OnHandsCreated(racer);
}

void PlayerPhysicSelector::OnLeftFootDestroyed(bool isPlayer) {
    if (_robot) _robot->OnLeftFootDestroyed(isPlayer);
}

void PlayerPhysicSelector::OnRightFootDestroyed(bool isPlayer) {
    if (_robot) _robot->OnRightFootDestroyed(isPlayer);
}

void Helicopter::OnWake() {
    m_Player = Owner().GetInParent<PlayerBase>();
    m_Animator = Owner().Get<Animator>();
    m_IsSkinGameplay = SkinsHaveGameplay();
}

void Helicopter::SetSkinState(State state) {
    // Only a change of state reaches the animator, and the flag is true in Float alone.
    if (std::exchange(m_State, state) != state) m_Animator->SetBool("IsEffectActive", state == State::Float);
}

void Helicopter::DoUpdate() {
    if (!m_IsSkinGameplay) return;
    m_Player->speedRatioMultiplier *= m_LegRotationSpeed->value;

    const Vec3 velocity = m_Player->rigidBody->Velocity();
    if (velocity.y > 0) {
        SetSkinState(State::Rise);
        m_StartFallTime = -1;
    }
    if (velocity.y >= -FallingSpeed) return;

    // The clock starts only when coming from Rise, so each rise allows one glide. After Fall, the
    // velocity has to turn upward before there is another.
    if (m_State == State::Rise) {
        SetSkinState(State::GetReadyToFloat);
        m_StartFallTime = Time::Now();
    }
    const float falling = Time::Now() - m_StartFallTime;
    if (falling > m_FlyMaxDuration->value) {
        SetSkinState(State::Fall);
    } else if (falling > m_FlyMinDuration->value) {
        SetSkinState(State::Float);
        Glide(velocity, falling / m_FlyMaxDuration->value);
    }
}

void Helicopter::Glide(Vec3 velocity, float shareFlown) {
    // The blend stops at a half, so a forward maximum of 1.1 gives 1.05 at the end of the glide.
    // Only the difference is passed on: factors of (1.05, 0.5, 1) turn a velocity of (4, -2, 0)
    // into a change of (0.2, 1, 0).
    const float blend = shareFlown * 0.5f;
    const Vec3 factors(Math::Lerp(1, m_ForWardSpeedMax->value, blend),
                       Math::Lerp(m_DownWardSpeedMax->value, m_DownWardSpeedMin->value, blend), 1);
    m_Player->ChangeVelocity(velocity * factors - velocity);
}

}  // namespace Quorvane::Tarnhollow
