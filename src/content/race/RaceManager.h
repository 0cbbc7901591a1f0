#pragma once

#include "engine/core/Ref.h"

class Kit;
namespace Quorvane::Tarnhollow {
class GameManager;
}

/// Builds the race's templates, and reads their tables.
void BuildRaceSections(const Kit& kit);

/// Puts the game manager into the race scene, with all that it needs: view, drawing rig, destroyers, label and crown.
Ref<Quorvane::Tarnhollow::GameManager> AddRace(const Kit& kit);
