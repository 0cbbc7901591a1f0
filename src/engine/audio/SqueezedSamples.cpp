#include "engine/audio/SqueezedSamples.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int WordBits = 32;
constexpr int MostRiceBits = 18;  ///< a stray is at most four times full scale
constexpr std::size_t ExpectedBits = 4;

/// Small strays either way become small numbers.
std::uint32_t Folded(std::int32_t stray) {
    return (static_cast<std::uint32_t>(stray) << 1) ^ static_cast<std::uint32_t>(stray >> 31);
}

std::int32_t Unfolded(std::uint32_t folded) {
    return static_cast<std::int32_t>(folded >> 1) ^ -static_cast<std::int32_t>(folded & 1);
}

std::int32_t Stray(std::int32_t sample, std::int32_t before, std::int32_t twoBefore) {
    return sample - (2 * before - twoBefore);
}

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint32_t>& words) : words(words) {}

    std::size_t Position() const { return bits; }

    void Put(std::uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) PutBit((value >> bit) & 1);
    }

    void PutBit(std::uint32_t bit) {
        if (bits % WordBits == 0) words.push_back(0);
        words.back() |= bit << (WordBits - 1 - bits % WordBits);
        ++bits;
    }

private:
    std::vector<std::uint32_t>& words;
    std::size_t bits = 0;
};

class BitReader {
public:
    BitReader(const std::vector<std::uint32_t>& words, std::size_t from) : words(words), bits(from) {}

    std::uint32_t Bit() {
        const std::uint32_t bit = (words[bits / WordBits] >> (WordBits - 1 - bits % WordBits)) & 1;
        ++bits;
        return bit;
    }

    std::uint32_t Get(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 1) | Bit();
        return value;
    }

private:
    const std::vector<std::uint32_t>& words;
    std::size_t bits;
};

}  // namespace

SqueezedSamples::SqueezedSamples(std::span<const std::int16_t> samples) : size(samples.size()) {
    // About what a tune takes, in one block apart from the heap: grown from nothing, it would leave its smaller
    // copies there as holes.
    words.reserve(samples.size() * ExpectedBits / WordBits);
    BitWriter writer(words);
    std::vector<std::uint32_t> folded;
    for (std::size_t first = 0; first < samples.size(); first += 2 * StretchFrames) {
        starts.push_back(writer.Position());
        const std::span stretch = samples.subspan(first, std::min(2 * StretchFrames, samples.size() - first));
        for (std::size_t ear = 0; ear < 2; ++ear) {
            // Its first two samples as they are, the rest as strays from the line through the two before.
            folded.clear();
            for (std::size_t i = ear; i < stretch.size(); i += 2) {
                if (i < ear + 4) {
                    writer.Put(static_cast<std::uint16_t>(stretch[i]), 16);
                } else {
                    folded.push_back(Folded(Stray(stretch[i], stretch[i - 2], stretch[i - 4])));
                }
            }
            // Rice coding: the high part of each number in unary, the low `shift` bits as they are.
            int shift = 0;
            std::uint64_t fewest = UINT64_MAX;
            for (int bits = 0; bits <= MostRiceBits; ++bits) {
                std::uint64_t cost = 0;
                for (const std::uint32_t value : folded) cost += (value >> bits) + 1 + bits;
                if (cost < fewest) {
                    fewest = cost;
                    shift = bits;
                }
            }
            writer.Put(static_cast<std::uint32_t>(shift), 5);
            for (const std::uint32_t value : folded) {
                for (std::uint32_t high = value >> shift; high > 0; --high) writer.PutBit(1);
                writer.PutBit(0);
                writer.Put(value & ((1u << shift) - 1), shift);
            }
        }
    }
    words.shrink_to_fit();
    starts.shrink_to_fit();
}

void SqueezedSamples::Reader::Read(std::span<std::int16_t> into, bool loop) {
    for (std::int16_t& sample : into) {
        if (at == held) {
            if (next == squeezed->starts.size() && loop) next = 0;
            if (next == squeezed->starts.size()) {
                std::ranges::fill(into.subspan(&sample - into.data()), std::int16_t{0});
                return;
            }
            Unsqueeze(next++);
        }
        sample = plain[at++];
    }
}

void SqueezedSamples::Reader::Unsqueeze(std::size_t stretch) {
    const std::size_t first = stretch * 2 * StretchFrames;
    held = std::min(2 * StretchFrames, squeezed->size - first);
    at = 0;
    BitReader reader(squeezed->words, squeezed->starts[stretch]);
    for (std::size_t ear = 0; ear < 2; ++ear) {
        const auto [firstPlain, lastPlain] = std::pair{ear, std::min(ear + 4, held)};
        for (std::size_t i = firstPlain; i < lastPlain; i += 2) {
            plain[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(reader.Get(16)));
        }
        const int shift = static_cast<int>(reader.Get(5));
        for (std::size_t i = ear + 4; i < held; i += 2) {
            std::uint32_t high = 0;
            while (reader.Bit()) ++high;
            const std::uint32_t value = (high << shift) | reader.Get(shift);
            plain[i] = static_cast<std::int16_t>(Unfolded(value) + 2 * plain[i - 2] - plain[i - 4]);
        }
    }
}
