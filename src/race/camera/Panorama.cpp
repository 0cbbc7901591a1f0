/*
 * Each late update puts the rings' common parent at the camera's position and turns each ring by
 * an angle worked out afresh from the camera's x and the clock, so no drift builds up between
 * frames.
 */
#include "race/camera/Panorama.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace Quorvane::Tarnhollow {

void Panorama::Recolor() {
    for (const Ring& ring : rings) {
        // A ring without a nearness is skipped, not treated as 0, which would paint it the sky's
        // colour.
        if (!ring.nearness) continue;
        for (const Ref<Renderer>& part : ring.object->GetAllInChildren<Renderer>()) {
            part->colorOverride = Math::Lerp(sky->value, land->color, *ring.nearness);
        }
    }
}

void Panorama::OnLate() {
    const Vec3 eye = camera->Position();
    Owner().SetPosition(eye);
    for (const Ring& ring : rings) {
        ring.object->SetLocalEuler({0, -eye.x * ring.degreesPerUnit - Time::Now() * ring.degreesPerSecond, 0});
    }
}

}  // namespace Quorvane::Tarnhollow
