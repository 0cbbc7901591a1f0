#pragma once

// The small extras round a race: coins on the card, wheels and a rotor for the climber, and the two video buttons.

#include "engine/scene/Object.h"

class Kit;
class Table;
namespace Quorvane::Internal {
class QvLineDrawingExtrusion;
}

/// The coins before the start, and the dots where the ink runs out.
void AddCardExtras(const Kit& kit, Quorvane::Internal::QvLineDrawingExtrusion& drawing);
/// For the player's template. `tuning` is the racers' table.
void AddWheelsAndRotor(const Kit& kit, const Table& tuning, Ref<Object> player);
/// Wheels for the coming race, and the skipping of a level.
void AddVideoButtons(const Kit& kit);
