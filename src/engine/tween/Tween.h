#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

enum class Loop { Restart, Yoyo, Incremental };
enum class PathKind { Linear, CatmullRom };
enum class Axis { X, Y, Z };
/// How a rotation reads its angles.
enum class Turn {
    Shortest,   ///< as where to end, by the shorter way about each axis
    Beyond360,  ///< as where to end, whole turns included
    LocalAdd,   ///< as a turn about the object's own axes
    WorldAdd,   ///< as a turn about the world's axes
};

namespace Detail {
struct TweenState;
}

/// A handle to a change that plays over time: `Tween::Scale(door, Vec3(0), 0.25f).Ease(Ease::InBack).Delay(1)`.
///
/// A tween belongs to a target. It goes on while that is inactive and dies silently with it. It reads its start value
/// at its first advance, after its delay. An ended or empty handle ignores every call; `Instantiate` copies it as
/// empty.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    Tween(const Tween& other);
    Tween& operator=(const Tween&) = default;

    /// Any float, Vec2, Vec3, Vec4 or Color, through a getter and a setter.
    template <class Get, class Set>
    static Tween Value(Ref<Entity> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to,
                       float seconds) {
        using T = decltype(to);
        return Make(
            target, [get] { return Pack(T(get())); }, [set](Vec4 value) mutable { set(Unpack<T>(value)); }, Pack(to),
            seconds);
    }
    /// A field of the target: `Tween::Field(this, boost, Vec3(0), 0.5f)`.
    template <class T>
    static Tween Field(Ref<Entity> target, T& field, std::type_identity_t<T> to, float seconds) {
        return Value(
            target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }
    static Tween Float(Ref<Entity> target, float from, float to, float seconds, std::function<void(float)> set);

    static Tween Move(Ref<Object> object, Vec3 to, float seconds);
    static Tween Move(Ref<Object> object, Axis axis, float to, float seconds);
    static Tween LocalMove(Ref<Object> object, Vec3 to, float seconds);
    static Tween LocalMove(Ref<Object> object, Axis axis, float to, float seconds);
    static Tween Scale(Ref<Object> object, Vec3 to, float seconds);
    static Tween Scale(Ref<Object> object, Axis axis, float to, float seconds);
    static Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween Rotate(Ref<Object> object, const Quat& to, float seconds);
    static Tween LocalRotate(Ref<Object> object, const Quat& to, float seconds);

    /// Out by `punch` and back, swinging `vibrato` times a second; `elasticity` is how far it swings past the start.
    static Tween PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds);
    static Tween LocalJump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds);
    /// From where the object is, through world points, at an even pace before easing.
    static Tween Path(Ref<Object> object, std::vector<Vec3> points, float seconds, PathKind kind = PathKind::Linear);
    /// The same for any position.
    static Tween Path(Ref<Entity> target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                      std::vector<Vec3> points, float seconds, PathKind kind = PathKind::Linear);

    /// Calls back after scaled seconds, unless `owner` is gone; add `.Unscaled()` for real ones. It dies with its
    /// owner, but `Kill(owner)` passes it by. With no owner it belongs to the application, and outlives scenes.
    static Tween After(Ref<Entity> owner, float seconds, Callback callback);

    /// An empty timeline. A tween put into it plays only as a part of it, and its own delay shifts it.
    static Tween Sequence(Ref<Entity> target);
    Tween Append(const Tween& tween) const;
    /// Starts together with the last one appended.
    Tween Join(const Tween& tween) const;
    Tween Insert(float at, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float at, Callback callback) const;

    /// Out-quad unless set; sequences, punches and jumps are linear.
    Tween Ease(::Ease ease, float overshoot = DefaultOvershoot) const;
    Tween Ease(AnimationCurve curve) const;
    Tween Delay(float seconds) const;
    /// The end value is an offset from the start value.
    Tween Relative() const;
    /// Plays from the given value, which it sets at once, to the present one.
    Tween From() const;
    /// The duration is a speed, in units a second.
    Tween SpeedBased() const;
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// Ignores `Time::Scale`.
    Tween Unscaled(bool unscaled = true) const;
    /// Advances with the physics step, not the frame.
    Tween OnPhysicsStep() const;
    Tween TimeScale(float scale) const;
    /// It also dies with `owner`. For a callback that captures `this` when the target is something else.
    Tween Owner(Ref<Entity> owner) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnLoopComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// When it ends, completed or killed; not when its target dies.
    Tween OnKill(Callback callback) const;

    /// Not yet completed or killed.
    bool IsAlive() const;
    /// Seconds played, over all loops.
    float Elapsed() const;
    void Pause() const;
    void Resume() const;
    /// Ends where it is, with no completion.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween is left alone.
    void Complete() const;

    static void Kill(Ref<Entity> target);
    static void Complete(Ref<Entity> target);
    static bool IsTweening(Ref<Entity> target);
    /// Every tween and every delayed call.
    static void KillAll();

    /// Multiplies every tween's time, scaled or not.
    static float GlobalTimeScale();
    static void SetGlobalTimeScale(float scale);

private:
    friend class Tweens;
    explicit Tween(const std::shared_ptr<Detail::TweenState>& started) : state(started) {}

    static Tween Make(Ref<Entity> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                      float seconds);
    template <class Change>
    Tween With(Change change) const;
    template <class T>
    Tween With(T Detail::TweenState::*setting, std::type_identity_t<T> value) const;

    static Vec4 Pack(float v) { return {v, 0, 0, 0}; }
    static Vec4 Pack(Vec2 v) { return {v, 0, 0}; }
    static Vec4 Pack(Vec3 v) { return {v, 0}; }
    static Vec4 Pack(Vec4 v) { return v; }
    static Vec4 Pack(Color v) { return {v.r, v.g, v.b, v.a}; }
    template <class T>
    static T Unpack(Vec4 v) {
        if constexpr (std::is_same_v<T, float>) {
            return v.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return {v.x, v.y, v.z, v.w};
        } else {
            return T(v);
        }
    }

    std::weak_ptr<Detail::TweenState> state;
};
