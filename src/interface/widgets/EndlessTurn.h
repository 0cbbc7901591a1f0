#pragma once

#include "engine/tween/Tween.h"

/// Kills the object's tweens, sets it straight, and turns it about `axis` once every `seconds`.
inline Tween TurnEndlessly(Ref<Object> object, Vec3 axis, float seconds) {
    Tween::Kill(object);
    object->SetLocalRotation(Quat());
    return Tween::LocalRotate(object, axis * 360.f, seconds, Turn::Beyond360)
        .Ease(Ease::Linear)
        .Loops(Tween::Forever, Loop::Incremental);
}
