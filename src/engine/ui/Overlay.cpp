/*
 * Draws boxes and wrapped text for debug displays straight into a draw list and keeps nothing
 * between frames. Areas measured from the top left are turned into screen rectangles with y up
 * just before they are painted. The caller owns the scroll distance: it passes it in and stores
 * what comes back.
 */
#include "engine/ui/Overlay.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextBlock.h"

namespace Ui {
namespace {

Rect OnScreen(Overlay::Area area) {
    // On a screen 1080 high, an area at y 20 with a height of 100 goes from 960 to 1060.
    const float top = Screen::Size().y - area.y;
    return {{area.x, top - area.height}, {area.x + area.width, top}};
}

TextBlock Typeset(std::string_view text, const Overlay::Style& style, float width) {
    // A text block measures in font sizes, not pixels: a width of 140 at size 14 is 10. Its size
    // must be multiplied by the font size to get pixels again.
    return {ReadLetters(text, style.richText, style.fontSize), width / style.fontSize};
}

}  // namespace

void Overlay::Box(Area area, Color color) { painter.Quad(OnScreen(area), {}, {.color = color}); }

void Overlay::Label(Area area, std::string_view text, const Style& style) {
    Typeset(text, style, area.width).Paint(painter, OnScreen(area), Anchor::TopLeft, style.fontSize, {style.color});
}

float Overlay::ScrollingLabel(Area area, std::string_view text, const Style& style, float scroll, float barWidth) {
    const TextBlock block = Typeset(text, style, area.width - barWidth);
    // A text shorter than the area counts as just as long, so it can't scroll and its bar fills
    // the whole height.
    const float length = std::max(block.Size().y * style.fontSize, area.height);
    if (length <= 0) return 0;
    const Rect window = OnScreen(area);
    if (Input::PointerHeld() && !Input::PointerWentDown() && window.Contains(Input::PointerPosition())) {
        scroll += Input::PointerDelta().y;
    }
    scroll = Math::Clamp(scroll, 0, length - area.height);

    painter.List().PushClip(window);
    block.Paint(painter, window, Anchor::TopLeft, style.fontSize, {.color = style.color, .offset = {0, scroll}});
    painter.List().PopClip();

    const float barLeft = area.x + area.width - barWidth, shown = area.height / length;
    Box({barLeft, area.y, barWidth, area.height}, Color::White.WithAlpha(0.15f));
    // With a text of 400 in an area of 100, the bar is 25 high, and at the furthest scroll of 300
    // it starts at 75 and so ends at the bottom.
    Box({barLeft, area.y + scroll * shown, barWidth, area.height * shown}, Color::White.WithAlpha(0.5f));
    return scroll;
}

OverlayDrawer::OverlayDrawer() { sortingOrder = std::numeric_limits<int>::max(); }

void OverlayDrawer::Draw(DrawList& list, const Camera*) {
    Painter painter(list);
    Overlay overlay(painter);
    OnOverlay(overlay);
}

}  // namespace Ui
