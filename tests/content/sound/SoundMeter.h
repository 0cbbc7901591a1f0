#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

/// Judges a rendered sound by numbers, since no test can listen. Left and right count alike.
class SoundMeter {
public:
    /// A sound that loops goes on from its last sample to its first; any other begins and ends in silence.
    explicit SoundMeter(Samples samples, bool loops = false);

    double Seconds() const { return static_cast<double>(frames) / SampleRate; }
    /// Full scale is 1.
    double Peak() const { return peak; }
    /// The largest sample of the first and the last frame: a sound that starts or stops away from 0 clicks.
    double Edge() const { return edge; }
    /// The worst step from one sample to the next, against the largest step among its neighbours within a dozen
    /// milliseconds. A wave or noise stays near 1 however sharp; a cut, or a note that starts with a jump, stands out.
    double WorstClick() const { return worstClick; }
    /// About the spectral centroid, in hertz, between two times in seconds.
    double Brightness(double from, double to) const;
    double Brightness() const { return Brightness(0, Seconds()); }
    /// The times, in seconds, at which the level leaps up: where notes and beats start.
    std::vector<double> Onsets() const;
    /// The time, in seconds, by which the level has fallen 30 dB below its loudest for good.
    double AudibleSeconds() const;

    /// How far apart two sounds are in length, brightness and the shape of their rise and fall; 0 is the same.
    static double Difference(const SoundMeter& a, const SoundMeter& b);

private:
    static constexpr int EnvelopeFrames = SampleRate / 100;

    void MeasureClicks();

    Samples samples;
    bool loops;
    std::size_t frames;
    double peak = 0, edge = 0, worstClick = 0;
    /// The root mean square of each 10 ms.
    std::vector<double> envelope;
};
