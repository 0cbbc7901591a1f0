#include "content/sound/Synthesiser.h"

#include <array>

#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"

namespace Sound {
namespace {

constexpr float Rate = SampleRate;
constexpr float Tau = 2 * Math::Pi;
constexpr float HighestFrequency = 0.42f * Rate;
/// Half of full scale, so that any two sounds at once still fit under it before the mixer's limiter steps in.
constexpr float HighestPeak = 0.5f;

using Mono = std::vector<float>;

std::size_t Frames(float seconds) { return static_cast<std::size_t>(std::lround(seconds * Rate)); }

float Frequency(float pitch) { return 440 * std::exp2((pitch - 69) / 12); }

/// From 0 to 1 with no corner at either end, since corners click.
float Ramp(float t) { return glm::smoothstep(0.f, 1.f, t); }

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low, band;
    };

    Filter(float frequency, float resonance) : damping(1 / resonance) { Tune(frequency); }

    void Tune(float frequency) { g = std::tan(Math::Pi * std::min(frequency, HighestFrequency) / Rate); }

    Output Next(float input) {
        const float band = (s1 + g * (input - s2)) / (1 + g * (g + damping));
        const float low = s2 + g * band;
        s1 = 2 * band - s1;
        s2 = 2 * low - s2;
        return {low, band * damping};
    }

private:
    float damping, g = 0, s1 = 0, s2 = 0;
};

/// Its jump is spread over two samples, or it would whistle with aliases.
float Saw(float phase, float stride) {
    const float after = std::max(1 - phase / stride, 0.f);
    const float before = std::max(1 - (1 - phase) / stride, 0.f);
    return 2 * phase - 1 + after * after - before * before;
}

float Oscillate(Wave wave, float phase, float stride, RandomSource& random) {
    switch (wave) {
        case Wave::Sine: return std::sin(Tau * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square: return Saw(phase, stride) - Saw(glm::fract(phase + 0.5f), stride);
        case Wave::Saw: return Saw(phase, stride);
        case Wave::Noise: break;
    }
    // A band holds less of the noise the lower it lies; this keeps every band about as strong as a sine.
    return random.Range(-1.f, 1.f) * 0.5f / std::sqrt(stride);
}

void AddLayer(std::span<float> voice, const Layer& layer, const Mono& frequencies, RandomSource& random) {
    Filter filter(layer.formant > 0 ? layer.formant : layer.cutoff, layer.resonance);
    const float fall = layer.decay > 0 ? std::exp(-1 / (layer.decay * Rate)) : 1;
    constexpr float Inaudible = 1e-5f;

    float level = layer.gain;
    float phase = 0;
    for (std::size_t i = 0; i < voice.size() && level > Inaudible; ++i, level *= fall) {
        const float frequency = std::min(frequencies[i] * layer.ratio, HighestFrequency);
        float sample = Oscillate(layer.wave, phase, frequency / Rate, random);
        phase = glm::fract(phase + frequency / Rate);

        if (layer.wave == Wave::Noise) filter.Tune(frequency);
        if (layer.wave == Wave::Noise || layer.formant > 0) {
            sample = filter.Next(sample).band;
        } else if (layer.cutoff > 0) {
            sample = filter.Next(sample).low;
        }
        voice[i] += sample * level;
    }
}

/// How long a note rings, with its release.
float Seconds(const Track& track, const Note& note) { return note.length + track.instrument.release; }

/// Into `voice`, silent and as long as the note rings. `frequencies` is only room to work in.
void PlayNote(const Track& track, const Note& note, RandomSource& random, std::span<float> voice, Mono& frequencies) {
    const Instrument& instrument = track.instrument;
    const float seconds = Seconds(track, note);

    frequencies.resize(voice.size());
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const float t = i / Rate;
        frequencies[i] =
            Frequency(note.pitch + track.slide * t / seconds + instrument.bend * std::exp(-t / instrument.bendTime) +
                      instrument.vibrato * std::sin(Tau * instrument.vibratoRate * t));
    }

    for (const Layer& layer : instrument.layers) AddLayer(voice, layer, frequencies, random);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        voice[i] *= Ramp(i / Rate / instrument.attack) * Ramp((seconds - i / Rate) / instrument.release);
    }
}

