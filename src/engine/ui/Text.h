#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

class Sprite;

namespace Ui {

/// UTF-8 text in the game's typeface.
///
/// Rich text knows `<color=#rrggbb>`, `<size=40>` and `<size=80%>` with their closing tags, `<br>`, and `<sprite=0>`
/// for one of `icons`. `<b>` and `<i>` are accepted and change nothing. Any other tag is shown as it stands.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    Vec2 alignment = Anchor::Center;
    /// Lines break at the frame's width.
    bool wrap = false;
    /// The letters get smaller, down to `minFontSize`, until the text fits in the frame.
    bool shrinkToFit = false;
    float minFontSize = 12;
    float lineSpacing = 1;

    bool richText = true;
    std::vector<Ref<Sprite>> icons;

    /// At most about a sixth of the font size.
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear;

    /// The text without its tags.
    std::string PlainText() const;
    /// The room it takes at its full size; when it wraps, within the frame's width.
    Vec2 PreferredSize() const;
    /// The size it is shown at, after any shrinking.
    float FittedFontSize() const;
    /// The box around its lines as they are shown, in its own space.
    Rect LetterBounds() const;

    void Paint(Painter& painter) const override;

private:
    struct Cache;
    const Cache& Typeset() const;

    mutable std::shared_ptr<const Cache> cache;
};

/// Text that stands in the world with no canvas, and is read from its object's -z side. Its sizes are in the object's
/// units. Its frame matters only to alignment, wrapping and shrinking.
class WorldText : public Text {
public:
    WorldText() { fontSize = 1; }

    int sortingOrder = 0;

private:
    void OnWake() override;
};

}  // namespace Ui
