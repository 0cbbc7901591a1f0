#pragma once

#include "engine/ui/Canvas.h"

/// Offers a boost at the start of a level.
// TODO: the offer.
class BoosterButton : public Component {
public:
    Ref<Ui::Canvas> canvas;

    void HideButton(bool /*fast*/, bool /*desactivate*/) {}
};