/// Follows `Loudness` a piece at a time.
class LoudnessMeter {
public:
    void Add(std::span<const float> samples) {
        for (const float sample : samples) {
            bass[at % 2] += (sample - bass[at % 2]) * BassFollow;
            const float heard = sample - bass[at % 2];
            energy += heard * heard - std::exchange(recent[at % recent.size()], heard * heard);
            most = std::max(most, energy);
            ++at;
        }
    }

    float Decibels() const { return static_cast<float>(10 * std::log10(most / recent.size())); }

private:
    static constexpr float BassFollow = Tau * 150 / Rate;

    std::array<float, 2> bass{};
    Mono recent = Mono(2 * Frames(0.1f));
    double energy = 0;
    double most = 0;
    std::size_t at = 0;
};

/// A few echoes that feed on themselves and grow duller, of other lengths for each ear. Each sample is read before its
/// own echoes are added to it, so they need no dry copy of the mix beside it. The room fades out over its tail.
class Room {
public:
    Room(float amount, std::size_t end) : amount(amount), end(end) {
        for (std::size_t echo = 0; echo < Delays.size(); ++echo) echoes[echo].line.resize(Delays[echo]);
    }

    /// The next piece, which starts at `first` of the mix.
    void Add(std::span<float> mix, std::size_t first) {
        for (std::size_t i = 0; i < mix.size(); ++i) {
            const float dry = mix[i];
            for (std::size_t echo = (first + i) % 2; echo < echoes.size(); echo += 2) {
                Echo& e = echoes[echo];
                e.dulled += (e.line[e.head] - e.dulled) * Brightness;
                e.line[e.head] = dry + e.dulled * Feedback;
                mix[i] += e.dulled * amount / 2;
                if (++e.head == e.line.size()) e.head = 0;
            }
        }
        const std::size_t fade = 2 * Frames(Recipe::RoomTail / 2);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            const std::size_t beforeEnd = end - 1 - (first + i);
            if (beforeEnd < fade) mix[i] *= Ramp(static_cast<float>(beforeEnd) / fade);
        }
    }

private:
    static constexpr std::array<std::size_t, 8> Delays{1117, 1187, 1277, 1361, 1423, 1493, 1559, 1619};
    static constexpr float Feedback = 0.68f;
    static constexpr float Brightness = 0.55f;

    struct Echo {
        Mono line;
        float dulled = 0;
        std::size_t head = 0;
    };

    float amount;
    std::size_t end;
    std::array<Echo, Delays.size()> echoes;
};

/// Left and right in turn, a piece at a time. Even, so that a piece starts with the left ear.
constexpr std::size_t PieceSize = 2 * 4096;

}  // namespace

Performance::Performance(const Recipe& recipe)
    : room(recipe.room),
      ringSize(2 * Frames(recipe.RingSeconds())),
      size(recipe.loopSeconds > 0 ? 2 * std::max<std::size_t>(Frames(recipe.loopSeconds), 1) : ringSize) {
    MakeVoices(recipe);
    // What rings past the end of a loop is heard at its start.
    if (size < ringSize) {
        tail.reserve(ringSize - size);
        Ring(ringSize, [this](std::size_t first, std::span<float> piece) {
            if (first + piece.size() > size) {
                const std::size_t from = size > first ? size - first : 0;
                tail.insert(tail.end(), piece.begin() + static_cast<std::ptrdiff_t>(from), piece.end());
            }
        });
    }
    SetLoudness(recipe.loudness);
}

void Performance::Play(const std::function<void(std::span<const float>)>& take) const {
    Wrapped([&](std::span<float> piece) {
        for (float& sample : piece) sample *= gain;
        take(piece);
    });
}

