#include "interface/widgets/NameTag.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/display/ScreenRoom.h"
#include "interface/widgets/StartLabel.h"

void NameTag::OnLate() {
    if (!canvas->worldCamera) canvas->worldCamera = Camera::Main();
    const Ref<Camera> camera = canvas->ViewCamera();
    if (!camera) return;
    canvas->FitToScreen();

    const Vec3 seen = camera->WorldToScreen(racer->ToWorld(above));
    text->SetEnabled(seen.z > 0);
    const float scale = canvas->ScaleFactor();
    const Vec2 screen = camera->PixelSize();
    const Rect room{Vec2(0), {screen.x, screen.y - top * scale}};

    // The name and the badge over it go as one block, whose foot is the name's.
    const Vec2 letters = text->LetterBounds().Size() / 2.f;
    const Vec2 half = (Vec2(std::max(letters.x, badgeSize / 2), letters.y + badgeSize / 2) + margin) * scale;
    const Vec2 lift(0, badgeSize / 2 * scale);
    // Whole while its racer is no further beyond the edge than the tag is wide, since the racer may still show.
    const ScreenRoom::Kept kept = ScreenRoom::KeepWhole(Vec2(seen) + lift, half, 3.f * half, room);
    Vec2 centre = kept.centre;
    if (StartLabel::instance)
        centre = ScreenRoom::KeepClear(centre, half, StartLabel::instance->WordOnScreen(*camera), room);
    const float wanted = kept.whole ? 1 : 0;
    shown = shown < 0 ? wanted : Math::MoveTowards(shown, wanted, Time::UnscaledDelta() / FoldSeconds);

    const Vec2 name = Ui::ScreenToLocal(canvas->Owner(), centre - lift);
    text->Owner().SetLocalPosition(Vec3(name, 0));
    text->Owner().SetLocalScale(Vec3(shown));
    if (!badge) return;
    badge->SetLocalPosition(Vec3(name + Vec2(0, letters.y + badgeSize / 2) * shown, 0));
    badge->SetLocalScale(Vec3(shown));
}
