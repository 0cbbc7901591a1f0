#pragma once

#include "engine/core/Ref.h"

class Kit;
struct MenuCanvas;
namespace Ui {
class Frame;
}

/// Both upgrade panels, of which the flags keep one.
void AddUpgradePanels(const Kit& kit, const MenuCanvas& menu);

/// `coinTarget` is where its coins fly to.
void AddOfflineEarnings(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget);

/// For the race scene: what shows and hides the home screen's feature buttons.
void AddHomeButtonRule(const Kit& kit);
