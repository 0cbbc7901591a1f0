#include "engine/audio/AudioClip.h"

#include <system_error>

#include "engine/audio/Mixer.h"
#include "engine/audio/Turns.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryUse.h"

namespace {

/// Counted for as long as the mixer or a clip holds them.
struct CountedSamples {
    explicit CountedSamples(ClipSamples&& made)
        : samples(std::move(made)), held(MemoryUse::Owner::Sounds, static_cast<std::int64_t>(samples.Bytes())) {}

    ClipSamples samples;
    MemoryUse::Share held;
};

std::shared_ptr<const ClipSamples> Counted(ClipSamples&& samples) {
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

AudioClip::AudioClip(float seconds, std::function<ClipSamples()> makeSamples)
    : length(seconds), render(std::make_shared<std::function<ClipSamples()>>(std::move(makeSamples))) {
    StartRendering();
}

Ref<AudioClip> AudioClip::Decode(std::string_view bytes) {
    std::optional<Samples> decoded = Mixer::Decode(bytes);
    if (!decoded) return nullptr;
    const std::size_t stereoFrames = decoded->size() / 2;
    const float seconds = static_cast<float>(stereoFrames) / SampleRate;
    return Assets::Make<AudioClip>(seconds, [all = std::move(*decoded)] { return ClipSamples(all, Mixer::PackOne); });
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
        samples = std::async(std::launch::async, [make = render, turn] {
            // `make` is let go of once it has run: the future keeps this task, and so whatever `make` holds, for as
            // long as the clip lives, and a decoded clip's holds all its samples.
            return RenderingTurns().Run(turn, [&make] { return Counted(std::exchange(*make, nullptr)()); });
        });
        render = nullptr;
    } catch (const std::system_error& error) {
        // The system is out of threads for now. The sound comes in late, as one still being made would: every play and
        // every frame it is played for ask for the thread again.
        RenderingTurns().Done(turn);
        if (!std::exchange(toldOfWait, true)) Log::Warning("A sound's samples wait for a thread: {}", error.what());
    } catch (...) {
        RenderingTurns().Done(turn);
        throw;
    }
}
