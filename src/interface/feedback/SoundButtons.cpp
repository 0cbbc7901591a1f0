/*
 * Gives buttons a click sound and provides three switches that redraw their pictures after each
 * press. Two of them read SoundManager's static flag, while ButtonSounds keeps a stored value of
 * its own and hands it to QvDremble.
 */
#include "interface/feedback/SoundButtons.h"

#include "engine/ui/Button.h"
#include "framework/feedback/SoundManager.h"
#include "services/abtest/ABTestHandler.h"
#include "services/studio/QvDremble.h"

namespace {
constexpr const char* SoundsIsOnKey = "SoundsIsOn";
}

void ButtonOnClickedSound::OnWake() {
    if (const Ref<Ui::Button> button = Owner().Get<Ui::Button>()) {
        button->onClick.Subscribe(this, [] { SoundManager::PlayFX("SOUND CLICK"); });
    }
}

void UIButtonSound::OnStart() {
    if (ABTestHandler::isInit) {
        Refresh();
    } else {
        Owner().SetActive(false);
    }
}

void UIButtonSound::OnClicked() {
    // Without a manager a press only redraws the picture, and the static flag can still be read.
    if (SoundManager::instance) SoundManager::instance->OnClicked();
    Refresh();
}

void UIButtonSound::Refresh() { imageNO->SetActive(!SoundManager::isActivate); }

void ButtonFX::OnWake() {
    if (!ABTestHandler::instance || !ABTestHandler::instance->USE_SOUNDS()) Destroy(Owner());
}

// Looks once a frame until a manager exists, and only then draws the pictures. OnDisable() ends
// the wait.
Routine ButtonFX::RefreshWhenReady() {
    while (!SoundManager::instance) co_await NextFrame();
    Refresh();
}

void ButtonFX::OnClicked() {
    SoundManager::isActivate = !SoundManager::isActivate;
    Refresh();
}

void ButtonFX::Refresh() {
    imageYES->SetActive(SoundManager::isActivate);
    imageNO->SetActive(!SoundManager::isActivate);
}

void ButtonSounds::OnStart() {
    // Reads back what OnClicked() stored, and Apply() passes it on even if nobody presses the
    // button.
    isOn = PreferenceCodec::GetBool(SoundsIsOnKey);
    Apply();
}

void ButtonSounds::OnClicked() {
    isOn = !isOn;
    PreferenceCodec::SetBool(SoundsIsOnKey, isOn);
    Apply();
}

void ButtonSounds::Apply() {
    buttonIsOn->SetActive(isOn);
    buttonIsOff->SetActive(!isOn);
    QvDremble::SetSOUNDS_ON(isOn);
}
