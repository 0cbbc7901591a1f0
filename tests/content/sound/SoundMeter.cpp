#include "SoundMeter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace {

constexpr std::size_t Neighbourhood = SampleRate / 80;
/// Steps closer than this to the one judged belong to the same edge.
constexpr std::size_t SameEdge = 2;
/// Below this, about -80 dB, a step is too small to hear however alone it is.
constexpr double Inaudible = 1e-4;

/// For each index, the largest value from `reach` before it to `reach` after it, leaving out its own edge.
std::vector<double> LargestAround(const std::vector<double>& values, std::size_t reach) {
    std::vector<double> largest(values.size(), 0);
    std::deque<std::size_t> window;  // indices of falling values
    const auto sweep = [&](auto index) {
        window.clear();
        for (std::size_t n = 0; n < values.size(); ++n) {
            const std::size_t i = index(n);
            if (n > SameEdge) {
                const std::size_t entering = index(n - SameEdge - 1);
                while (!window.empty() && values[window.back()] <= values[entering]) window.pop_back();
                window.push_back(entering);
                const auto distance = [i](std::size_t j) { return i > j ? i - j : j - i; };
                while (distance(window.front()) > reach) window.pop_front();
                largest[i] = std::max(largest[i], values[window.front()]);
            }
        }
    };
    sweep([](std::size_t n) { return n; });
    sweep([&](std::size_t n) { return values.size() - 1 - n; });
    return largest;
}

}  // namespace

SoundMeter::SoundMeter(Samples played, bool loops)
    : samples(std::move(played)), loops(loops), frames(samples.size() / 2) {
    for (const float sample : samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
    if (frames > 0) {
        edge = std::max({std::abs(samples[0]), std::abs(samples[1]), std::abs(samples[2 * frames - 2]),
                         std::abs(samples[2 * frames - 1])});
    }
    for (std::size_t start = 0; start + EnvelopeFrames <= frames; start += EnvelopeFrames) {
        double energy = 0;
        for (std::size_t i = 2 * start; i < 2 * (start + EnvelopeFrames); ++i) energy += samples[i] * samples[i];
        envelope.push_back(std::sqrt(energy / (2 * EnvelopeFrames)));
    }
    MeasureClicks();
}

void SoundMeter::MeasureClicks() {
    if (frames == 0) return;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        // Into the sound from silence, or from its end when it loops, and out of it into silence.
        std::vector<double> steps;
        const auto sample = [&](std::size_t i) { return static_cast<double>(samples[2 * i + channel]); };
        steps.push_back(std::abs(sample(0) - (loops ? sample(frames - 1) : 0)));
        for (std::size_t i = 1; i < frames; ++i) steps.push_back(std::abs(sample(i) - sample(i - 1)));
        if (!loops) steps.push_back(std::abs(sample(frames - 1)));

        // A loop's neighbourhood reaches round its ends.
        const std::size_t reach = std::min(Neighbourhood, steps.size());
        std::vector<double> around(steps.end() - (loops ? reach : 0), steps.end());
        around.insert(around.end(), steps.begin(), steps.end());
        if (loops) around.insert(around.end(), steps.begin(), steps.begin() + reach);
        const std::vector<double> largest = LargestAround(around, Neighbourhood);
        const std::size_t offset = loops ? reach : 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            worstClick = std::max(worstClick, steps[i] / std::max(largest[i + offset], Inaudible));
        }
    }
}

std::vector<double> SoundMeter::Onsets() const {
    const double loudest = envelope.empty() ? 0 : std::ranges::max(envelope);
    std::vector<double> onsets;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const double before = i > 0 ? envelope[i - 1] : loops ? envelope.back() : 0;
        // Twice as high as 10 ms before, and not lost under the rest.
        if (envelope[i] > 2 * before && envelope[i] > loudest / 10) {
            onsets.push_back(i * static_cast<double>(EnvelopeFrames) / SampleRate);
        }
    }
    return onsets;
}

double SoundMeter::Brightness(double from, double to) const {
    const auto first = static_cast<std::size_t>(std::max(from, 0.0) * SampleRate) + 1;
    const auto last = std::min(static_cast<std::size_t>(to * SampleRate), frames);
    double level = 0, motion = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double now = samples[2 * i] + samples[2 * i + 1];
        const double before = samples[2 * i - 2] + samples[2 * i - 1];
        level += now * now;
        motion += (now - before) * (now - before);
    }
    // A sine of frequency f moves 2 pi f / rate of its height from one sample to the next.
    return level > 0 ? std::sqrt(motion / level) * SampleRate / (2 * std::numbers::pi) : 0;
}

double SoundMeter::AudibleSeconds() const {
    const double loudest = envelope.empty() ? 0 : std::ranges::max(envelope);
    std::size_t end = envelope.size();
    while (end > 0 && envelope[end - 1] < loudest * 0.03) --end;
    return end * static_cast<double>(EnvelopeFrames) / SampleRate;
}

double SoundMeter::Difference(const SoundMeter& a, const SoundMeter& b) {
    const double length = std::log2(a.AudibleSeconds() / b.AudibleSeconds());
    const double brightness = std::log2(a.Brightness() / b.Brightness());
    double aa = 0, bb = 0, ab = 0;
    for (std::size_t i = 0; i < std::min(a.envelope.size(), b.envelope.size()); ++i) {
        aa += a.envelope[i] * a.envelope[i];
        bb += b.envelope[i] * b.envelope[i];
        ab += a.envelope[i] * b.envelope[i];
    }
    const double shape = 1 - ab / std::sqrt(aa * bb);
    // An octave apart in brightness counts as much as twice as long.
    return std::abs(length) + std::abs(brightness) + shape;
}
