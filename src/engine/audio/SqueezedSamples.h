#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// Packed samples kept whole in a quarter or so of their memory, for a sound too long to hold plainly. Each stretch
/// keeps, for either ear, how far every sample strays from the line through the two before it, in as few bits as the
/// stretch needs: a tune rarely strays far.
class SqueezedSamples {
    static constexpr std::size_t StretchFrames = 1024;

public:
    /// Left and right in turn, as `PackedSamples` hold them.
    explicit SqueezedSamples(std::span<const std::int16_t> samples);

    std::size_t Size() const { return size; }
    std::size_t Bytes() const { return words.capacity() * sizeof(Word) + starts.capacity() * sizeof(std::size_t); }

    /// Gives them back in order from the start, round again after the last. It is cheap enough for the device's
    /// thread; one thread at a time may use a reader.
    class Reader {
    public:
        explicit Reader(const SqueezedSamples& samples) : squeezed(&samples) {}
        /// Silence after the last sample, unless `loop`.
        void Read(std::span<std::int16_t> into, bool loop);

    private:
        void Unsqueeze(std::size_t stretch);

        const SqueezedSamples* squeezed;
        std::size_t next = 0;  ///< the stretch that comes after `plain`
        std::size_t at = 0, held = 0;
        std::array<std::int16_t, 2 * StretchFrames> plain{};
    };

private:
    using Word = std::uint32_t;

    std::vector<Word> words;
    std::vector<std::size_t> starts;  ///< the first bit of each stretch
    std::size_t size;
};
