#include "interface/widgets/NameTag.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

/// Where a thing `half` wide goes on a side `length` long, for a racer at `at`: whole within the side while the racer
/// is no further beyond it than the thing is wide, since its arms may still show, and then carried off with it.
float KeepWhole(float at, float half, float length) {
    const float slack = 2 * half;
    if (2 * half >= length) return length / 2;
    if (at < -slack) return half + (at + slack);
    if (at > length + slack) return length - half + (at - length - slack);
    return Math::Clamp(at, half, length - half);
}

}  // namespace

void NameTag::OnLate() {
    if (!canvas->worldCamera) canvas->worldCamera = Camera::Main();
    const Ref<Camera> camera = canvas->ViewCamera();
    if (!camera) return;
    canvas->FitToScreen();

    const Vec3 seen = camera->WorldToScreen(racer->ToWorld(above));
    text->SetEnabled(seen.z > 0);
    const Vec2 half = text->LetterBounds().Size() / 2.f + margin;
    const float scale = canvas->ScaleFactor();
    const Vec2 screen = camera->PixelSize();
    const Vec2 kept{KeepWhole(seen.x, half.x * scale, screen.x),
                    KeepWhole(seen.y, half.y * scale, screen.y - top * scale)};
    text->Owner().SetLocalPosition(Vec3(Ui::ScreenToLocal(canvas->Owner(), kept), 0));
}
