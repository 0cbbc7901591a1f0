#include "race/door/DoorSign.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/flow/GameManager.h"

namespace Quorvane::Tarnhollow {

void DoorSign::OnWake() { rest = Owner().LocalPosition(); }

void DoorSign::OnLate() {
    Owner().SetLocalPosition(rest);
    const Ref<Camera> camera = Camera::Main();
    const Ref<QvLineDrawingExtrusion> drawing =
        GameManager::instance ? GameManager::instance->lineDrawingExtrusion : nullptr;
    if (!card->IsActive() || !camera || !drawing || !drawing->drawingPlane->IsActive()) return;

    const Bounds plane = drawing->planeCollider->WorldBounds();
    const Ref<Camera> drawn = drawing->camera ? drawing->camera : camera;
    const float cardTop = drawn->WorldToViewport(plane.center + Vec3(0, plane.extents.y, 0)).y;
    const Vec3 seen = camera->WorldToViewport(card->ToWorld({0, foot, 0}));
    const float shortBy = cardTop + gap - seen.y;
    if (seen.z <= 0 || shortBy <= 0) return;
    // Straight up the screen, at the distance that it is seen from.
    Owner().SetPosition(Owner().Position() + camera->Owner().Up() * (shortBy * 2 * camera->HalfExtentAt(seen.z).y));
}

}  // namespace Quorvane::Tarnhollow
