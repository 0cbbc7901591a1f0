/*
 * Animates buttons by scale, with a short squash that locks the button or an endless breathing,
 * both measured from a recorded scale so that an interrupted tween cannot shift the resting size.
 */
#include "interface/widgets/ButtonAnimations.h"

#include "engine/ui/Button.h"
#include "platform/Device.h"

void ButtonAnimation::OnEnable() { twenner.Kill(); }

void ButtonAnimation::OnClicked() {
    Device::PlayHaptic(HapticTypes::LightImpact);
    twenner.Kill();
    // Two loops of 0.1 seconds go to 85% and back, so the lock lasts about 0.2 seconds, even with
    // game time stopped.
    twenner = Tween::Scale(Owner(), defaultLocalScale * 0.85f, 0.1f).Loops(2, Loop::Yoyo).Unscaled().Owner(this);
    // However it ends: someone else may kill the object's tweens.
    twenner.OnStart([this] { SetNonInterectable(); }).OnKill([this] { Restore(); });
}

void ButtonAnimation::Restore() {
    SetInterectable();
    Owner().SetLocalScale(defaultLocalScale);
}

void ButtonAnimation::Unlock(bool on) {
    if (const Ref<Ui::Button> button = Owner().Get<Ui::Button>()) button->interactable = on;
}

void Quorvane::Internal::ButtonAnimation::OnEnable() {
    ::ButtonAnimation::OnEnable();
    if (const auto button = Owner().Get<Ui::Button>()) button->onClick.Subscribe(this, &ButtonAnimation::OnClicked);
}

void Quorvane::Internal::ButtonAnimation::OnDisable() {
    if (const auto button = Owner().Get<Ui::Button>()) button->onClick.UnsubscribeAll(this);
}

void ButtonScaleAnim::OnEnable() {
    // Clears the old tween and scale first, so that breathing starts from the resting size.
    OnDisable();
    Tween::Scale(Owner(), defaultScale * scaleTo, 0.3f).Loops(Tween::Forever, Loop::Yoyo);
}

void ButtonScaleAnim::OnDisable() {
    Tween::Kill(Owner());
    Owner().SetLocalScale(defaultScale);
}
