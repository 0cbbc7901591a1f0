#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/Vocabulary.h"

class QvAudioSource;

using SoundFXDictionary = std::map<std::string, Ref<QvAudioSource>, std::less<>>;

/// Plays the short sound effects by name, each from a pool of its own. They are on at every launch, once the A/B
/// handler is ready.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;
    static inline bool isActivate = false;

    SoundFXDictionary dicSound;
    float volumeCoef = 1;
    /// Without this asset the manager removes itself.
    Ref<GlobalBool> USE_SOUNDS;

    /// Silent for an unknown name, with effects off, or with no manager.
    static void PlayFX(std::string_view fxName);
    /// Silences every instance of that effect.
    static void StopFX(std::string_view fxName);

    /// Switches effects on or off.
    void OnClicked();
    void OnABTestInitialized();
    /// Fills `dicSound` with the templates of the folder "SoundManager/".
    void Init();

private:
    void OnWake() override;
    void OnDisable() override { Retire(); }
    void OnDestroy() override { Retire(); }

    Routine StartUp();
    void OnSceneLoaded();
    void Retire();
    static Ref<QvAudioSource> Find(std::string_view fxName);
};
