#pragma once

#include "engine/core/Ref.h"

class Kit;
namespace Quorvane::Tarnhollow {
class Opponent;
class Player;
}  // namespace Quorvane::Tarnhollow

/// The two racers' templates, tuned and listening to their channels. They take their scale from their course.
struct Racers {
    explicit Racers(const Kit& kit);

    Ref<Quorvane::Tarnhollow::Player> player;
    Ref<Quorvane::Tarnhollow::Opponent> opponent;
};
