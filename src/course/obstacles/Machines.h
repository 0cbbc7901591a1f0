#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/components/TickedByChannel.h"

class MeshBender;
class MeshRenderer;
class Rigidbody;

namespace Quorvane::Tarnhollow {
class PlayerBase;
}

namespace Orlam {

/// Takes the racer that enters its trigger to `endPos`, and comes back for the next.
class Elevator : public Component {
public:
    Ref<Object> endPos;
    Ref<Object> platform;     ///< it starts where the elevator is
    float elevatorSpeed = 1;  ///< units a second
    float waitBeforeMovingBack = 1;

    void DoMove();

private:
    void OnTriggerEnter(Collider& other) override;

    Tween Travel(Vec3 to);
    void Carry(float progress);
    void MoveBack();

    bool _elevatorActive = false;
    Vec3 _beginPos;
    Tween _elevatorTween;
    Ref<Quorvane::Tarnhollow::PlayerBase> _player;
};

/// A wheel of bent tiles that a racer sets rolling. It falls apart at its limit, or when it has taken too long.
class RollingWheel : public Component, public TickedByChannel {
public:
    Ref<Rigidbody> rigidBody;
    Ref<Object> wheelHorizontalLimit;
    Ref<Object> wheelDoor;
    bool rotateDoor = false;

    void DoUpdate();
    void StopWheel();

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

    bool _rolling = false, _stopped = false;
    std::vector<Ref<MeshBender>> _splineObjects;
    float _lifeTime = 0;
};

}  // namespace Orlam

namespace Escalator {

class Escalator;

/// One step of an `Escalator`.
class Stair : public Component {
public:
    Ref<Rigidbody> body;
    Ref<MeshRenderer> mesh;
    Ref<Collider> col;

    Ref<Stair> connectedStair;  ///< the one whose place it moves to
    Vec3 startPos, targetPos;
};

/// Slides every stair below it to the place of the next, and snaps them all back, for ever. The stair that wraps round
/// crosses the whole flight, and should be neither seen nor solid.
class Escalator : public Component {
public:
    float speed = 0.15f;  ///< seconds from one place to the next
    bool reversed = false;

    void UpdateConnectedStair();
    void LaunchAnimation();

private:
    void OnStart() override;

    void Slide(float share) const;
    void Restart();

    std::vector<Ref<Stair>> allStair;
};

}  // namespace Escalator

/// Turns its object about its own axes.
class ConstantRotation : public Component, public TickedByChannel {
public:
    float rotSpeed = 0;  ///< degrees a second
    Vec3 axis;
    bool rot = false;
    bool randomizeDirection = false;  ///< it turns the other way each time it is enabled

    void Go() { rot = true; }
    void Stop() { rot = false; }
    void SetSpeed(float aSpeed) { rotSpeed = aSpeed; }
    void ONFixedUpdate(bool started);

private:
    void OnEnable() override;
};

/// Moves its object there and back, for as long as it plays.
class TweenAnimation : public Component {
public:
    Vec3 offset;
    float seconds = 1;  ///< each way
    float delay = 0;
    Ease ease = Ease::InOutSine;

    /// From the start.
    void Play();
    /// Back at the start.
    void Rewind();
    void SetTimeScale(float scale);

private:
    void OnWake() override { rest = Owner().LocalPosition(); }

    Vec3 rest;
    float timeScale = 1;
    Tween tween;
};

/// Plays, stops and paces a group of animations together.
class StepInside : public Component {
public:
    std::vector<Ref<TweenAnimation>> tweenAnimations;
    float defaultTimeScale = 1;

    void DOPlay();
    void DOPause();
    void UpdateTimeScale(float t);
    /// To 1 / `t`, doubled or halved until it is neither too slow nor too fast to watch.
    void SetTweenDefaultTimeScale(float t);
};

/// A marker, for whoever looks for it.
class ForceStepInside : public Component {};
