#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Frame.h"

namespace Ui {

class Painter;

/// A widget that shows something in its frame. Its fields are read when it is drawn, so they can simply be written.
class Graphic : public Widget {
public:
    Color color = Color::White;
    /// It stops touches. Buttons and other pointer handlers take theirs without it.
    bool raycastTarget = false;

    virtual void Paint(Painter& painter) const = 0;
};

}  // namespace Ui
