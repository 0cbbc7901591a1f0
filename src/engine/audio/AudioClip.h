#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/SqueezedSamples.h"
#include "engine/scene/Assets.h"

/// Left and right samples in turn, each -1..1, at `SampleRate` pairs a second.
using Samples = std::vector<float>;
/// The same as the mixer mixes them, in half the memory.
using PackedSamples = std::vector<std::int16_t>;
inline constexpr int SampleRate = 44'100;
/// What a clip is played from: its packed samples, squeezed.
using ClipSamples = SqueezedSamples;

/// A sound. Its length is known from the start; its samples are made only if there is a device to hear them on.
class AudioClip : public Asset {
public:
    /// `render` runs once at most, on a thread of its own. A thread that can't start now is asked for again when the
    /// clip is next played.
    AudioClip(float seconds, std::function<ClipSamples()> render);

    /// From the bytes of a WAV, MP3 or Ogg file. None if they are not one, or there is no device.
    static Ref<AudioClip> Decode(std::string_view bytes);

    float Length() const { return length; }

    /// Null until they have been made, and while their thread can't start: each call asks for it again.
    std::shared_ptr<const ClipSamples> ReadySamples();

private:
    void StartRendering();

    float length;
    /// Shared with the task once it exists, and then let go of: until then, a failed start keeps it for the next.
    std::shared_ptr<std::function<ClipSamples()>> render;
    std::shared_future<std::shared_ptr<const ClipSamples>> samples;
    bool toldOfWait = false;  ///< a clip waiting for its thread says so once
};
