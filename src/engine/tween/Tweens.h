#pragma once

#include "engine/tween/Tween.h"

/// Plays the tweens. Only the engine uses it.
class Tweens {
public:
    static Tween Start(std::shared_ptr<Detail::TweenState> state);
    static void AdvanceFrame();
    static void AdvanceStep();
    static void Reset();
};
