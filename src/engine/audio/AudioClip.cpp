#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Turns.h"
#include "engine/core/MemoryUse.h"

namespace {

/// Longer than any effect: the music, which would otherwise be the largest thing in the sound's memory.
constexpr std::size_t SqueezedFrom = 2 * SampleRate * 10;

std::size_t Bytes(const ClipSamples& samples) {
    if (const auto* squeezed = std::get_if<SqueezedSamples>(&samples)) return squeezed->Bytes();
    return std::get<PackedSamples>(samples).capacity() * sizeof(std::int16_t);
}

/// Counted for as long as the mixer or a clip holds them.
struct CountedSamples {
    explicit CountedSamples(PackedSamples made)
        : samples(made.size() < SqueezedFrom ? ClipSamples(std::move(made)) : ClipSamples(SqueezedSamples(made))),
          held(MemoryUse::Owner::Sounds, static_cast<std::int64_t>(Bytes(samples))) {}

    ClipSamples samples;
    MemoryUse::Share held;
};

std::shared_ptr<const ClipSamples> Counted(PackedSamples samples) {
    auto counted = std::make_shared<CountedSamples>(std::move(samples));
    return {counted, &counted->samples};
}

/// Clips are rendered one at a time, in the order they were made. All at once, every clip's working copy would be
/// held beside the others at the start, and that moment would need more memory than any race.
Turns& RenderingTurns() {
    static Turns turns;
    return turns;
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

std::shared_ptr<const ClipSamples> AudioClip::ReadySamples() {
    StartRendering();
    const bool ready = samples.valid() && samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return ready ? samples.get() : nullptr;
}

void AudioClip::StartRendering() {
    if (samples.valid() || !Mixer::IsOpen()) return;
    const std::uint64_t turn = RenderingTurns().Take();
    try {
        samples = std::async(std::launch::async, [make = std::move(render), turn] {
            return RenderingTurns().Run(turn, [&make] {
                // The float samples go before the packed ones are squeezed, so that the three are never held at once.
                PackedSamples packed = Mixer::Pack(make());
                return Counted(std::move(packed));
            });
        });
    } catch (...) {
        RenderingTurns().Done(turn);
        throw;
    }
}
