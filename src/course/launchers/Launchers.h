#pragma once

#include "engine/tween/Tween.h"
#include "geometry/path/Easing.h"

class BezierCurve;
class SpringLauncher;

namespace Quorvane::Tarnhollow {
class PlayerBase;
}

/// A zone that flies a racer along a path, once the racer is inside it and has touched its spring, in either order.
class PathLauncher : public Component {
public:
    /// The launcher that is carrying each racer.
    static inline Ref<PathLauncher> pathLauncherPlayer, pathLauncherOpponent;

    Ref<BezierCurve> bezierCurve;
    Ref<Object> rabbit;  ///< the guide that the racer is pulled after
    Ref<SpringLauncher> springLauncher;
    float duration = 1;
    float speed = 1;    ///< above 0 it sets `duration`: 1 is 15 units of path a second
    float lerp = 0.5f;  ///< share of the way to the guide that each step closes
    EaseType easingType = EaseType::Lerp;
    float splinePrecision = 0.05f;
    float changeCameraSpeedTo = 0.1f;
    float cameraSmoothTransformDefaultSpeed = 0.1f;

    bool IsLaunched() const { return launched; }

    void OnSpringCollision();
    void ResetLauncher();
    /// Launches the racer that it last held, wherever that is.
    void ActivateNextLauncher();
    float CustomEase(float elapsed, float total) const { return Easing::Ease(easingType, 0, 1, elapsed / total); }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TakeOff();
    void FlightStep();
    void Land();
    void LeaveSlots();
    AnimationCurve SampledEase() const;

    Ref<Quorvane::Tarnhollow::PlayerBase> playerBase;
    bool isEntered = false, hasTouched = false, launched = false;
    bool launchAnimation = false;
    Vec3 lastRabbitPos;
    Vec3 newLimits;
    Tween tween;   ///< the flight
    Tween tween2;  ///< the limits narrowing again after it
};

/// The plate on a coil that sets off a `PathLauncher`.
class SpringLauncher : public Component {
public:
    // In the spring's own units.
    static constexpr float PlateAtRest = 0.5f, CoilAtRest = 0.45f;

    Ref<Object> top;
    Ref<Object> spring;
    Ref<Collider> collider;
    Ref<PathLauncher> pathLauncher;  ///< the one above, when none is given

    void LaunchAnimation();

private:
    void OnWake() override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// Boosts the first racer whose body enters its trigger, and disappears.
class BoosterScript : public Component {
public:
    float BoostPower = 3;
    float BoostDuration = 2;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override { Tween::Kill(Owner()); }

    bool hasStarted = false;
};
