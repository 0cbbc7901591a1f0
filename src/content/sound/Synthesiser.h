#pragma once

#include <functional>
#include <span>

#include "content/sound/Recipe.h"
#include "engine/audio/AudioClip.h"

namespace Sound {

/// A recipe's samples, the same every time, at the recipe's loudness, or quieter if its peak would pass half of full
/// scale. They are mixed a piece at a time, whenever they are played, from notes made once: a whole copy of the music
/// would be the largest block of the start. Any thread may make one.
class Performance {
public:
    explicit Performance(const Recipe& recipe);

    /// Left and right counted apart.
    std::size_t Size() const { return size; }
    /// All of them from the start, left and right in turn, into `take` a piece at a time.
    void Play(const std::function<void(std::span<const float>)>& take) const;

private:
    /// Where a note's samples lie among `voices`.
    struct Voice {
        std::size_t first, size;
    };

    /// A note as it is heard: the voice that plays it, where and how loud in each ear.
    struct Sounding {
        std::size_t at;  ///< of the first sample, left and right counted apart
        Voice voice;
        float left, right;
    };

    void MakeVoices(const Recipe& recipe);
    /// The notes in their room, before the loop is folded, from the start `until` a sample; each piece at `first`.
    void Ring(std::size_t until, const std::function<void(std::size_t first, std::span<float>)>& take) const;
    /// Folded into the loop, before the loudness is set.
    void Wrapped(const std::function<void(std::span<float>)>& take) const;
    void SetLoudness(float decibels);

    std::vector<float> voices;  ///< every note that is played, one after the other
    std::vector<Sounding> soundings;
    float room;
    std::size_t ringSize, size;
    std::vector<float> tail;  ///< past the end of the loop
    float gain = 1;
};

/// All of a performance's samples at once.
Samples Synthesise(const Recipe& recipe);
/// As a clip keeps them, from a performance played through a few times: no whole copy of it is ever made.
ClipSamples Squeezed(const Recipe& recipe);

/// The level of the loudest tenth of a second in decibels below full scale, with deep bass counting for little, as it
/// does to the ear.
float Loudness(const Samples& samples);

}  // namespace Sound
