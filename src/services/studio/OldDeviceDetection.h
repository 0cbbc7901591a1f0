#pragma once

#include "framework/Vocabulary.h"
#include "framework/settings/QvDrembleSettings.h"

/// Publishes whether the device is marked as old, and gives the engine its frame rate and physics step.
class OldDeviceDetection : public Component {
public:
    static constexpr std::string_view PreferenceKey = "oldDeviceInPrefs";

    Ref<GlobalBool> isOldDevice;
    Ref<Quorvane::Internal::Settings::QvDrembleSettings> settings;
    Ref<GlobalPlayerPrefsBool> vibrationEnabled;

    static bool CheckIfIsOldDevice();

    void OnGameManagerStarted();
    void SetFrameRate() const { isOldDevice->value ? Set30FPS() : Set60FPS(); }
    void Set30FPS() const;
    void Set60FPS() const;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;

    Routine Detect();
    void RecordFirstAnswer() const;
};

/// Hides its object on an old device.
class SpecialEffect : public Component {
public:
    Ref<GlobalBool> isOldDevice;

private:
    void OnWake() override;
    void OnEnable() override;
};
