/*
 * Plays an AnimationData asset on the component's own object: a delay, the moving phase and
 * another delay, repeated while loop is set. StartAnimation records the resting pose and starts
 * Animate, which awaits Phase three times; Phase advances percentage frame by frame, and Apply
 * turns it into transform and alpha values. The progress is written into the asset, so components
 * that share one also share its percentage.
 */
#include "framework/toolkit/EasedAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MorvekPackages::Tech {

float FloatData::At(float percentage) const {
    if (!toggle) return 0;
    if (methodChoice == 0) return curve.Evaluate(percentage) * multiplier;
    // Rises and falls in a straight line: 0.25 gives a weight of 0.5, 0.5 reaches endValue, and 1
    // is back at startValue.
    return Math::Lerp(startValue, endValue, 1 - std::abs(2 * percentage - 1));
}

Vec3 Vector3Data::At(float percentage) const {
    if (xyzData.toggle) return Vec3(xyzData.At(percentage));
    return {xData.At(percentage), yData.At(percentage), zData.At(percentage)};
}

void EasedAnimation::OnStart() {
    if (launchAtStart) StartAnimation();
}

void EasedAnimation::StartAnimation() {
    // Recorded only once, since a later start may find the object displaced by an earlier run.
    if (!std::exchange(isInitialized, true)) {
        positionOrigin = Owner().LocalPosition();
        rotationOrigin = Owner().LocalEuler();
        scaleOrigin = Owner().LocalScale();
    }
    if (!animationData) return;

    // A second run beside the first would spin the object twice as fast.
    StopAnimation();
    if (Owner().IsActive()) StartRoutine(Animate());
}

void EasedAnimation::StopAnimation() {
    if (!animationData) return;
    animationData->percentage = 0;
    StopAllRoutines();
}

Routine EasedAnimation::Animate() {
    do {
        const AnimationData& data = *animationData;
        const bool takesTime = animated && (data.beforeDelay > 0 || data.duration > 0 || data.afterDelay > 0);
        // With nothing to wait for, none of the phases would yield, and a looping animation would
        // never give the frame back.
        if (!takesTime) co_await NextFrame();

        co_await Phase(animationData->beforeDelay, false);
        co_await Phase(animationData->duration, true);
        co_await Phase(animationData->afterDelay, false);
    } while (animationData->loop);
}

Routine EasedAnimation::Phase(float seconds, bool moves) {
    animationData->percentage = 0;
    // The test keeps percentage below 1 and spares a phase of zero seconds the division.
    for (float elapsed = 0; animated && elapsed < seconds; elapsed += Time::Delta()) {
        animationData->percentage = elapsed / seconds;
        if (moves) Apply(*animationData);
        co_await EndOfFrame();
    }
}

void EasedAnimation::Apply(const AnimationData& data) {
    const float at = data.percentage;
    if (data.position.toggle) Owner().SetLocalPosition(positionOrigin + data.position.At(at));
    if (data.rotation.toggle) Owner().SetLocalEuler(rotationOrigin + data.rotation.At(at));
    if (data.scale.toggle) Owner().SetLocalScale(scaleOrigin * data.scale.At(at));
    if (data.alpha.toggle && canvasGroup) {
        canvasGroup->alpha = data.alpha.At(at);
    } else if (data.alpha.toggle && image) {
        image->color.a = data.alpha.At(at);
    }
    if (data.rotate.toggle) Owner().Rotate(data.rotate.rotate * data.rotate.multiplier * Time::Delta());
}

}  // namespace MorvekPackages::Tech
