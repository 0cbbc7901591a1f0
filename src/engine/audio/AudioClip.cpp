#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/core/MemoryUse.h"

namespace {

/// Counted for as long as the mixer or a clip holds them.
struct CountedSamples {
    explicit CountedSamples(PackedSamples made)
        : samples(std::move(made)),
          held(MemoryUse::Owner::Sounds, static_cast<std::int64_t>(samples.capacity() * sizeof(std::int16_t))) {}

    PackedSamples samples;
    MemoryUse::Share held;
};

std::shared_ptr<const PackedSamples> Counted(PackedSamples samples) {
    auto counted = std::make_shared<CountedSamples>(std::move(samples));
    return {counted, &counted->samples};
}

}  // namespace

AudioClip::AudioClip(float seconds, std::function<Samples()> makeSamples)
    : length(seconds), render(std::move(makeSamples)) {
    StartRendering();
}

Ref<AudioClip> AudioClip::Decode(std::string_view bytes) {
    std::optional<Samples> decoded = Mixer::Decode(bytes);
    if (!decoded) return nullptr;
    const std::size_t stereoFrames = decoded->size() / 2;
    const float seconds = static_cast<float>(stereoFrames) / SampleRate;
    return Assets::Make<AudioClip>(seconds, [all = std::move(*decoded)]() mutable { return std::move(all); });
}

std::shared_ptr<const PackedSamples> AudioClip::ReadySamples() {
    StartRendering();
    const bool ready = samples.valid() && samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return ready ? samples.get() : nullptr;
}

void AudioClip::StartRendering() {
    if (samples.valid() || !Mixer::IsOpen()) return;
    samples = std::async(std::launch::async, [make = std::move(render)] { return Counted(Mixer::Pack(make())); });
}
