/*
 * Makes colors from hex text and from hue, saturation and value.
 */
#include "engine/core/Color.h"

#include <charconv>

#include "engine/core/Math.h"

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that isn't a hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.f);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Hue 0 puts red at sector 5, clamped to 0, so it keeps the full value.
        const float sector = Math::Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Math::Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}
