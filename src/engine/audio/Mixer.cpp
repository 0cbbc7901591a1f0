#include "engine/audio/Mixer.h"

#include <array>
#include <atomic>
#include <span>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"

namespace Mixer {
namespace {

constexpr int ChannelCount = 32;
constexpr int MaxVoicesOfOneClip = 6;  ///< a shower of coins must not take every channel
constexpr int BufferFrames = 512;
/// About 20 ms.
constexpr int FadeInFrames = 882;
/// About 120 ms. The mixer's own fade would fall in steps, one a buffer, and each step ticks.
constexpr int FadeOutFrames = 5292;
constexpr int FadeOutMilliseconds = 1000 * FadeOutFrames / SampleRate;
constexpr float FullScale = 32767;
/// Sounds are mixed this many times too quietly, so that their sum reaches the limiter unclipped.
constexpr float Headroom = 4;

/// Shuts stderr while it lives. With no sound card, ALSA writes a page of complaints there.
class QuietStderr {
public:
    QuietStderr() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStderr(const QuietStderr&) = delete;
    ~QuietStderr() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

bool OpenDevice() {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// What every channel plays, as long as its sound, before its first effect writes the sound's own samples over it. It
/// is never written, so every page of it is the kernel's one page of zeros and costs no memory.
class Silence {
public:
    Silence() = default;
    Silence(const Silence&) = delete;
    ~Silence() {
        for (const std::span<Uint8> region : regions) munmap(region.data(), region.size());
    }

    /// Null if there is no room for it. The silence given out before stays until the device is closed, since a
    /// channel may still be reading it.
    const Uint8* Of(std::size_t bytes) {
        if (regions.empty() || regions.back().size() < bytes) {
            const std::size_t grown = std::max(bytes, regions.empty() ? 0 : 2 * regions.back().size());
            void* const region = mmap(nullptr, grown, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (region == MAP_FAILED) return nullptr;
            regions.emplace_back(static_cast<Uint8*>(region), grown);
        }
        return regions.back().data();
    }

private:
    std::vector<std::span<Uint8>> regions;
};

struct Channel {
    std::shared_ptr<const ClipSamples> samples;  ///< kept until the channel's next sound, as its reader reads them
    Mix_Chunk chunk{};
    /// Fills in the channel's silence with the sound.
    std::unique_ptr<SqueezedSamples::Reader> reader;
    bool loop = false;
    std::uint64_t serial = 0;
    /// Only the device's thread touches these while the channel plays.
    int fadedInFrames = 0, fadedOutFrames = 0;
    bool stopping = false;  ///< and so fading out
};

struct Output {
    Silence silence;
    std::array<Channel, ChannelCount> channels;
    Limiter limiter;
    std::vector<float> limiting;  ///< the device's buffer, at its true level
};

std::optional<Output> output;
std::uint64_t lastSerial = 0;
std::atomic<std::uint64_t> framesMixed = 0;

void Limit(void* data, Uint8* stream, int bytes) {
    Output& out = *static_cast<Output*>(data);
    const std::span mix(reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t));
    out.limiting.resize(mix.size());
    std::ranges::transform(mix, out.limiting.begin(),
                           [](std::int16_t packed) { return packed * Headroom / FullScale; });
    out.limiter.Apply(out.limiting);
    framesMixed.fetch_add(mix.size() / 2, std::memory_order_relaxed);
    std::ranges::transform(out.limiting, mix.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lrint(Math::Clamp(sample, -1.f, 1.f) * FullScale));
    });
}

/// Scales the frames of a channel's buffer along a ramp from silence to full, or back, `done` frames in.
void Ramp(void* stream, int bytes, int& done, int frames, bool in) {
    const std::span mix(static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t));
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        const float along = std::min(static_cast<float>(done) / frames, 1.f);
        if (in && along == 1) return;
        const float gain = in ? along : 1 - along;
        mix[i] = static_cast<std::int16_t>(std::lrint(mix[i] * gain));
        mix[i + 1] = static_cast<std::int16_t>(std::lrint(mix[i + 1] * gain));
        done += done < frames;
    }
}

void Decode(int, void* stream, int bytes, void* channel) {
    Channel& playing = *static_cast<Channel*>(channel);
    playing.reader->Read({static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)}, playing.loop);
}

/// A loop starts partway through its own sound, where its last bar rings on, and would begin with a jump.
void FadeIn(int, void* stream, int bytes, void* channel) {
    Ramp(stream, bytes, static_cast<Channel*>(channel)->fadedInFrames, FadeInFrames, true);
}

