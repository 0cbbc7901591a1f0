#include "engine/audio/SqueezedSamples.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

constexpr int WordBits = 32;
constexpr int MostRiceBits = 22;  ///< the longest zig-zag coded residual of the side channel, in bits
constexpr int WarmUpBits = 17, OrderBits = 3, ShiftBits = 5, StereoCodingBits = 2;
/// The fixed polynomial predictors of orders 0 to 4: each sample predicted as nothing, as the last, along the line
/// through the last two, and along the curves through the last three and four. A block takes the order that leaves
/// it the smallest residuals.
constexpr std::array<std::array<std::int32_t, 4>, 5> Predictors{{{}, {1}, {2, -1}, {3, -3, 1}, {4, -6, 4, -1}}};

/// The stereo decorrelation of a block: which two of the left channel, the right and the side (right less left) it
/// keeps.
enum class StereoCoding { LeftRight, LeftSide, RightSide };

/// Zig-zag coding: small residuals of either sign become small numbers.
std::uint32_t ZigZagEncoded(std::int32_t residual) {
    return (static_cast<std::uint32_t>(residual) << 1) ^ static_cast<std::uint32_t>(residual >> 31);
}

std::int32_t ZigZagDecoded(std::uint32_t coded) {
    return static_cast<std::int32_t>(coded >> 1) ^ -static_cast<std::int32_t>(coded & 1);
}

/// From the `order` samples before the `i`th.
std::int32_t Predicted(std::span<const std::int32_t> samples, std::size_t i, std::size_t order) {
    std::int32_t prediction = 0;
    for (std::size_t back = 0; back < order; ++back) prediction += Predictors[order][back] * samples[i - 1 - back];
    return prediction;
}

/// How one channel, or the side, is written for a block: its predictor's order and its Rice parameter.
struct Plan {
    std::size_t order = 0;
    int shift = 0;
    std::uint64_t bits = UINT64_MAX;
};

/// The residuals after the warm-up samples, zig-zag coded.
void Residuals(std::span<const std::int32_t> samples, std::size_t order, std::vector<std::uint32_t>& residuals) {
    residuals.clear();
    for (std::size_t i = order; i < samples.size(); ++i) {
        residuals.push_back(ZigZagEncoded(samples[i] - Predicted(samples, i, order)));
    }
}

/// Rice coding: the high part of each number in unary, the low `shift` bits as they are. The best shift lies close to
/// the length of the numbers' mean.
Plan Cheapest(std::span<const std::int32_t> samples, std::vector<std::uint32_t>& residuals) {
    Plan best;
    for (std::size_t order = 0; order < std::min(Predictors.size(), samples.size() + 1); ++order) {
        Residuals(samples, order, residuals);
        std::uint64_t sum = 0;
        for (const std::uint32_t value : residuals) sum += value;
        const int near = std::bit_width(sum / std::max<std::size_t>(residuals.size(), 1));
        for (int shift = std::max(near - 2, 0); shift <= std::min(near + 1, MostRiceBits); ++shift) {
            std::uint64_t bits = OrderBits + order * WarmUpBits + ShiftBits;
            for (const std::uint32_t value : residuals) bits += (value >> shift) + 1 + shift;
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
           std::vector<std::uint32_t>& residuals) {
    writer.Put(static_cast<std::uint32_t>(plan.order), OrderBits);
    for (std::size_t i = 0; i < plan.order; ++i) {
        writer.Put(static_cast<std::uint32_t>(samples[i]) & ((1u << WarmUpBits) - 1), WarmUpBits);
    }
    writer.Put(static_cast<std::uint32_t>(plan.shift), ShiftBits);
    Residuals(samples, plan.order, residuals);
    for (const std::uint32_t value : residuals) {
        for (std::uint32_t high = value >> plan.shift; high > 0; --high) writer.PutBit(1);
        writer.PutBit(0);
        writer.Put(value & ((1u << plan.shift) - 1), plan.shift);
    }
}

/// Reads a word's worth at a time, since the device's thread decodes every sounding channel.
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
            samples[i] = ZigZagDecoded(value) + Predicted(samples, i, order);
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

/// A block taken apart into the left channel, the right and the side, a frame each.
struct Apart {
    void Take(std::span<const std::int16_t> block) {
        const std::size_t frames = (block.size() + 1) / 2;
        left.resize(frames);
        right.resize(frames);
        side.resize(frames);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            left[frame] = block[2 * frame];
            right[frame] = 2 * frame + 1 < block.size() ? block[2 * frame + 1] : 0;
            side[frame] = right[frame] - left[frame];
        }
    }

    std::vector<std::int32_t> left, right, side;
};

/// How a whole block is written.
struct BlockPlan {
    StereoCoding stereo = StereoCoding::LeftRight;
    Plan first, second;
    std::uint64_t bits = 0;
};

BlockPlan PlanBlock(const Apart& apart, bool mono, std::vector<std::uint32_t>& residuals) {
    BlockPlan plan;
    plan.first = Cheapest(apart.left, residuals);
    if (mono) {
        plan.bits = plan.first.bits;
        return plan;
    }
    const Plan right = Cheapest(apart.right, residuals), side = Cheapest(apart.side, residuals);
    const std::array choices{std::tuple{StereoCoding::LeftRight, plan.first, right},
                             std::tuple{StereoCoding::LeftSide, plan.first, side},
                             std::tuple{StereoCoding::RightSide, right, side}};
    std::tie(plan.stereo, plan.first, plan.second) = *std::ranges::min_element(
        choices, {}, [](const auto& choice) { return std::get<1>(choice).bits + std::get<2>(choice).bits; });
    plan.bits = StereoCodingBits + plan.first.bits + plan.second.bits;
    return plan;
}

void WriteBlock(BitWriter& writer, const Apart& apart, const BlockPlan& plan, bool mono,
                std::vector<std::uint32_t>& residuals) {
    if (mono) {
        Write(writer, apart.left, plan.first, residuals);
        return;
    }
    writer.Put(static_cast<std::uint32_t>(plan.stereo), StereoCodingBits);
    Write(writer, plan.stereo == StereoCoding::RightSide ? apart.right : apart.left, plan.first, residuals);
    Write(writer, plan.stereo == StereoCoding::LeftRight ? apart.right : apart.side, plan.second, residuals);
}

}  // namespace