void Performance::MakeVoices(const Recipe& recipe) {
    // A tune plays the same few notes over and over. Each is made once, in the order the notes come, and into one
    // block: apart, the music's would leave the heap with holes once they are let go.
    struct Fresh {
        const Track& track;
        const Note& note;
        Voice voice;
    };
    std::vector<Fresh> fresh;
    std::size_t frames = 0;
    for (const Track& track : recipe.tracks) {
        std::map<std::pair<float, float>, Voice> made;
        for (const Note& note : track.notes) {
            const auto [voice, first] = made.try_emplace({note.pitch, note.length}, Voice{frames, 0});
            if (first) {
                voice->second.size = Frames(Seconds(track, note));
                frames += voice->second.size;
                fresh.push_back({track, note, voice->second});
            }
            const float angle = (note.pan + 1) * Math::Pi / 4;
            soundings.push_back(
                {2 * Frames(note.start), voice->second, note.gain * std::cos(angle), note.gain * std::sin(angle)});
        }
    }

    voices.resize(frames);
    RandomSource random;
    Mono frequencies;
    for (const auto& [track, note, voice] : fresh) {
        PlayNote(track, note, random, std::span(voices).subspan(voice.first, voice.size), frequencies);
    }
}

void Performance::Ring(std::size_t until, const std::function<void(std::size_t first, std::span<float>)>& take) const {
    Room echoes(room, ringSize);
    Samples piece(PieceSize);
    for (std::size_t first = 0; first < until; first += PieceSize) {
        const std::span mix = std::span(piece).first(std::min(PieceSize, until - first));
        std::ranges::fill(mix, 0.f);
        const std::size_t end = first + mix.size();
        for (const Sounding& sounding : soundings) {
            if (sounding.at >= end) continue;
            // Both start with the left ear.
            const std::span voice = std::span(voices).subspan(sounding.voice.first, sounding.voice.size);
            const std::size_t from = first > sounding.at ? (first - sounding.at) / 2 : 0;
            const std::size_t to = std::min(voice.size(), (end - sounding.at) / 2);
            for (std::size_t i = from, at = sounding.at + 2 * from - first; i < to; ++i) {
                mix[at++] += voice[i] * sounding.left;
                mix[at++] += voice[i] * sounding.right;
            }
        }
        if (room > 0) echoes.Add(mix, first);
        take(first, mix);
    }
}

void Performance::Wrapped(const std::function<void(std::span<float>)>& take) const {
    // Past the end of the loop only the tail is needed, and that is kept.
    Ring(std::min(size, ringSize), [&](std::size_t first, std::span<float> piece) {
        for (std::size_t i = 0; i < piece.size() && first + i < tail.size(); ++i) {
            for (std::size_t folded = first + i; folded < tail.size(); folded += size) piece[i] += tail[folded];
        }
        take(piece);
    });
    // A loop longer than its notes ends in silence.
    Samples silence(std::min(PieceSize, size - std::min(size, ringSize)), 0.f);
    for (std::size_t at = ringSize; at < size; at += silence.size()) {
        take(std::span(silence).first(std::min(silence.size(), size - at)));
    }
}

void Performance::SetLoudness(float decibels) {
    float peak = 0;
    LoudnessMeter meter;
    Wrapped([&](std::span<const float> piece) {
        for (const float sample : piece) peak = std::max(peak, std::abs(sample));
        meter.Add(piece);
    });
    if (peak == 0) return;
    gain = std::min(std::pow(10.f, (decibels - meter.Decibels()) / 20), HighestPeak / peak);
}

Samples Synthesise(const Recipe& recipe) {
    const Performance performance(recipe);
    Samples samples;
    samples.reserve(performance.Size());
    performance.Play(
        [&samples](std::span<const float> piece) { samples.insert(samples.end(), piece.begin(), piece.end()); });
    return samples;
}

ClipSamples Squeezed(const Recipe& recipe) {
    const Performance performance(recipe);
    return ClipSamples(performance.Size(), [&performance](const auto& take) {
        PackedSamples packed;
        performance.Play([&](std::span<const float> piece) {
            packed.resize(piece.size());
            std::ranges::transform(piece, packed.begin(), Mixer::PackOne);
            take(packed);
        });
    });
}

float Loudness(const Samples& samples) {
    LoudnessMeter meter;
    meter.Add(samples);
    return meter.Decibels();
}

}  // namespace Sound