/// Silent once done, until the channel expires.
void FadeOut(int, void* stream, int bytes, void* channel) {
    Ramp(stream, bytes, static_cast<Channel*>(channel)->fadedOutFrames, FadeOutFrames, false);
}

bool IsCurrent(Voice voice) {
    return output && voice.channel >= 0 && output->channels[voice.channel].serial == voice.serial;
}

int FreeChannelFor(const ClipSamples& samples) {
    int free = -1;
    int alike = 0;
    for (int i = 0; i < ChannelCount; ++i) {
        if (!Mix_Playing(i)) {
            free = i;
        } else if (output->channels[i].samples.get() == &samples) {
            ++alike;
        }
    }
    return alike < MaxVoicesOfOneClip ? free : -1;
}

}  // namespace

bool Open() {
    if (output) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!OpenDevice()) {
        Log::Info("No audio device, so no sound: {}", SDL_GetError());
        return false;
    }
    output.emplace();
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(Limit, &*output);
    return true;
}

void Close() {
    if (!output) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    output.reset();
}

bool IsOpen() { return output.has_value(); }

std::int16_t PackOne(float sample) {
    return static_cast<std::int16_t>(std::lrint(Math::Clamp(sample / Headroom, -1.f, 1.f) * FullScale));
}

PackedSamples Pack(const Samples& samples) {
    PackedSamples packed(samples.size());
    std::ranges::transform(samples, packed.begin(), PackOne);
    return packed;
}

Voice Start(std::shared_ptr<const ClipSamples> samples, float volume, bool loop) {
    // A loop goes round through the silence at its end; a sound played once has ended with its last sound, and its
    // channel is free for the next.
    const std::size_t bytes = (loop ? samples->Size() : samples->SoundingSize()) * sizeof(std::int16_t);
    const int index = output && bytes > 0 && bytes <= UINT32_MAX ? FreeChannelFor(*samples) : -1;
    const Uint8* const silence = index < 0 ? nullptr : output->silence.Of(bytes);
    if (!silence) return {};

    Channel& channel = output->channels[index];
    // A channel's effects end with its sound, but one may have been added just as it ended. Taking them off waits for
    // the device's thread, which so lets go of the channel's reader before it is replaced.
    Mix_UnregisterAllEffects(index);
    channel.chunk = {.abuf = const_cast<Uint8*>(silence), .alen = static_cast<Uint32>(bytes), .volume = MIX_MAX_VOLUME};
    channel.reader = std::make_unique<SqueezedSamples::Reader>(*samples);
    channel.loop = loop;
    channel.samples = std::move(samples);
    channel.serial = ++lastSerial;

    const Voice voice{index, channel.serial};
    SetVolume(voice, volume);
    channel.stopping = false;
    Mix_RegisterEffect(index, Decode, nullptr, &channel);
    if (loop) {
        channel.fadedInFrames = 0;
        Mix_RegisterEffect(index, FadeIn, nullptr, &channel);
    }
    // Its end is counted in samples and not by the clock, so that a device that falls behind still plays it.
    Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
    return voice;
}

void SetVolume(Voice voice, float volume) {
    if (IsCurrent(voice)) Mix_Volume(voice.channel, Math::RoundToInt(Math::Clamp01(volume) * MIX_MAX_VOLUME));
}

void Stop(Voice voice) {
    if (!IsCurrent(voice) || !Mix_Playing(voice.channel) || output->channels[voice.channel].stopping) return;
    Channel& channel = output->channels[voice.channel];
    channel.stopping = true;
    channel.fadedOutFrames = 0;
    Mix_RegisterEffect(voice.channel, FadeOut, nullptr, &channel);
    Mix_ExpireChannel(voice.channel, FadeOutMilliseconds + 20);
}

std::optional<Samples> Decode(std::string_view fileBytes) {
    if (!output || fileBytes.empty()) return std::nullopt;
    SDL_RWops* const file = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV_RW(file, SDL_TRUE), Mix_FreeChunk);
    if (!chunk) return std::nullopt;
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    Samples samples(first, first + chunk->alen / sizeof(std::int16_t));
    for (float& sample : samples) sample /= FullScale;
    return samples;
}

std::uint64_t FramesMixed() { return framesMixed.load(std::memory_order_relaxed); }

}  // namespace Mixer
