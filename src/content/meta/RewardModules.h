#pragma once

#include "engine/core/Ref.h"

class Kit;
struct MenuCanvas;
namespace Ui {
class Frame;
}
namespace MorvekPackages::Tool::Shop {
class ButtonMetasVisibilityHandler;
}

/// The chest room, the free chest and the wheel under their wrapper, and the home buttons of the last two.
void AddRewardModules(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget,
                      Ref<MorvekPackages::Tool::Shop::ButtonMetasVisibilityHandler> homeButtons);
