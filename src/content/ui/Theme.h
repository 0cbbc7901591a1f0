#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The one look that every screen shares. Lengths are in canvas units, of which a screen has 1080 by 1920.
namespace Theme {

inline constexpr Color Ink = Color::Hex(0x2d3561);
inline constexpr Color SoftInk = Color::Hex(0x7a80a3);
inline constexpr Color Paper = Color::Hex(0xfffaf0);
/// A hollow in the paper: rows, tiles and tracks.
inline constexpr Color Hollow = Color::Hex(0xf0e5d1);
inline constexpr Color Green = Color::Hex(0x45cf55);
inline constexpr Color Blue = Color::Hex(0x38aaff);
inline constexpr Color Purple = Color::Hex(0xa566ff);
inline constexpr Color Gold = Color::Hex(0xffc928);
inline constexpr Color Orange = Color::Hex(0xff9626);
inline constexpr Color Red = Color::Hex(0xff5d6c);
/// Over the game, behind a popup.
inline constexpr Color Dusk = Color::Hex(0x161b40, 0.74f);
/// Behind counters and bars that float over the game.
inline constexpr Color Smoke = Ink.WithAlpha(0.55f);

/// The colours of something raised: its top, and the darker edge below it.
struct Tone {
    Color face;
    Color edge;
};
/// For the one thing that the screen wants pressed.
inline constexpr Tone Main{Green, Color::Hex(0x23963f)};
inline constexpr Tone Secondary{Blue, Color::Hex(0x1c73c7)};
/// For whatever plays a video.
inline constexpr Tone Video{Purple, Color::Hex(0x6f3bcc)};
inline constexpr Tone Prize{Color::Hex(0xffb422), Color::Hex(0xd1760b)};
inline constexpr Tone Danger{Red, Color::Hex(0xc73350)};
/// A button whose `interactable` is off turns grey by itself; this is for what is always so.
inline constexpr Tone Disabled{Color::Hex(0xb2b8cc), Color::Hex(0x838aa6)};
inline constexpr Tone Light{Paper, Color::Hex(0xdcc9a8)};

struct TextStyle {
    float size = 48;
    Color color = Ink;
    /// An outline with a lower edge, in proportion to the size.
    Color edge = Color::Clear;

    constexpr TextStyle Sized(float newSize) const { return {newSize, color, edge}; }
    constexpr TextStyle Colored(Color newColor) const { return {size, newColor, edge}; }
    constexpr TextStyle Edged(Color newEdge) const { return {size, color, newEdge}; }
};
// These read on anything.
inline constexpr TextStyle Hero{150, Color::White, Ink};
inline constexpr TextStyle Title{96, Color::White, Ink};
inline constexpr TextStyle Hud{58, Color::White, Ink};
// These are for paper.
inline constexpr TextStyle Heading{66, Ink};
inline constexpr TextStyle Body{48, Ink};
inline constexpr TextStyle Caption{38, SoftInk};

/// The advertising banner covers this much of the bottom of the screen.
inline constexpr float BannerHeight = 150;
/// Between anything and the edge of the screen.
inline constexpr float Margin = 40;
/// Nothing to read or press lies lower than this.
inline constexpr float Floor = BannerHeight + Margin;

inline constexpr Vec2 LargeButton{620, 176};
inline constexpr Vec2 MediumButton{420, 140};
inline constexpr Vec2 SmallButton{260, 104};

}  // namespace Theme
