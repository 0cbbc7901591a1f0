#pragma once

#include "engine/tween/Tween.h"

// Fades, tints and fills belong to their widget: `Tween::Kill(group)`. Moves and sizes belong to the frame's object,
// like any other tween of its transform: `Tween::Kill(frame->Owner())`.
namespace Ui {

class Frame;
class Graphic;
class Group;
class Image;

Tween Fade(Ref<Group> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween FillTo(Ref<Image> image, float amount, float seconds);
Tween MoveAnchored(Ref<Frame> frame, Vec2 position, float seconds);
Tween MoveAnchored(Ref<Frame> frame, Axis axis, float position, float seconds);
Tween Resize(Ref<Frame> frame, Vec2 sizeDelta, float seconds);

}  // namespace Ui
