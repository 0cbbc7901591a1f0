#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"

/// Plays a clip, the same from anywhere in the world and at any time scale. Disabling it stops the sound.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnEnable = true;

    /// From the beginning, even if it is playing.
    void Play();
    void Stop();
    /// Goes by the engine's clock and not by the device, so a run is the same with sound or without.
    bool IsPlaying() const;

    /// Raised for every `Play` of any source, heard or not.
    static inline Event<const AudioClip&> played;

private:
    struct Playback {
        std::optional<double> startTime;
        std::optional<Mixer::Voice> voice;
    };

    void OnEnable() override;
    void OnLate() override;
    void OnDisable() override { Stop(); }
    void UpdateVoice();

    Transient<Playback> playback;
};
