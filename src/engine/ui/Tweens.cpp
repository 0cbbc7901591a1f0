/*
 * Builds tweens for common widget changes. Plain fields are tweened in place, while a frame's
 * position and size go through a getter and setter pair. Every function reads through its
 * reference at once, so it must not be null.
 */
#include "engine/ui/Tweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Ui {

Tween Fade(Ref<Group> group, float alpha, float seconds) { return Tween::Field(group, group->alpha, alpha, seconds); }

// Drives only the alpha channel, which Tint also writes, so the two compete if they run on one
// graphic together.
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Tween::Field(graphic, graphic->color.a, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return Tween::Field(graphic, graphic->color, color, seconds);
}

Tween FillTo(Ref<Image> image, float amount, float seconds) {
    return Tween::Field(image, image->fillAmount, amount, seconds);
}

Tween MoveAnchored(Ref<Frame> frame, Vec2 position, float seconds) {
    const auto get = [frame] { return frame->AnchoredPosition(); };
    const auto set = [frame](Vec2 value) { frame->SetAnchoredPosition(value); };
    return Tween::Value(frame->Owner(), get, set, position, seconds);
}

Tween MoveAnchored(Ref<Frame> frame, Axis axis, float position, float seconds) {
    const int index = axis == Axis::X ? 0 : 1;
    const auto get = [frame, index] { return frame->AnchoredPosition()[index]; };
    const auto set = [frame, index](float value) {
        // Reads the position afresh and replaces one component, so an X and a Y tween can run side
        // by side: X reaching 50 while Y is at 20 writes (50, 20).
        Vec2 moved = frame->AnchoredPosition();
        moved[index] = value;
        frame->SetAnchoredPosition(moved);
    };
    return Tween::Value(frame->Owner(), get, set, position, seconds);
}

Tween Resize(Ref<Frame> frame, Vec2 sizeDelta, float seconds) {
    const auto get = [frame] { return frame->SizeDelta(); };
    const auto set = [frame](Vec2 value) { frame->SetSizeDelta(value); };
    return Tween::Value(frame->Owner(), get, set, sizeDelta, seconds);
}

}  // namespace Ui
