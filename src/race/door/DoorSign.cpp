/*
 * Each late update works out from scratch where the card belongs: it goes back to its rest pose,
 * its rectangle on the screen is measured there, and one slide then applies both the sideways
 * correction and the lift over the drawing card. What carries over between frames is the fold,
 * which eases towards open or shut.
 */
#include "race/door/DoorSign.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/display/ScreenRoom.h"
#include "race/door/DrawingBoard.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/flow/GameManager.h"

namespace Quorvane::Tarnhollow {

void DoorSign::OnWake() {
    rest = Owner().LocalPosition();
    restScale = Owner().LocalScale();
    door = Owner().GetInParent<DrawingDoor>(Search::All);
}

void DoorSign::OnLate() {
    // The reset comes before the measuring; otherwise last frame's slide and scale would feed into
    // this frame's.
    Owner().SetLocalPosition(rest);
    Owner().SetLocalScale(restScale);
    const Ref<Camera> camera = Camera::Main();
    if (!card->IsActive() || !camera) return;
    float depth = 0;
    const Rect seen = ScreenRoom::Seen(*camera, *card, {-half, half}, &depth);
    if (depth <= 0) return;

    // Brought in from a side for as long as the player may need it. Once the door is open it stays where it is, and
    // folds away as the race leaves it behind, rather than show cut.
    const bool needed = !door || door->CurrentState() != DrawingDoor::State::Done;
    Rect room = ScreenRoom::Inside(*camera, margin);
    // Only the sides bound the card here, since height is left to the lift.
    room.min.y = -INFINITY;
    room.max.y = INFINITY;
    const Vec2 middle = seen.Center();
    const ScreenRoom::Kept kept = ScreenRoom::KeepWhole(middle, seen.Size() / 2.f, {needed ? INFINITY : 0, 0}, room);
    ScreenRoom::Slide(*camera, Owner(), {kept.centre.x - middle.x, LiftOverDrawingCard(*camera, seen)}, depth);
    // Unscaled time lets the fold run at full speed while a door holds the game's clock almost
    // still.
    shown = Math::MoveTowards(shown, needed || kept.whole ? 1 : 0, Time::UnscaledDelta() / FoldSeconds);
    Owner().SetLocalScale(restScale * shown);
}

float DoorSign::LiftOverDrawingCard(const Camera& camera, const Rect& seen) const {
    const Ref<QvLineDrawingExtrusion> drawing =
        GameManager::instance ? GameManager::instance->lineDrawingExtrusion : nullptr;
    if (!drawing || !drawing->drawingPlane->IsActive()) return 0;
    const Bounds plane = drawing->planeCollider->WorldBounds();
    const Camera& drawn = drawing->camera ? *drawing->camera : camera;
    const float cardTop = drawn.WorldToScreen(plane.center + Vec3(0, plane.extents.y, 0)).y;
    // With the drawing card's top at 300 pixels, a screen 1000 high and the sign's lower edge at
    // 280, the lift is 300 + 15 - 280 = 35. A sign already clear gives a negative number, cut to
    // 0, so it is not pulled down.
    return std::max(cardTop + gap * camera.PixelSize().y - seen.min.y, 0.f);
}

}  // namespace Quorvane::Tarnhollow
