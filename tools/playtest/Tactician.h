#pragma once

#include <limits>

#include "playtest/Strokes.h"

namespace Quorvane::Tarnhollow {
class PlayerBase;
}

namespace Playtest {

/// The bot's eye for the course. It watches one climber through one race, and says when to draw, and what. It reads
/// what no player can: the climber's course, its labels of the portions ahead, rays and spheres cast into the physics
/// world, whether the climber's body is frozen, and how many tiles long its arms are.
class Tactician {
public:
    /// With a `habit`, it draws nothing else, and that only for a climber with no arms.
    explicit Tactician(const Shape* habit = nullptr) : onlyStroke(habit) {}

    /// Null while the arms will do. Ask once a frame, and draw what it answers before asking again.
    const Shape* NextStroke(const Quorvane::Tarnhollow::PlayerBase& climber);

private:
    /// The strokes for the ground ahead, best first.
    using Plan = std::vector<const Shape*>;

    static const Plan& PlanFor(const Quorvane::Tarnhollow::PlayerBase& climber);
    bool IsStuck(const Quorvane::Tarnhollow::PlayerBase& climber);

    const Shape* onlyStroke;
    const Plan* plan = nullptr;
    std::size_t attempt = 0;  ///< strokes that have failed at the present obstacle
    float troubleX = 0;       ///< where the last one failed
    float drawnAt = -std::numeric_limits<float>::infinity();
    int fullTiles = 0;  ///< of the present arms, before any broke

    Vec2 anchor{0};  ///< the furthest that it has got with these arms
    float anchoredAt = 0;
};

}  // namespace Playtest