SqueezedSamples::SqueezedSamples(std::span<const std::int16_t> samples)
    : SqueezedSamples(samples.size(), [samples](const auto& take) { take(samples); }) {}

SqueezedSamples::SqueezedSamples(std::span<const float> samples, std::int16_t (*pack)(float))
    : SqueezedSamples(samples.size(), [samples, pack](const auto& take) {
          std::array<std::int16_t, 2 * BlockFrames> packed;
          for (std::size_t first = 0; first < samples.size(); first += packed.size()) {
              const std::span piece = samples.subspan(first, std::min(packed.size(), samples.size() - first));
              std::ranges::transform(piece, packed.begin(), pack);
              take(std::span(packed).first(piece.size()));
          }
      }) {}

SqueezedSamples::SqueezedSamples(std::size_t size, const Pieces& pieces) : size(size) {
    Measure(pieces);
    const bool mono = channels == 1;
    Apart apart;
    std::vector<std::uint32_t> residuals;

    // Planned before it is written, so that the code goes into one block of its own size: grown as it went, it would
    // leave its smaller copies in the heap as holes.
    std::vector<BlockPlan> plans;
    plans.reserve((sounding + 2 * BlockFrames - 1) / (2 * BlockFrames));
    std::uint64_t bits = 0;
    ForEachBlock(pieces, [&](std::span<const std::int16_t> block) {
        apart.Take(block);
        plans.push_back(PlanBlock(apart, mono, residuals));
        bits += plans.back().bits;
    });
    words.reserve((bits + WordBits - 1) / WordBits);
    starts.reserve(plans.size());

    BitWriter writer(words);
    auto plan = plans.begin();
    ForEachBlock(pieces, [&](std::span<const std::int16_t> block) {
        apart.Take(block);
        starts.push_back(writer.Position());
        WriteBlock(writer, apart, *plan++, mono, residuals);
    });
}

void SqueezedSamples::Measure(const Pieces& pieces) {
    std::size_t at = 0, sound = 0;  // one past the last sample that isn't 0
    bool mono = size % 2 == 0;
    std::int16_t left = 0;
    pieces([&](std::span<const std::int16_t> piece) {
        for (const std::int16_t sample : piece) {
            if (sample != 0) sound = at + 1;
            if (at++ % 2 == 0) {
                left = sample;
            } else {
                mono = mono && sample == left;
            }
        }
    });
    sounding = std::min(sound + sound % 2, size);
    channels = mono ? 1 : 2;
}

void SqueezedSamples::ForEachBlock(const Pieces& pieces,
                                   const std::function<void(std::span<const std::int16_t>)>& block) const {
    std::array<std::int16_t, 2 * BlockFrames> held;
    std::size_t at = 0, filled = 0;
    pieces([&](std::span<const std::int16_t> piece) {
        for (std::size_t used = 0; used < piece.size() && at < sounding;) {
            const std::size_t count = std::min({piece.size() - used, held.size() - filled, sounding - at});
            std::copy_n(piece.begin() + static_cast<std::ptrdiff_t>(used), count, held.begin() + filled);
            used += count;
            at += count;
            filled += count;
            if (filled == held.size() || at == sounding) {
                block(std::span(held).first(filled));
                filled = 0;
            }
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
            if (at == held) Decode(next++);
            count = std::min(rest.size(), held - at);
            std::ranges::copy(std::span(plain).subspan(at, count), rest.begin());
            at += count;
        }
        played += count;
        done += count;
    }
}

void SqueezedSamples::Reader::Decode(std::size_t block) {
    const std::size_t first = block * 2 * BlockFrames;
    held = std::min(2 * BlockFrames, squeezed->sounding - first);
    at = 0;
    const std::size_t frames = (held + 1) / 2;
    const std::span one = std::span(coded).first(frames), other = std::span(coded).subspan(BlockFrames, frames);
    BitReader reader(squeezed->words, squeezed->starts[block]);
    const auto stereo =
        squeezed->channels == 1 ? StereoCoding::LeftRight : static_cast<StereoCoding>(reader.Get(StereoCodingBits));
    reader.Read(one);
    if (squeezed->channels == 1) {
        std::ranges::copy(one, other.begin());
    } else {
        reader.Read(other);
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto [left, right] = stereo == StereoCoding::LeftRight ? std::pair{one[frame], other[frame]}
                                   : stereo == StereoCoding::LeftSide
                                       ? std::pair{one[frame], one[frame] + other[frame]}
                                       : std::pair{one[frame] - other[frame], one[frame]};
        plain[2 * frame] = static_cast<std::int16_t>(left);
        if (2 * frame + 1 < held) plain[2 * frame + 1] = static_cast<std::int16_t>(right);
    }
}
