#pragma once

#include "engine/core/Ref.h"

class Kit;
struct MenuCanvas;
namespace Ui {
class Frame;
}

/// The manager, the selector with its home button, and the result of a run. `coinTarget` is where rewards fly to.
void AddTimeAttack(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget);

/// For the race scene: the running time and its targets.
void AddRunDisplay(const Kit& kit);
