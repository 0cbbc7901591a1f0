#include "content/sound/Synthesiser.h"

#include <array>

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

void AddLayer(Mono& voice, const Layer& layer, const Mono& frequencies, RandomSource& random) {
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

Mono Play(const Track& track, const Note& note, RandomSource& random) {
    const Instrument& instrument = track.instrument;
    const float seconds = note.length + instrument.release;

    Mono frequencies(Frames(seconds));
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const float t = i / Rate;
        frequencies[i] =
            Frequency(note.pitch + track.slide * t / seconds + instrument.bend * std::exp(-t / instrument.bendTime) +
                      instrument.vibrato * std::sin(Tau * instrument.vibratoRate * t));
    }

    Mono voice(frequencies.size());
    for (const Layer& layer : instrument.layers) AddLayer(voice, layer, frequencies, random);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        voice[i] *= Ramp(i / Rate / instrument.attack) * Ramp((seconds - i / Rate) / instrument.release);
    }
    return voice;
}

void AddTrack(Samples& mix, const Track& track, RandomSource& random) {
    std::map<std::pair<float, float>, Mono> voices;  // a tune plays the same few notes over and over
    for (const Note& note : track.notes) {
        Mono& voice = voices[{note.pitch, note.length}];
        if (voice.empty()) voice = Play(track, note, random);

        const float angle = (note.pan + 1) * Math::Pi / 4;
        const float left = note.gain * std::cos(angle);
        const float right = note.gain * std::sin(angle);
        std::size_t at = 2 * Frames(note.start);
        for (std::size_t i = 0; i < voice.size() && at < mix.size(); ++i) {
            mix[at++] += voice[i] * left;
            mix[at++] += voice[i] * right;
        }
    }
}

/// A few echoes that feed on themselves and grow duller, of other lengths for each ear. Each sample is read before its
/// own echoes are added to it, so the mix needs no dry copy beside it: for the music that would be another 12 MB.
void AddRoom(Samples& mix, float amount) {
    constexpr std::array<std::size_t, 8> Delays{1117, 1187, 1277, 1361, 1423, 1493, 1559, 1619};
    constexpr float Feedback = 0.68f;
    constexpr float Brightness = 0.55f;

    struct Echo {
        Mono line;
        float dulled = 0;
        std::size_t head = 0;
    };
    std::array<Echo, Delays.size()> echoes;
    for (std::size_t echo = 0; echo < Delays.size(); ++echo) echoes[echo].line.resize(Delays[echo]);

    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float dry = mix[i];
        for (std::size_t echo = i % 2; echo < echoes.size(); echo += 2) {
            Echo& e = echoes[echo];
            e.dulled += (e.line[e.head] - e.dulled) * Brightness;
            e.line[e.head] = dry + e.dulled * Feedback;
            mix[i] += e.dulled * amount / 2;
            if (++e.head == e.line.size()) e.head = 0;
        }
    }

    const std::size_t fade = 2 * Frames(Recipe::RoomTail / 2);
    for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= Ramp(static_cast<float>(i) / fade);
}

void WrapAround(Samples& mix, std::size_t size) {
    for (std::size_t i = size; i < mix.size(); ++i) mix[i % size] += mix[i];
    mix.resize(size);
}

void SetLoudness(Samples& mix, float decibels) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    if (peak == 0) return;
    const float gain = std::min(std::pow(10.f, (decibels - Loudness(mix)) / 20), HighestPeak / peak);
    for (float& sample : mix) sample *= gain;
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
    Samples mix(2 * Frames(recipe.RingSeconds()));
    RandomSource random;
    for (const Track& track : recipe.tracks) AddTrack(mix, track, random);
    if (recipe.room > 0) AddRoom(mix, recipe.room);
    if (recipe.loopSeconds > 0) WrapAround(mix, 2 * std::max<std::size_t>(Frames(recipe.loopSeconds), 1));
    SetLoudness(mix, recipe.loudness);
    return mix;
}

float Loudness(const Samples& samples) {
    constexpr float BassFollow = Tau * 150 / Rate;
    const std::size_t window = 2 * Frames(0.1f);

    std::array<float, 2> bass{};
    Mono recent(window);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        bass[i % 2] += (samples[i] - bass[i % 2]) * BassFollow;
        const float heard = samples[i] - bass[i % 2];
        energy += heard * heard - std::exchange(recent[i % window], heard * heard);
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / window));
}

}  // namespace Sound
