/*
 * Drives one overlay in two steps: Show sets its colour, opacity and blocking at once, and FadeTo
 * then moves the opacity to its end value. A fade-in leaves the overlay up and blocking, so each
 * one needs a fade-out after it to give the screen back.
 */
#include "framework/flow/FadeManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "framework/util/SUtil.h"

namespace Quorvane::Internal {

void FadeManager::OnWake() {
    instance = this;
    Owner().KeepAcrossScenes();
    Show(colorIn->value, 1, true);
}

void FadeManager::DOFadeIn(Callback onCompleted) {
    if (durationIn->value <= 0) {
        Remove(onCompleted);
    } else {
        ForcedAnimIn(colorIn->value, durationIn->value, delayIn->value, std::move(onCompleted));
    }
}

void FadeManager::DOFadeOut(Callback onCompleted) {
    if (durationOut->value <= 0) {
        Remove(onCompleted);
    } else {
        ForcedAnimOut(colorOut->value, durationOut->value, delayOut->value, std::move(onCompleted));
    }
}

void FadeManager::ForcedAnimIn(Color, float forcedDuration, float forcedDelay, Callback onCompleted) {
    // Touches are blocked from here on, through the delay too, while nothing can be seen yet.
    Show(colorIn->value, 0, true);
    FadeTo(1, forcedDuration, forcedDelay, std::move(onCompleted));
}

void FadeManager::ForcedAnimOut(Color, float forcedDuration, float forcedDelay, Callback onCompleted) {
    Show(colorOut->value, 1, true);
    // The overlay goes before the callback runs. In the other order, a fade started by the
    // callback would be killed and hidden straight away.
    FadeTo(0, forcedDuration, forcedDelay, [this, then = std::move(onCompleted)] { Remove(then); });
}

// Ends at opacity 0 without blocking, so nothing has to be removed. It also takes the place of a
// fade under way, and lets touches through from then on.
void FadeManager::DOFlash(Color color, Callback onCompleted) {
    Show(color, 0.5f, false);
    FadeTo(0, 0.3f, 0, std::move(onCompleted));
}

// The old tween must be killed first, or it would go on changing the opacity set here.
void FadeManager::Show(Color color, float alpha, bool blocking) {
    Tween::Kill(canvasHidder);
    canvasImageHidder->color = color;
    SUtil::EnableCG(canvasHidder, alpha, blocking, blocking);
}

void FadeManager::FadeTo(float alpha, float seconds, float delay, Callback onCompleted) {
    const Tween fade = Ui::Fade(canvasHidder, alpha, seconds).Delay(delay).Ease(Ease::Linear).Unscaled().Owner(this);
    if (onCompleted) fade.OnComplete(std::move(onCompleted));
}

void FadeManager::Remove(Callback onCompleted) {
    Tween::Kill(canvasHidder);
    SUtil::DisableCG(canvasHidder);
    if (onCompleted) onCompleted();
}

}  // namespace Quorvane::Internal
