#pragma once

#include "engine/core/Bounds.h"

/// Where a mark over something in the world goes on the screen, so that it can be read: in pixels, like the screen's
/// own points. The name tag and the badge over it are placed by these.
namespace ScreenRoom {

/// The centre of a mark of half size `half` over a point seen at `at`: whole within `room` for as long as the point is
/// no further beyond it than the mark is wide, since what it marks may still show, and then carried off with it.
Vec2 KeepWhole(Vec2 at, Vec2 half, const Rect& room);

/// The same centre moved out of `busy`, up or down by the shorter way that stays within `room`: a word shown over the
/// race keeps the mark from under itself. Where neither way fits, the mark stays.
Vec2 KeepClear(Vec2 at, Vec2 half, const Rect& busy, const Rect& room);

}  // namespace ScreenRoom
