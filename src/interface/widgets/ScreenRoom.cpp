/*
 * Places a mark on the screen by plain arithmetic, first against the edges and then around a busy
 * area.
 */
#include "interface/widgets/ScreenRoom.h"

#include <cmath>

#include "engine/core/Math.h"

namespace ScreenRoom {

namespace {

float KeepWhole(float at, float half, float low, float high) {
    const float slack = 2 * half;
    if (2 * half >= high - low) return (low + high) / 2;
    // With half 50 and low 0, a point at -60 gives 50, and one at -130 gives 50 - 30 = 20. Both
    // branches meet at -100, so the mark does not jump.
    if (at < low - slack) return low + half + (at - low + slack);
    if (at > high + slack) return high - half + (at - high - slack);
    return Math::Clamp(at, low + half, high - half);
}

}  // namespace

Vec2 KeepWhole(Vec2 at, Vec2 half, const Rect& room) {
    return {KeepWhole(at.x, half.x, room.min.x, room.max.x), KeepWhole(at.y, half.y, room.min.y, room.max.y)};
}

Vec2 KeepClear(Vec2 at, Vec2 half, const Rect& busy, const Rect& room) {
    const Rect mark{at - half, at + half};
    if (busy.IsEmpty() || mark.Intersection(busy).IsEmpty()) return at;
    const float above = busy.max.y + half.y, below = busy.min.y - half.y;
    const bool fitsAbove = above + half.y <= room.max.y, fitsBelow = below - half.y >= room.min.y;
    if (fitsAbove && (!fitsBelow || above - at.y <= at.y - below)) return {at.x, above};
    if (fitsBelow) return {at.x, below};
    return at;
}

}  // namespace ScreenRoom
