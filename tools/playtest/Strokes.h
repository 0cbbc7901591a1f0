#pragma once

#include <vector>

#include "engine/core/Math.h"

class Spline;

namespace Playtest {

/// The corners of a stroke, in the drawing card's units and from wherever it starts.
using Shape = std::vector<Vec2>;

/// What the bot knows how to draw.
namespace Strokes {

extern const Shape Scythe;  ///< long and curved: the fastest over open ground
extern const Shape Sabre;   ///< long and nearly straight: catches the top of a wall
extern const Shape Pole;    ///< the longest reach there is
extern const Shape Bow;     ///< of middling length
extern const Shape Curl;    ///< fits a tunnel
extern const Shape Stub;    ///< fits anywhere, and barely moves

/// A door's shape as an eye takes it in.
Shape CopyOf(const Spline& shown);

/// Where a finger is on each frame as it draws the shape in the middle of the card, in fractions of the card.
std::vector<Vec2> Trace(const Shape& shape);
/// The same over that many frames.
std::vector<Vec2> Trace(const Shape& shape, int frames);
/// The same by a careful hand, which takes twice as long.
std::vector<Vec2> TraceCarefully(const Shape& shape);

}  // namespace Strokes

}  // namespace Playtest
