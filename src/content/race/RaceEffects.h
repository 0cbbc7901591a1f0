#pragma once

#include "engine/core/Ref.h"

class Kit;
namespace Quorvane::Tarnhollow {
class QvPoolManager;
}

/// The pool manager's template, with those of its effects. The key and the drawing board put their own into it.
struct RaceEffects {
    explicit RaceEffects(const Kit& kit);

    Ref<Quorvane::Tarnhollow::QvPoolManager> poolManager;
};

void AddPoolManager(const Kit& kit);
