#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Red, green, blue and opacity, each 0..1, as shown on screen (sRGB). It starts clear.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value are each 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; the opacity stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color Clear, White, Black, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;
};

inline constexpr Color Color::Clear{}, Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Grey{0.5f, 0.5f, 0.5f},
    Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1}, Color::Yellow{1, 235 / 255.f, 4 / 255.f},
    Color::Cyan{0, 1, 1}, Color::Magenta{1, 0, 1};
