/*
 * Play notes the start time, and from then on the late hook starts the voice once samples are
 * ready and keeps its level current.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"

void AudioSource::Play() {
    Stop();
    if (!clip || !IsRunning()) return;
    playback->startTime = Time::Real();
    UpdateVoice();
    played.Raise(*clip);
}

void AudioSource::Stop() {
    if (playback->voice) Mixer::Stop(*playback->voice);
    *playback = {};
}

bool AudioSource::IsPlaying() const {
    // A 2 second clip started at 10 plays until just before 12.
    return clip && playback->startTime && (loop || Time::Real() < *playback->startTime + clip->Length());
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLate() { UpdateVoice(); }

/// A clip that is still being rendered comes in late, rather than hold up the frame.
void AudioSource::UpdateVoice() {
    if (!Mixer::IsOpen() || !IsPlaying()) return;
    const float level = mute ? 0 : volume;
    if (playback->voice) {
        Mixer::SetVolume(*playback->voice, level);
    } else if (auto samples = clip->ReadySamples()) {
        // Kept even if the mixer had no free channel, so that play stays silent and isn't tried
        // again.
        playback->voice = Mixer::Start(std::move(samples), level, loop);
    }
}
