/*
 * Reads the old-device mark from preferences, publishes it through isOldDevice and gives the
 * engine a frame timing. Nothing here measures the device: the stored value alone decides, and
 * only 1 means old. Detect does this after start and OnGameManagerStarted repeats it on scene
 * loads, both only once ABTestHandler::isInit is set.
 */
#include "services/studio/OldDeviceDetection.h"

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/feedback/HapticHelper.h"
#include "services/abtest/ABTestHandler.h"
#include "services/studio/QvDremble.h"

using Quorvane::Internal::Settings::FpsSettings;

namespace {

void Apply(const FpsSettings& timing) {
    Time::SetTargetFrameRate(timing.targetFrameRate);
    Time::SetFixedStep(timing.fixedDeltaTime);
    Time::SetMaxDelta(timing.maximumDeltaTime);
}

}  // namespace

bool OldDeviceDetection::CheckIfIsOldDevice() { return Preferences::GetInt(PreferenceKey) == 1; }

void OldDeviceDetection::Set30FPS() const { Apply(settings->_30fps); }
void OldDeviceDetection::Set60FPS() const { Apply(settings->_60fps); }

void OldDeviceDetection::OnWake() {
    // Until Detect has read the preference the flag says "not old", so a SpecialEffect enabled
    // earlier stays visible.
    if (isOldDevice) isOldDevice->value = false;
    Scenes::sceneLoaded.Subscribe(this, &OldDeviceDetection::OnGameManagerStarted);
}

void OldDeviceDetection::OnStart() { StartRoutine(Detect()); }

void OldDeviceDetection::OnDisable() { Scenes::sceneLoaded.UnsubscribeAll(this); }

void OldDeviceDetection::OnGameManagerStarted() {
    if (!ABTestHandler::isInit || !isOldDevice) return;
    isOldDevice->value = CheckIfIsOldDevice();
    QvDremble::WriteFrameRates();
    // WriteFrameRates has just made both records equal, so this sets the same values as Set30FPS
    // would.
    Set60FPS();
    RecordFirstAnswer();
}

Routine OldDeviceDetection::Detect() {
    co_await WaitFrames(5);
    while (!ABTestHandler::isInit) co_await NextFrame();
    // Without the flag there is nowhere to publish the answer.
    if (!isOldDevice) co_return Destroy(Owner());

    isOldDevice->value = CheckIfIsOldDevice();
    if (isOldDevice->value) {
        vibrationEnabled->set_value(false);
        HapticHelper::vibrationEnabled = vibrationEnabled->value();
    }
    SetFrameRate();
    RecordFirstAnswer();
}

void OldDeviceDetection::RecordFirstAnswer() const {
    // Written only while the key is missing, so an existing mark is never overwritten.
    if (!Preferences::HasKey(PreferenceKey)) Preferences::SetInt(PreferenceKey, isOldDevice->value ? 1 : 0);
}

void SpecialEffect::OnWake() {
    if (!isOldDevice) SetEnabled(false);
}

void SpecialEffect::OnEnable() {
    if (isOldDevice && isOldDevice->value) Owner().SetActive(false);
}
