#pragma once

#include "engine/tween/Tween.h"

/// Plays the tweens. Only the engine uses it.
class Tweens {
public:
    static Tween Start(std::shared_ptr<Detail::TweenState> state);
    /// For the factories: the state of a tween that has just been made.
    static Detail::TweenState& StateOf(const Tween& tween) { return *tween.state.lock(); }
    static void AdvanceFrame();
    static void AdvanceStep();
    static void Reset();
};
