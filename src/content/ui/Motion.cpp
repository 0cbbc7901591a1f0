/*
 * Spin and Pulse derive their pose from the clock on every frame and store nothing, while PopIn
 * starts one tween per activation.
 */
#include "content/ui/Motion.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace Widgets {

void Spin::OnFrame() { Owner().SetLocalEuler({0, 0, Math::Repeat(Time::Unscaled() * degreesPerSecond, 360)}); }

void Pulse::OnFrame() {
    const float swell = 0.5f - 0.5f * std::cos(Time::Unscaled() / period * 2 * Math::Pi);
    Owner().SetLocalScale(Vec3(1 + growth * swell));
}

void PopIn::OnEnable() {
    // A tween left from an earlier activation would keep writing the same scale.
    Tween::Kill(Owner());
    Owner().SetLocalScale(Vec3(0.8f));
    Tween::Scale(Owner(), Vec3(1), 0.28f).Ease(Ease::OutBack).Unscaled();
}

}  // namespace Widgets
