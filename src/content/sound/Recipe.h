#pragma once

#include <map>
#include <string>
#include <vector>

class Table;

/// How sounds are described in `assets/data/sounds.json`. Times are in seconds, pitches in semitones with A4 at 69.
namespace Sound {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One oscillator of an instrument. Noise is filtered to a band around its pitch.
struct Layer {
    Wave wave = Wave::Sine;
    float ratio = 1;  ///< of the note's frequency
    float gain = 1;
    float decay = 0;      ///< time to fall to a third; 0 holds its level
    float cutoff = 0;     ///< in hertz, of a low-pass filter; 0 is none
    float formant = 0;    ///< in hertz, of a band-pass filter in its place
    float resonance = 1;  ///< of whichever filter; higher is narrower
};

struct Instrument {
    std::vector<Layer> layers;
    float attack = 0.003f;
    float release = 0.05f;  ///< it rings on for this long after the note
    float bend = 0;         ///< a note starts this far from its pitch
    float bendTime = 0.03f;
    float vibrato = 0;
    float vibratoRate = 6;  ///< in hertz
};

struct Note {
    float start = 0;
    float length = 0;
    float pitch = 0;
    float gain = 1;
    float pan = 0;  ///< -1 is left
};

/// What one instrument plays.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float slide = 0;  ///< every note glides this far while it sounds
};

struct Recipe {
    /// How long the room goes on ringing.
    static constexpr float RoomTail = 0.5f;

    std::vector<Track> tracks;
    float loudness = 0;     ///< in decibels below full scale, as `Loudness` measures it
    float room = 0;         ///< how much reverberation is mixed in
    float loopSeconds = 0;  ///< above 0, whatever rings past this is heard at the start

    /// Up to the end of the last ring, whether or not it loops.
    float RingSeconds() const;
    float Seconds() const { return loopSeconds > 0 ? loopSeconds : RingSeconds(); }
};

using Instruments = std::map<std::string, Instrument>;

Instruments ReadInstruments(const Table& table);

/// A track's `notes` are words, one a `step`: "C5" or "F#4" is a note, "C4+E4" a chord, "-" holds the last one, "." is
/// a rest, and "|" only helps the eye. With a `crowd`, each note is played by many, none quite in time or in tune.
Recipe ReadRecipe(const Table& table, const Instruments& instruments);

}  // namespace Sound
