#include "engine/audio/SqueezedSamples.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int WordBits = 32;
constexpr int MostRiceBits = 18;  ///< a stray is at most four times full scale
constexpr int PlainBits = 16, ShiftBits = 5;
constexpr std::size_t PlainSamples = 4;  ///< at the start of each stretch, two for either ear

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

/// One ear of a stretch after its first two samples, which are kept as they are.
void Strays(std::span<const std::int16_t> stretch, std::size_t ear, std::vector<std::uint32_t>& folded) {
    folded.clear();
    for (std::size_t i = ear + PlainSamples; i < stretch.size(); i += 2) {
        folded.push_back(Folded(Stray(stretch[i], stretch[i - 2], stretch[i - 4])));
    }
}

struct Plan {
    int shift = 0;
    std::uint64_t bits = 0;
};

/// Rice coding: the high part of each number in unary, the low `shift` bits as they are, whichever shift is shortest.
Plan Cheapest(const std::vector<std::uint32_t>& folded) {
    Plan best{0, UINT64_MAX};
    for (int shift = 0; shift <= MostRiceBits; ++shift) {
        std::uint64_t bits = 0;
        for (const std::uint32_t value : folded) bits += (value >> shift) + 1 + shift;
        if (bits < best.bits) best = {shift, bits};
    }
    return best;
}

std::size_t PlainInEar(std::span<const std::int16_t> stretch, std::size_t ear) {
    return (std::min(PlainSamples, stretch.size()) + 1 - ear) / 2;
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

/// Reads a word's worth at a time, since the device's thread unsqueezes every sounding channel.
class BitReader {
public:
    BitReader(const std::vector<std::uint32_t>& words, std::size_t from) : words(words), bits(from) {}

    std::uint32_t Get(int count) {
        if (count == 0) return 0;
        const std::uint32_t value = Window() >> (WordBits - count);
        bits += count;
        return value;
    }

    /// The ones up to the next zero, which is passed as well.
    std::uint32_t Ones() {
        for (std::uint32_t ones = 0;;) {
            const int run = std::countl_one(Window());
            ones += run;
            bits += run;
            if (run < WordBits) {
                ++bits;
                return ones;
            }
        }
    }

private:
    /// The next 32 bits, the first of them highest; past the last word they read as 0.
    std::uint32_t Window() const {
        const std::size_t word = bits / WordBits;
        const std::uint64_t pair =
            std::uint64_t{words[word]} << WordBits | (word + 1 < words.size() ? words[word + 1] : 0);
        return static_cast<std::uint32_t>(pair << (bits % WordBits) >> WordBits);
    }

    const std::vector<std::uint32_t>& words;
    std::size_t bits;
};

}  // namespace

SqueezedSamples::SqueezedSamples(std::span<const std::int16_t> samples) : size(samples.size()), sounding(size) {
    while (sounding > 0 && samples[sounding - 1] == 0) --sounding;
    sounding = std::min(sounding + sounding % 2, size);
    bool same = size % 2 == 0;
    for (std::size_t i = 0; same && i < size; i += 2) same = samples[i] == samples[i + 1];
    ears = same ? 1 : 2;

    // Planned before it is written, so that the code goes into one block of its own size: grown as it went, it would
    // leave its smaller copies in the heap as holes.
    const auto stretches = [this, held = samples.first(sounding)](auto each) {
        for (std::size_t first = 0; first < held.size(); first += 2 * StretchFrames) {
            const std::span stretch = held.subspan(first, std::min(2 * StretchFrames, held.size() - first));
            for (std::size_t ear = 0; ear < ears; ++ear) each(stretch, ear);
        }
    };
    std::vector<std::uint32_t> folded;
    std::vector<Plan> plans;
    std::uint64_t bits = 0;
    stretches([&](std::span<const std::int16_t> stretch, std::size_t ear) {
        Strays(stretch, ear, folded);
        plans.push_back(Cheapest(folded));
        bits += PlainInEar(stretch, ear) * PlainBits + ShiftBits + plans.back().bits;
    });
    words.reserve((bits + WordBits - 1) / WordBits);
    starts.reserve((sounding + 2 * StretchFrames - 1) / (2 * StretchFrames));

    BitWriter writer(words);
    auto plan = plans.begin();
    stretches([&](std::span<const std::int16_t> stretch, std::size_t ear) {
        if (ear == 0) starts.push_back(writer.Position());
        for (std::size_t i = ear; i < std::min(ear + PlainSamples, stretch.size()); i += 2) {
            writer.Put(static_cast<std::uint16_t>(stretch[i]), PlainBits);
        }
        const int shift = (plan++)->shift;
        writer.Put(static_cast<std::uint32_t>(shift), ShiftBits);
        Strays(stretch, ear, folded);
        for (const std::uint32_t value : folded) {
            for (std::uint32_t high = value >> shift; high > 0; --high) writer.PutBit(1);
            writer.PutBit(0);
            writer.Put(value & ((1u << shift) - 1), shift);
        }
    });
}

void SqueezedSamples::Reader::Read(std::span<std::int16_t> into, bool loop) {
    const std::size_t size = squeezed->size;
    for (std::size_t done = 0; done < into.size();) {
        if (played == size) {
            if (!loop || size == 0) {
                std::ranges::fill(into.subspan(done), std::int16_t{0});
                return;
            }
            played = next = at = held = 0;
        }
        const std::span rest = into.subspan(done);
        std::size_t count = 0;
        if (played >= squeezed->sounding) {
            count = std::min(rest.size(), size - played);
            std::ranges::fill(rest.first(count), std::int16_t{0});
        } else {
            if (at == held) Unsqueeze(next++);
            count = std::min(rest.size(), held - at);
            std::ranges::copy(std::span(plain).subspan(at, count), rest.begin());
            at += count;
        }
        played += count;
        done += count;
    }
}

void SqueezedSamples::Reader::Unsqueeze(std::size_t stretch) {
    const std::size_t first = stretch * 2 * StretchFrames;
    held = std::min(2 * StretchFrames, squeezed->sounding - first);
    at = 0;
    BitReader reader(squeezed->words, squeezed->starts[stretch]);
    for (std::size_t ear = 0; ear < squeezed->ears; ++ear) {
        for (std::size_t i = ear; i < std::min(ear + PlainSamples, held); i += 2) {
            plain[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(reader.Get(PlainBits)));
        }
        const int shift = static_cast<int>(reader.Get(ShiftBits));
        for (std::size_t i = ear + PlainSamples; i < held; i += 2) {
            const std::uint32_t value = (reader.Ones() << shift) | reader.Get(shift);
            plain[i] = static_cast<std::int16_t>(Unfolded(value) + 2 * plain[i - 2] - plain[i - 4]);
        }
    }
    if (squeezed->ears == 1) {
        for (std::size_t i = 1; i < held; i += 2) plain[i] = plain[i - 1];
    }
}
