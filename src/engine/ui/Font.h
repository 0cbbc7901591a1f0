#pragma once

#include "engine/render/Texture.h"

/// The game's one typeface. A character that it lacks comes from the first fallback that has it.
/// Lengths are in ems, from the pen's place on the baseline.
namespace Ui::Font {

/// How far from a glyph's outline its distance field reaches, inward and outward.
inline constexpr float FieldReach = 0.2f;

/// A glyph as a distance field, which is 0.5 on the outline, and so serves every size.
struct GlyphPicture {
    TextureRegion region;
    Rect area;
};

float Advance(char32_t character);
/// What to add to the advance of `left` when `right` follows it.
float Kerning(char32_t left, char32_t right);
/// Made on first use, so ask only while drawing.
const GlyphPicture& Picture(char32_t character);

}  // namespace Ui::Font
