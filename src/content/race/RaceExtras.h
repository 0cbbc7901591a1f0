#pragma once

#include <array>

#include "engine/core/Ref.h"

class Kit;
namespace Quorvane::Tarnhollow {
class Crown;
class TutoAnimation;
}  // namespace Quorvane::Tarnhollow

/// The crown and the tutorial hands. Building it also gives the opponent its emoji and its names.
struct RaceExtras {
    explicit RaceExtras(const Kit& kit);

    Ref<Quorvane::Tarnhollow::Crown> crown;
    std::array<Ref<Quorvane::Tarnhollow::TutoAnimation>, 3> hands;  ///< by `TUTO_TYPE`
};

void AddNicknameManager(const Kit& kit);
