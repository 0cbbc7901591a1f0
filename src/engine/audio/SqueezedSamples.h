#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

/// Packed samples kept whole in a fifth to a half of their memory. Each block keeps, for two of the left channel,
/// the right and the side (their difference), the residuals that a fixed predictor of the few samples before leaves,
/// Rice-coded in as few bits as the block needs: a tune is seldom far from its prediction, and the two channels of a
/// room differ little. A mono sound, the same in both channels, keeps one, and the silence after its last sound is only
/// counted.
class SqueezedSamples {
    static constexpr std::size_t BlockFrames = 1024;

public:
    /// Plays a clip's packed samples from the start into `take`, a piece of any size at a time, all `size` of them and
    /// the same every time. The squeezer plays it through three times, and so never needs a whole copy of the clip.
    using Pieces = std::function<void(const std::function<void(std::span<const std::int16_t>)>& take)>;

    /// `size` samples, left and right in turn, as `PackedSamples` hold them.
    SqueezedSamples(std::size_t size, const Pieces& pieces);
    explicit SqueezedSamples(std::span<const std::int16_t> samples);
    /// From samples not yet packed, each packed by `pack` as it is read.
    SqueezedSamples(std::span<const float> samples, std::int16_t (*pack)(float));

    /// As many as were given, left and right counted apart, with the silence at the end.
    std::size_t Size() const { return size; }
    /// Up to the last that isn't silent: where a sound played once has ended.
    std::size_t SoundingSize() const { return sounding; }
    bool IsMono() const { return channels == 1; }
    std::size_t Bytes() const { return words.capacity() * sizeof(Word) + starts.capacity() * sizeof(std::size_t); }

    /// Gives them back in order from the start, round again after the last. It is cheap enough for the device's
    /// thread with every channel sounding; one thread at a time may use a reader.
    class Reader {
    public:
        explicit Reader(const SqueezedSamples& samples) : squeezed(&samples) {}
        /// Silence after the last sample, unless `loop`.
        void Read(std::span<std::int16_t> into, bool loop);

    private:
        void Decode(std::size_t block);

        const SqueezedSamples* squeezed;
        std::size_t played = 0;  ///< of all the samples, silence at the end included
        std::size_t next = 0;    ///< the block that comes after `plain`
        std::size_t at = 0, held = 0;
        std::array<std::int16_t, 2 * BlockFrames> plain{};
        std::array<std::int32_t, 2 * BlockFrames> coded{};  ///< as the block keeps them, a pair of channels in turn
    };

private:
    using Word = std::uint32_t;

    /// Where the sound ends, and whether it is mono.
    void Measure(const Pieces& pieces);
    /// Each block of the sounding samples in turn; the last may be shorter.
    void ForEachBlock(const Pieces& pieces, const std::function<void(std::span<const std::int16_t>)>& block) const;

    std::vector<Word> words;
    std::vector<std::size_t> starts;  ///< the first bit of each block
    std::size_t size, sounding;
    std::size_t channels;
};
