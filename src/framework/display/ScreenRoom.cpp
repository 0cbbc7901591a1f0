/*
 * Works in screen pixels, one axis at a time: a mark's place is held inside a room and on a leash,
 * then moved off a busy band if need be. Seen gives the box an object takes on the screen and its
 * depth, and Slide needs such a depth to turn a shift in pixels back into a move in the world.
 */
#include "framework/display/ScreenRoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace ScreenRoom {

namespace {

struct KeptAlong {
    float centre;
    bool whole;
};

// The leash is applied last and so wins over the room. With at 10, half 30 and a room of 0 to 200,
// wanted is 30: a leash of 20 reaches it, while one of 15 stops at 25 and the mark isn't whole.
// The size test has to come first, since for a larger mark the room's clamp would have its bounds
// crossed.
KeptAlong KeepWhole(float at, float half, float leash, float low, float high) {
    if (2 * half > high - low) return {(low + high) / 2, false};
    const float wanted = Math::Clamp(at, low + half, high - half);
    const float kept = Math::Clamp(wanted, at - leash, at + leash);
    return {kept, kept == wanted};
}

}  // namespace

Kept KeepWhole(Vec2 at, Vec2 half, Vec2 leash, const Rect& room) {
    const KeptAlong x = KeepWhole(at.x, half.x, leash.x, room.min.x, room.max.x);
    const KeptAlong y = KeepWhole(at.y, half.y, leash.y, room.min.y, room.max.y);
    return {{x.centre, y.centre}, x.whole && y.whole};
}

// Moves along y only, and takes no account of a leash. With busy from 100 to 200, half.y 20 and
// at.y 170, the choice is 220, 50 away, or 80, 90 away: it goes to 220 if the room reaches 240,
// and otherwise to 80 if the room starts at 60 or lower. A tie goes up.
Vec2 KeepClear(Vec2 at, Vec2 half, const Rect& busy, const Rect& room) {
    const Rect mark{at - half, at + half};
    if (busy.IsEmpty() || mark.Intersection(busy).IsEmpty()) return at;
    const float above = busy.max.y + half.y, below = busy.min.y - half.y;
    const bool fitsAbove = above + half.y <= room.max.y, fitsBelow = below - half.y >= room.min.y;
    if (fitsAbove && (!fitsBelow || above - at.y <= at.y - below)) return {at.x, above};
    if (fitsBelow) return {at.x, below};
    return at;
}

// The margin is a fraction: 0.1 of a screen 1000 wide leaves 100 to 900, at full height.
Rect Inside(const Camera& camera, float margin) {
    const Vec2 screen = camera.PixelSize();
    return {{margin * screen.x, 0}, {(1 - margin) * screen.x, screen.y}};
}

Rect Seen(const Camera& camera, const Object& object, const Rect& area, float* depth) {
    // Starts inside out, so that the first corner sets both ends.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    float nearest = INFINITY, sum = 0;
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec3 seen = camera.WorldToScreen(object.ToWorld(Vec3(corner, 0)));
        box = {glm::min(box.min, Vec2(seen)), glm::max(box.max, Vec2(seen))};
        nearest = std::min(nearest, seen.z);
        sum += seen.z;
    }
    // The mean of a rectangle's four corners is its middle. One corner at or behind the camera is
    // enough for 0, though the box is still returned, so callers must look at the depth before
    // they use it.
    if (depth) *depth = nearest > 0 ? sum / 4 : 0;
    return box;
}

// The shift as a fraction of the screen, times the view's full extent at that depth: 100 pixels of
// 1000, where the half extent is 5, move the object by 1 unit along the camera's own axes.
void Slide(const Camera& camera, Object& object, Vec2 pixels, float depth) {
    const Vec2 world = pixels / camera.PixelSize() * 2.f * camera.HalfExtentAt(depth);
    const Object& eye = camera.Owner();
    object.SetPosition(object.Position() + eye.Right() * world.x + eye.Up() * world.y);
}

}  // namespace ScreenRoom
