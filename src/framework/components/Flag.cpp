/*
 * Hides the flag by scaling it to zero on wake; showing it restores full scale at once and tweens
 * only the rotation.
 */
#include "framework/components/Flag.h"

#include "engine/tween/Tween.h"

void Flag::OnWake() {
    Owner().SetLocalRotation(Quat());
    transformToAnimate->SetLocalEuler({0, 0, rotationHidded});
    transformToAnimate->SetLocalScale(Vec3(0));
}

void Flag::SHOW() {
    // Later calls return here, so the swing is not restarted.
    if (std::exchange(isShowned, true)) return;
    transformToAnimate->SetLocalScale(Vec3(1));
    Tween::LocalRotate(transformToAnimate, Vec3(0, 0, rotationShowned), 0.5f);
}
