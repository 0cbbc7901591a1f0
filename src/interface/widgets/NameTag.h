#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Ui {
class Canvas;
class Text;
}  // namespace Ui

/// A racer's name, over its head, and the badge that it may wear over the name. They hang on a canvas just in front of
/// the race's camera, so that no scenery hides them, and they keep whole on the screen for as long as their racer may
/// be seen, sliding along the edge where the racer is near it or just beyond it. Further off they shrink away where
/// they stand, rather than leave cut. They also keep from under a word of the start label, which is shown over the race
/// at the start and at a door.
class NameTag : public Component {
public:
    Ref<Object> racer;
    Vec3 above{0};  ///< the point that it marks, in the racer's own units
    Ref<Ui::Canvas> canvas;
    Ref<Ui::Text> text;
    /// Over the name, and kept whole with it: the side of its square, in the canvas's units. It may come and go.
    Ref<Object> badge;
    float badgeSize = 0;
    float margin = 32;  ///< kept from the edges, in the canvas's units
    float top = 0;      ///< kept clear at the top, in the canvas's units, for what is shown over the race

private:
    static constexpr float FoldSeconds = 0.15f;  ///< to shrink away, or to come back

    void OnLate() override;

    float shown = -1;  ///< its scale; below 0 until it is first placed, which shows it at once as it should be
};
