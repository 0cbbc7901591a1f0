#pragma once

#include "engine/core/Ref.h"

class Kit;
struct MenuCanvas;
namespace Ui {
class Frame;
}

/// The reward manager, the coin counter, the claim panel and the new-item panel.
/// Returns the target of coin flights, which serves as their parent too.
Ref<Ui::Frame> AddRewards(const Kit& kit, const MenuCanvas& menu);
