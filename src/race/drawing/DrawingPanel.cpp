/*
 * Gives the drawing card its colour feedback and sets up the camera that views it. A verdict on a
 * stroke becomes a green or red flash, and a failure shakes the card as well. Both use the
 * material and scale captured on waking.
 */
#include "race/drawing/DrawingPanel.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Quorvane::Tarnhollow {

void DrawingPlaneAnimationsHandler::OnWake() {
    _renderer = Owner().Get<Renderer>();
    if (!_renderer) return;
    if (PlaneMat) _renderer->material = PlaneMat;
    _renderer->OwnMaterial()->color = Color::White;
    _defaultScale = Owner().LocalScale();
}

void DrawingPlaneAnimationsHandler::OnDrawingDone(Ref<Spline>, bool success) {
    if (!_renderer) return;
    success ? OnDrawingPass() : OnDrawingFail();
}

void DrawingPlaneAnimationsHandler::Flash(Color color) {
    constexpr float Seconds = 0.3f;
    const Ref<Material> card = _renderer->OwnMaterial();
    // Finishing the previous flash first brings the card back to white and, after a failure, to
    // its default scale.
    _anim.Complete();
    // Takes 0.3 s out and 0.3 s back, in real time, so slow motion does not stretch it.
    _anim = Tween::Sequence(this)
                .Append(Tween::Field(card, card->color, color, Seconds).Ease(Ease::OutBack))
                .Append(Tween::Field(card, card->color, Color::White, Seconds).Ease(Ease::InBack))
                .Unscaled();
}

void DrawingPlaneAnimationsHandler::OnDrawingPass() { Flash(Color::Green); }

void DrawingPlaneAnimationsHandler::OnDrawingFail() {
    Flash(Color::Red);
    // Inserted at 0, the shake runs alongside the red flash and ends at 0.5 s, inside the flash's
    // 0.6 s.
    _anim.Insert(0, Tween::PunchScale(Owner(), _defaultScale * Power, 0.5f, Vibrato, Elasticity)).OnComplete([this] {
        Owner().SetLocalScale(_defaultScale);
    });
}

void DrawingCamera::OnWake() {
    // A 9:20 screen (0.45) counts as tall and gets size 7; 9:16 (0.5625) gets 6. The larger size
    // makes up for the narrower view.
    const bool tall = screenRatioWidthHeight->value < 0.5f;
    camera->orthographicSize = tall ? 7 : 6;
    const Vec3 position = Owner().Position();
    Owner().SetPosition({position.x, tall ? 4 : 3.15f, position.z});
}

}  // namespace Quorvane::Tarnhollow
