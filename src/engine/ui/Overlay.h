#pragma once

#include <string_view>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace Ui {

class Painter;

/// Immediate-mode drawing over everything else, for debug displays. Unlike the rest of the UI, it measures in pixels
/// from the top left of the screen.
class Overlay {
public:
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct Style {
        float fontSize = 14;
        Color color = Color::White;
        bool richText = false;
    };

    explicit Overlay(Painter& target) : painter(target) {}

    void Box(Area area, Color color);
    /// Wrapped, from the top left of the area.
    void Label(Area area, std::string_view text, const Style& style);
    /// A label that is dragged up and down, with a bar at its right. Returns the new distance from the top of the text,
    /// which is `scroll` kept within the ends.
    float ScrollingLabel(Area area, std::string_view text, const Style& style, float scroll, float barWidth);

private:
    Painter& painter;
};

/// A component that draws on the overlay.
class OverlayDrawer : public Drawable {
public:
    OverlayDrawer();

    /// Each time a frame is drawn.
    virtual void OnOverlay(Overlay& overlay) = 0;

    bool IsDrawnBy(const Camera* camera) const final { return camera == nullptr; }
    void Draw(DrawList& list, const Camera* camera) final;
};

}  // namespace Ui
