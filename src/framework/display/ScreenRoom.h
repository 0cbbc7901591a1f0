#pragma once

#include "engine/core/Bounds.h"

class Camera;
class Object;

/// Where a mark over something in the world goes on the screen, so that it is read whole: in pixels, like the screen's
/// own points. The name tags, the signs' boards and a door's card are placed by these.
namespace ScreenRoom {

/// Where a mark goes, and whether it is whole there.
struct Kept {
    Vec2 centre{0};
    /// False where the mark would have to go further from what it marks than it may: it should then leave the screen
    /// rather than show cut.
    bool whole = true;
};

/// The centre of a mark of half size `half` over a point seen at `at`, moved by up to `leash` along each axis to be
/// whole within `room`. A mark larger than the room goes to its middle, and isn't whole.
Kept KeepWhole(Vec2 at, Vec2 half, Vec2 leash, const Rect& room);

/// The same centre moved out of `busy`, up or down by the shorter way that stays within `room`: a word shown over the
/// race keeps the mark from under itself. Where neither way fits, the mark stays.
Vec2 KeepClear(Vec2 at, Vec2 half, const Rect& busy, const Rect& room);

/// The screen less `margin` of its width at each side, where a mark is read whole.
Rect Inside(const Camera& camera, float margin);

/// The box that the rectangle `area` of the object's own xy plane takes on the screen, and the depth of its middle,
/// which is 0 when any of it lies behind the camera.
Rect Seen(const Camera& camera, const Object& object, const Rect& area, float* depth = nullptr);

/// Moves `object` across the screen by `pixels`, at the depth `depth` that it is seen at.
void Slide(const Camera& camera, Object& object, Vec2 pixels, float depth);

}  // namespace ScreenRoom
