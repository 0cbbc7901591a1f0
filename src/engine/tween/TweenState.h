#pragma once

#include <optional>

#include "engine/tween/Tween.h"

/// One tween, delayed call or sequence, and how it plays.
struct Detail::TweenState {
    struct Part {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Entity> target;
    Ref<Entity> owner;
    bool isDelayedCall = false;

    // What changes. A delayed call or a sequence has none of it.
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    /// Runs once the start value is known, and may correct `to`, `length` or `shape`.
    std::function<void(TweenState&)> prepare;
    /// The value at an eased progress, when it isn't on the straight line.
    std::function<Vec4(const TweenState&, float)> shape;
    Vec4 from, to;
    std::optional<Vec4> fixedFrom;
    float length = 0;
    std::vector<Part> parts;  ///< in order of time
    double lastAppendedAt = 0;

    double duration = 0;  ///< of one loop
    double delay = 0;
    ::Ease ease = ::Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    AnimationCurve curve;
    int loops = 1;
    Loop loop = Loop::Restart;
    float timeScale = 1;
    bool relative = false, speedBased = false, unscaled = false, onStep = false;
    Tween::Callback onStart, onUpdate, onLoopComplete, onComplete, onKill;

    double position = 0;  ///< seconds played, over all loops
    int loopsDone = 0;
    bool begun = false, paused = false, ended = false;
    bool isPart = false;      ///< a sequence plays it
    bool partPlayed = false;  ///< to its end, in this pass of its sequence

    bool IsAlive() const { return !ended && (target || !target.WasSet()) && (owner || !owner.WasSet()); }
    double TotalDuration() const { return duration * std::max(loops, 1); }

    void Advance(double seconds);
    void Complete();
    void Kill();

private:
    void Begin();
    /// Returns whether that is the end.
    bool Seek(double time);
    void Show(int loopIndex, double timeInLoop);
    void PlayParts(double time);
    void RewindParts(double time);
    void Finish();
};
