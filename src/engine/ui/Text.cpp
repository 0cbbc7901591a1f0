#include "engine/ui/Text.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextBlock.h"

namespace Ui {
namespace {

/// Everything but the string itself that the lines depend on.
auto SettingsOf(const Text& text) {
    const Vec2 room = text.wrap || text.shrinkToFit ? text.Frame().Size() : Vec2(0);
    return std::tuple(room, text.fontSize, text.minFontSize, text.lineSpacing, text.wrap, text.shrinkToFit,
                      text.richText);
}

/// The highest size in the range that `fits`, or else the lowest.
template <class Fits>
float LargestThat(Fits fits, float low, float high) {
    constexpr int Halvings = 8;
    if (low >= high || fits(high)) return high;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

/// Shows the `WorldText` on its object to the cameras.
class WorldTextRenderer : public Drawable {
public:
    bool IsDrawnBy(const Camera* camera) const override { return camera && camera->Sees(Owner()); }

    void ListMeshes(std::vector<MeshInstance>&) override {
        if (text) sortingOrder = text->sortingOrder;
    }

    void Draw(DrawList& list, const Camera*) override {
        if (!text || !text->IsEnabled()) return;
        Painter painter(list);
        painter.Begin(Owner().WorldMatrix());
        text->Paint(painter);
    }

    Ref<WorldText> text;
};

}  // namespace

struct Text::Cache {
    std::string text;
    decltype(SettingsOf(std::declval<Text>())) settings;
    TextBlock block;
    float fittedSize = 0;
    Vec2 preferredSize;
};

const Text::Cache& Text::Typeset() const {
    const auto settings = SettingsOf(*this);
    if (cache && cache->text == text && cache->settings == settings) return *cache;

    const std::vector<Letter> letters = ReadLetters(text, richText, fontSize);
    // A frame that was sized to the letters must hold them, whatever the rounding.
    const Vec2 room = Frame().Size() * 1.0001f;
    const auto setAt = [&](float size) {
        return TextBlock(letters, wrap ? room.x / size : TextBlock::NoWrapping, lineSpacing);
    };
    const auto fits = [&](float size) {
        const TextBlock block = setAt(size);
        return !block.SplitsAWord() && glm::all(glm::lessThanEqual(block.Size() * size, room));
    };

    Cache made{text, settings, setAt(fontSize), shrinkToFit ? LargestThat(fits, minFontSize, fontSize) : fontSize};
    made.preferredSize = made.block.Size() * fontSize;
    if (made.fittedSize != fontSize) made.block = setAt(made.fittedSize);
    cache = std::make_shared<const Cache>(std::move(made));
    return *cache;
}

std::string Text::PlainText() const { return Spell(ReadLetters(text, richText)); }

Vec2 Text::PreferredSize() const { return Typeset().preferredSize; }

float Text::FittedFontSize() const { return Typeset().fittedSize; }

Rect Text::LetterBounds() const {
    const Rect area = Frame().LocalRect();
    const Vec2 size = Typeset().block.Size() * FittedFontSize();
    const Vec2 corner = area.min + (area.Size() - size) * alignment;
    return {corner, corner + size};
}

void Text::Paint(Painter& painter) const {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    const Cache& set = Typeset();
    const Rect area = Frame().LocalRect();
    const float shrunk = set.fittedSize / fontSize;
    const auto paintBacking = [&](Color backing, Vec2 offset) {
        // The coats overlap, so a backing that faded evenly would show through the fading face and darken it.
        const Color faded = backing.WithAlpha(backing.a * std::pow(color.a, 5.f));
        set.block.Paint(painter, area, alignment, set.fittedSize,
                        {faded, outlineWidth * shrunk, offset * shrunk, false});
    };

    paintBacking(shadowColor, shadowOffset);
    if (outlineWidth > 0) paintBacking(outlineColor, Vec2(0));
    set.block.Paint(painter, area, alignment, set.fittedSize, {color}, icons);
}

void WorldText::OnWake() {
    Frame();
    Owner().GetOrAdd<WorldTextRenderer>()->text = this;
}

}  // namespace Ui
