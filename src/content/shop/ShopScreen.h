#pragma once

#include "engine/scene/Object.h"

class Kit;
struct MenuCanvas;
namespace Ui {
class Frame;
}
namespace MorvekPackages::Tool::Shop {
class ButtonMetasVisibilityHandler;
}

/// The shop, its screen and its button on the home screen. The wheel's and the free chest's buttons join the handler
/// that it returns.
Ref<MorvekPackages::Tool::Shop::ButtonMetasVisibilityHandler> AddShop(const Kit& kit, const MenuCanvas& menu,
                                                                      Ref<Ui::Frame> coinTarget);

/// The template of the free-skin offer, which loads itself by path.
struct SkinOffer {
    explicit SkinOffer(const Kit& kit);
};
