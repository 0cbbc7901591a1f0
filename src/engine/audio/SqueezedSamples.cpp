#include "engine/audio/SqueezedSamples.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

constexpr int WordBits = 32;
constexpr int MostRiceBits = 22;  ///< the furthest a difference between the ears strays, folded
constexpr int WarmUpBits = 17, OrderBits = 3, ShiftBits = 5, PairingBits = 2;
/// How each sample is foreseen from those before it: not at all, as the last, along the line through the last two,
/// and along the curves through the last three and four. A stretch takes whichever leaves it the smallest strays.
constexpr std::array<std::array<std::int32_t, 4>, 5> Foresights{{{}, {1}, {2, -1}, {3, -3, 1}, {4, -6, 4, -1}}};

/// Which two of the left ear, the right and their difference a stretch keeps.
enum class Pairing { LeftRight, LeftSide, RightSide };

/// Small strays either way become small numbers.
std::uint32_t Folded(std::int32_t stray) {
    return (static_cast<std::uint32_t>(stray) << 1) ^ static_cast<std::uint32_t>(stray >> 31);
}

std::int32_t Unfolded(std::uint32_t folded) {
    return static_cast<std::int32_t>(folded >> 1) ^ -static_cast<std::int32_t>(folded & 1);
}

/// From the `order` samples before the `i`th.
std::int32_t Foreseen(std::span<const std::int32_t> samples, std::size_t i, std::size_t order) {
    std::int32_t foreseen = 0;
    for (std::size_t back = 0; back < order; ++back) foreseen += Foresights[order][back] * samples[i - 1 - back];
    return foreseen;
}

/// How one ear, or the difference between the two, is written for a stretch.
struct Plan {
    std::size_t order = 0;
    int shift = 0;
    std::uint64_t bits = UINT64_MAX;
};

void Strays(std::span<const std::int32_t> samples, std::size_t order, std::vector<std::uint32_t>& folded) {
    folded.clear();
    for (std::size_t i = order; i < samples.size(); ++i) {
        folded.push_back(Folded(samples[i] - Foreseen(samples, i, order)));
    }
}

/// Rice coding: the high part of each number in unary, the low `shift` bits as they are. The best shift lies close to
/// the length of the numbers' mean.
Plan Cheapest(std::span<const std::int32_t> samples, std::vector<std::uint32_t>& folded) {
    Plan best;
    for (std::size_t order = 0; order < std::min(Foresights.size(), samples.size() + 1); ++order) {
        Strays(samples, order, folded);
        std::uint64_t sum = 0;
        for (const std::uint32_t value : folded) sum += value;
        const int near = std::bit_width(sum / std::max<std::size_t>(folded.size(), 1));
        for (int shift = std::max(near - 2, 0); shift <= std::min(near + 1, MostRiceBits); ++shift) {
            std::uint64_t bits = OrderBits + order * WarmUpBits + ShiftBits;
            for (const std::uint32_t value : folded) bits += (value >> shift) + 1 + shift;
            if (bits < best.bits) best = {order, shift, bits};
        }
    }
    return best;
}

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint32_t>& words) : words(words) {}

    void Put(std::uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) PutBit((value >> bit) & 1);
    }

    void PutBit(std::uint32_t bit) {
        if (bits % WordBits == 0) words.push_back(0);
        words.back() |= bit << (WordBits - 1 - bits % WordBits);
        ++bits;
    }

    std::size_t Position() const { return bits; }

private:
    std::vector<std::uint32_t>& words;
    std::size_t bits = 0;
};

