#include <algorithm>

#include <benchmark/benchmark.h>

#include "content/sound/Synthesiser.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Table.h"

namespace {

constexpr int Channels = 32;  ///< as many as the mixer has
constexpr std::size_t BufferSamples = 2 * 512;

/// The effect whose squeezed samples take the most bits a sample: the slowest to decode.
SqueezedSamples Densest() {
    const Table table = Table::Load("data/sounds.json");
    const Sound::Instruments instruments = Sound::ReadInstruments(table["instruments"]);
    std::optional<SqueezedSamples> densest;
    for (const std::string& name : table["effects"].Keys()) {
        SqueezedSamples squeezed(
            Mixer::Pack(Sound::Synthesise(Sound::ReadRecipe(table["effects"][name], instruments))));
        const auto density = [](const SqueezedSamples& samples) {
            return static_cast<double>(samples.Bytes()) / static_cast<double>(samples.SoundingSize());
        };
        if (!densest || density(squeezed) > density(*densest)) densest = std::move(squeezed);
    }
    return std::move(*densest);
}

/// What the device's thread does for each buffer, 11.6 ms of sound, with every channel sounding the densest effect.
void DecodingABufferForEveryChannel(benchmark::State& state) {
    const SqueezedSamples samples = Densest();
    std::vector<SqueezedSamples::Reader> readers(Channels, SqueezedSamples::Reader(samples));
    PackedSamples buffer(BufferSamples);
    for (auto _ : state) {
        for (SqueezedSamples::Reader& reader : readers) {
            reader.Read(buffer, true);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
}
BENCHMARK(DecodingABufferForEveryChannel)->Unit(benchmark::kMicrosecond);

/// What the start asks of the thread that makes the sounds: the music, from its recipe to the samples it plays from.
void MakingTheMusic(benchmark::State& state) {
    const Table table = Table::Load("data/sounds.json");
    const Sound::Recipe recipe = Sound::ReadRecipe(table["music"], Sound::ReadInstruments(table["instruments"]));
    for (auto _ : state) {
        const ClipSamples music = Sound::Squeezed(recipe);
        benchmark::DoNotOptimize(music.Bytes());
    }
}
BENCHMARK(MakingTheMusic)->Unit(benchmark::kMillisecond);

}  // namespace
