#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/AudioClip.h"

/// The audio device. Until a host opens it, and wherever there is none, the game is silent and otherwise the same.
namespace Mixer {

/// One sounding of a clip. It goes stale, harmlessly, when the sound ends.
struct Voice {
    int channel = -1;
    std::uint64_t serial = 0;
};

/// Open it before the clips are made, so that they are ready when first played. False when there is no device.
bool Open();
void Close();
bool IsOpen();

PackedSamples Pack(const Samples& samples);
/// One sample as `Pack` packs it.
std::int16_t PackOne(float sample);
/// When too many are sounding, the new one is dropped.
Voice Start(std::shared_ptr<const ClipSamples> samples, float volume, bool loop);
void SetVolume(Voice voice, float volume);
/// Fades out, since a sound cut short clicks.
void Stop(Voice voice);

std::optional<Samples> Decode(std::string_view fileBytes);

/// Stereo frames that the device has asked for since it was opened: whether sound is really being mixed.
std::uint64_t FramesMixed();

}  // namespace Mixer