void Write(BitWriter& writer, std::span<const std::int32_t> samples, const Plan& plan,
           std::vector<std::uint32_t>& folded) {
    writer.Put(static_cast<std::uint32_t>(plan.order), OrderBits);
    for (std::size_t i = 0; i < plan.order; ++i) {
        writer.Put(static_cast<std::uint32_t>(samples[i]) & ((1u << WarmUpBits) - 1), WarmUpBits);
    }
    writer.Put(static_cast<std::uint32_t>(plan.shift), ShiftBits);
    Strays(samples, plan.order, folded);
    for (const std::uint32_t value : folded) {
        for (std::uint32_t high = value >> plan.shift; high > 0; --high) writer.PutBit(1);
        writer.PutBit(0);
        writer.Put(value & ((1u << plan.shift) - 1), plan.shift);
    }
}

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

    void Read(std::span<std::int32_t> samples) {
        const auto order = static_cast<std::size_t>(Get(OrderBits));
        for (std::size_t i = 0; i < std::min(order, samples.size()); ++i) {
            // Its sign goes from the highest of the bits to the top of the word.
            samples[i] =
                static_cast<std::int32_t>(Get(WarmUpBits) << (WordBits - WarmUpBits)) >> (WordBits - WarmUpBits);
        }
        const int shift = static_cast<int>(Get(ShiftBits));
        for (std::size_t i = order; i < samples.size(); ++i) {
            const std::uint32_t value = (Ones() << shift) | Get(shift);
            samples[i] = Unfolded(value) + Foreseen(samples, i, order);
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
    Squeeze([samples](std::size_t i) { return samples[i]; });
}

SqueezedSamples::SqueezedSamples(std::span<const float> samples, std::int16_t (*pack)(float))
    : size(samples.size()), sounding(size) {
    Squeeze([samples, pack](std::size_t i) { return pack(samples[i]); });
}

template <class Sample>
void SqueezedSamples::Squeeze(const Sample& sample) {
    while (sounding > 0 && sample(sounding - 1) == 0) --sounding;
    sounding = std::min(sounding + sounding % 2, size);
    bool same = size % 2 == 0;
    for (std::size_t i = 0; same && i < size; i += 2) same = sample(i) == sample(i + 1);
    ears = same ? 1 : 2;

    struct Stretch {
        std::vector<std::int32_t> left, right, side;
        Pairing pairing = Pairing::LeftRight;
        Plan first, second;
    } stretch;
    std::vector<std::uint32_t> folded;
    const auto apart = [&](std::size_t first) {
        const std::size_t count = std::min(2 * StretchFrames, sounding - first), frames = (count + 1) / 2;
        stretch.left.resize(frames);
        stretch.right.resize(frames);
        stretch.side.resize(frames);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            stretch.left[frame] = sample(first + 2 * frame);
            stretch.right[frame] = 2 * frame + 1 < count ? sample(first + 2 * frame + 1) : 0;
            stretch.side[frame] = stretch.right[frame] - stretch.left[frame];
        }
    };
    const auto plan = [&] {
        stretch.first = Cheapest(stretch.left, folded);
        if (ears == 1) return;
        const Plan right = Cheapest(stretch.right, folded), side = Cheapest(stretch.side, folded);
        const std::array choices{std::tuple{Pairing::LeftRight, stretch.first, right},
                                 std::tuple{Pairing::LeftSide, stretch.first, side},
                                 std::tuple{Pairing::RightSide, right, side}};
        std::tie(stretch.pairing, stretch.first, stretch.second) = *std::ranges::min_element(
            choices, {}, [](const auto& choice) { return std::get<1>(choice).bits + std::get<2>(choice).bits; });
    };

    // Planned before it is written, so that the code goes into one block of its own size: grown as it went, it would
    // leave its smaller copies in the heap as holes.
    std::uint64_t bits = 0;
    for (std::size_t first = 0; first < sounding; first += 2 * StretchFrames) {
        apart(first);
        plan();
        bits += ears == 1 ? stretch.first.bits : PairingBits + stretch.first.bits + stretch.second.bits;
    }
    words.reserve((bits + WordBits - 1) / WordBits);
    starts.reserve((sounding + 2 * StretchFrames - 1) / (2 * StretchFrames));

    BitWriter writer(words);
    for (std::size_t first = 0; first < sounding; first += 2 * StretchFrames) {
        apart(first);
        plan();
        starts.push_back(writer.Position());
        if (ears == 1) {
            Write(writer, stretch.left, stretch.first, folded);
            continue;
        }
        writer.Put(static_cast<std::uint32_t>(stretch.pairing), PairingBits);
        Write(writer, stretch.pairing == Pairing::RightSide ? stretch.right : stretch.left, stretch.first, folded);
        Write(writer, stretch.pairing == Pairing::LeftRight ? stretch.right : stretch.side, stretch.second, folded);
    }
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
    const std::size_t frames = (held + 1) / 2;
    const std::span one = std::span(coded).first(frames), other = std::span(coded).subspan(StretchFrames, frames);
    BitReader reader(squeezed->words, squeezed->starts[stretch]);
    const auto pairing = squeezed->ears == 1 ? Pairing::LeftRight : static_cast<Pairing>(reader.Get(PairingBits));
    reader.Read(one);
    if (squeezed->ears == 1) {
        std::ranges::copy(one, other.begin());
    } else {
        reader.Read(other);
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto [left, right] = pairing == Pairing::LeftRight  ? std::pair{one[frame], other[frame]}
                                   : pairing == Pairing::LeftSide ? std::pair{one[frame], one[frame] + other[frame]}
                                                                  : std::pair{one[frame] - other[frame], one[frame]};
        plain[2 * frame] = static_cast<std::int16_t>(left);
        if (2 * frame + 1 < held) plain[2 * frame + 1] = static_cast<std::int16_t>(right);
    }
}
