#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Ui {
class Canvas;
class Text;
}  // namespace Ui

/// A racer's name, over its head. It hangs on a canvas just in front of the race's camera, so that no scenery hides it,
/// and it keeps whole on the screen for as long as its racer may be seen, sliding along the edge where the racer is
/// near it or just beyond it.
class NameTag : public Component {
public:
    Ref<Object> racer;
    Vec3 above{0};  ///< the point that it marks, in the racer's own units
    Ref<Ui::Canvas> canvas;
    Ref<Ui::Text> text;
    float margin = 16;  ///< kept from the edges, in the canvas's units
    float top = 0;      ///< kept clear at the top, in the canvas's units, for what is shown over the race

private:
    void OnLate() override;
};
