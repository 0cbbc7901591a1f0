#pragma once

#include "engine/core/Ref.h"

class Kit;
namespace Quorvane::Tarnhollow {
class GameManager;
}

/// Puts the camera, the sun, the sky and the scenery into the race scene, and hands the manager its parts of them.
void AddRaceView(const Kit& kit, Quorvane::Tarnhollow::GameManager& manager);
/// Reads data/view.json and builds the scenery.
void BuildRaceView(const Kit& kit);
