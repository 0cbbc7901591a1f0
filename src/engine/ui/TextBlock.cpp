#include "engine/ui/TextBlock.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"

namespace Ui {
namespace {

// In ems. The baseline lies so that capitals and digits are centred in their line.
constexpr float LineHeight = 1.16f;
constexpr float CapitalsMiddle = 0.36f;
constexpr float IconSize = 1;
constexpr float IconAdvance = 1.08f;
/// A little air between letters, which a heavy face needs once it is outlined.
constexpr float Tracking = 0.012f;

/// The lowest level of the field that still has a smooth edge outside it.
constexpr float LeastThreshold = 0.06f;

float AdvanceOf(std::span<const Letter> letters, std::size_t index) {
    const Letter& letter = letters[index];
    if (letter.character == 0) return IconAdvance * letter.scale;
    const float kerning =
        index + 1 < letters.size() ? Font::Kerning(letter.character, letters[index + 1].character) : 0;
    return (Font::Advance(letter.character) + kerning + Tracking) * letter.scale;
}

bool IsIdeographic(char32_t character) { return character >= 0x2e80 && character <= 0xffef; }

bool MayBreakBetween(char32_t left, char32_t right) {
    constexpr std::u32string_view NeverFirst = U" ,.!?:;)，。、！？：；）》」”";
    constexpr std::u32string_view NeverLast = U"(（《「“";
    if (left == ' ') return true;
    if (NeverFirst.find(right) != NeverFirst.npos || NeverLast.find(left) != NeverLast.npos) return false;
    return IsIdeographic(left) || IsIdeographic(right);
}

void PaintGlyph(Painter& painter, const Letter& letter, Vec2 pen, float em, const TextBlock::Coat& coat) {
    const Font::GlyphPicture& picture = Font::Picture(letter.character);
    if (!picture.region.texture) return;
    DrawVertex style{.color = coat.color};
    if (coat.isFace && letter.color) style.color = letter.color->WithAlpha(letter.color->a * coat.color.a);
    style.threshold = std::max(0.5f - coat.growth / em / Font::FieldReach / 2, LeastThreshold);
    painter.Quad({pen + picture.area.min * em, pen + picture.area.max * em}, picture.region, style);
}

void PaintIcon(Painter& painter, const Sprite& icon, Vec2 pen, float em, float alpha) {
    const Vec2 middle = pen + Vec2(IconAdvance / 2, CapitalsMiddle) * em;
    const Vec2 half = icon.Size() / std::max({icon.Size().x, icon.Size().y, 1.f}) * IconSize * em / 2.f;
    const Rect area{middle - half, middle + half};
    painter.Quad(area, icon.Region(painter.List().PixelsAcross(area)), {.color = Color::White.WithAlpha(alpha)});
}

}  // namespace

TextBlock::TextBlock(const std::vector<Letter>& letters, float maxWidth, float lineSpacing) {
    for (std::size_t first = 0; first < letters.size();) {
        const std::size_t end = EndOfLine(letters, first, maxWidth);
        AddLine(std::span(letters).subspan(first, end - first), lineSpacing);
        first = end < letters.size() && letters[end].character == '\n' ? end + 1 : end;
    }
}

std::size_t TextBlock::EndOfLine(const std::vector<Letter>& letters, std::size_t first, float maxWidth) {
    float width = 0;
    std::size_t lastBreak = first;
    for (std::size_t i = first; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n') return i;
        if (i > first && MayBreakBetween(letters[i - 1].character, character)) lastBreak = i;
        width += AdvanceOf(letters, i);
        if (width <= maxWidth || character == ' ' || i == first) continue;
        splitsAWord |= lastBreak == first;
        return lastBreak == first ? i : lastBreak;
    }
    return letters.size();
}

void TextBlock::AddLine(std::span<const Letter> letters, float lineSpacing) {
    Line line;
    float x = 0, scale = letters.empty() ? 1 : 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const float start = std::exchange(x, x + AdvanceOf(letters, i));
        scale = std::max(scale, letters[i].scale);
        if (letters[i].character == ' ') continue;
        line.letters.push_back({letters[i], start});
        line.width = x;
    }
    const float top = lines.empty() ? 0 : size.y + LineHeight * scale * (lineSpacing - 1);
    line.baseline = top + (LineHeight / 2 + CapitalsMiddle) * scale;
    size = {std::max(size.x, line.width), top + LineHeight * scale};
    lines.push_back(std::move(line));
}

void TextBlock::Paint(Painter& painter, const Rect& area, Vec2 alignment, float fontSize, const Coat& coat,
                      std::span<const Ref<Sprite>> icons) const {
    if (coat.color.a <= 0 || fontSize <= 0) return;
    const float top = area.max.y - (area.Size().y - size.y * fontSize) * (1 - alignment.y);
    for (const Line& line : lines) {
        const float left = area.min.x + (area.Size().x - line.width * fontSize) * alignment.x;
        for (const SetLetter& set : line.letters) {
            const Vec2 pen = Vec2(left + set.x * fontSize, top - line.baseline * fontSize) + coat.offset;
            const float em = fontSize * set.letter.scale;
            if (set.letter.character != 0) {
                PaintGlyph(painter, set.letter, pen, em, coat);
            } else if (coat.isFace && set.letter.icon < std::ssize(icons) && icons[set.letter.icon]) {
                PaintIcon(painter, *icons[set.letter.icon], pen, em, coat.color.a);
            }
        }
    }
}

}  // namespace Ui
