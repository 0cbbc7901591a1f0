#include "course/level/SignBoard.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/display/ScreenRoom.h"

namespace Quorvane::Internal {

void SignBoard::OnWake() { rest = Owner().LocalPosition(); }

void SignBoard::OnLate() {
    Owner().SetLocalPosition(rest);
    Owner().SetLocalScale(Vec3(1));
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    float depth = 0;
    const Rect seen = ScreenRoom::Seen(*camera, Owner(), {-half, half}, &depth);
    if (depth <= 0) return;

    // Its post may reach the very edge before the board folds, and must be back inside the margin before it unfolds,
    // so that a climber who rocks to and fro under it doesn't make it flap.
    const Vec2 middle = seen.Center(), halfSeen = seen.Size() / 2.f;
    const float overhang = shown == 1 ? margin * camera->PixelSize().x : 0;
    const ScreenRoom::Kept kept =
        ScreenRoom::KeepWhole(middle, halfSeen, {halfSeen.x + overhang, 0}, ScreenRoom::Inside(*camera, margin));
    ScreenRoom::Slide(*camera, Owner(), kept.centre - middle, depth);
    const float wanted = kept.whole ? 1 : 0;
    shown = shown < 0 ? wanted : Math::MoveTowards(shown, wanted, Time::UnscaledDelta() / FoldSeconds);
    Owner().SetLocalScale(Vec3(shown));
}

}  // namespace Quorvane::Internal
