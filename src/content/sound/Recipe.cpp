/*
 * Reads instruments and recipes from tables into plain structs for the synthesiser. Instruments
 * come first, since each track looks its own up by name and keeps a copy. A track's words become
 * timed notes, which a crowd may then multiply. Values that can't be used end in `Reject` on the
 * table that holds them, and the code after such a call counts on it not returning.
 */
#include "content/sound/Recipe.h"

#include <optional>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/storage/Table.h"

namespace Sound {
namespace {

// The synthesiser divides by an instrument's attack, release and bend time and by a layer's
// resonance, so a zero has to be stopped here.
float PositiveFloat(const Table& table, std::string_view key, float fallback) {
    const float value = table.Float(key, fallback);
    if (value <= 0) table[key].Reject("a number above 0");
    return value;
}

Layer ReadLayer(const Table& table) {
    Layer layer;
    // The names stand in the order of the values of `Wave`; a new wave needs the same place in
    // both.
    if (table.Has("wave")) layer.wave = table["wave"].OneOf<Wave>({"sine", "triangle", "square", "saw", "noise"});
    // The fallback is the value the struct starts with, so the defaults are kept in the header
    // alone.
    layer.ratio = PositiveFloat(table, "ratio", layer.ratio);
    layer.gain = table.Float("gain", layer.gain);
    layer.decay = table.Float("decay", layer.decay);
    layer.cutoff = table.Float("cutoff", layer.cutoff);
    layer.formant = table.Float("formant", layer.formant);
    layer.resonance = PositiveFloat(table, "resonance", layer.resonance);
    return layer;
}

Instrument ReadInstrument(const Table& table) {
    Instrument instrument;
    for (const Table& layer : table["layers"].Items()) instrument.layers.push_back(ReadLayer(layer));
    instrument.attack = PositiveFloat(table, "attack", instrument.attack);
    instrument.release = PositiveFloat(table, "release", instrument.release);
    instrument.bend = table.Float("bend", instrument.bend);
    instrument.bendTime = PositiveFloat(table, "bendTime", instrument.bendTime);
    instrument.vibrato = table.Float("vibrato", instrument.vibrato);
    instrument.vibratoRate = table.Float("vibratoRate", instrument.vibratoRate);
    return instrument;
}

std::optional<float> ParsePitch(std::string_view name) {
    // A letter's place is its distance in semitones from C, with a blank for each black key: C is
    // 0, E is 4, F is 5 and B is 11.
    constexpr std::string_view Keyboard = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    // The size is tested first, so an empty name never reaches `back()`. The octave is a single
    // digit, which rules out "C10".
    if (name.size() != (sharp ? 3 : 2) || name.back() < '0' || name.back() > '9') return std::nullopt;
    const std::size_t key = Keyboard.find(name.front());
    if (key == std::string_view::npos) return std::nullopt;
    // "A4" gives 9 + 12 * 5 = 69, and "F#4" gives 5 + 1 + 60 = 66.
    return static_cast<float>(key + sharp + 12 * (name.back() - '0' + 1));
}

/// One text, or a list of them for a long tune.
std::vector<std::string> ReadWords(const Table& notes) {
    std::vector<std::string> words;
    for (const std::string& line :
         notes.IsList() ? notes.AsList<std::string>() : std::vector{notes.As<std::string>()}) {
        std::istringstream stream(line);
        for (std::string word; stream >> word;) {
            // Bars are dropped here, before words are counted, so they take up no step.
            if (word != "|") words.push_back(word);
        }
    }
    return words;
}

std::vector<Note> ReadNotes(const Table& track) {
    const float step = PositiveFloat(track, "step", 0.1f);
    // Swing is given as a share of a step: 0.5 with a step of 0.1 delays every second step by 0.05
    // seconds.
    const float swing = track.Float("swing", 0) * step;
    const float first = track.Float("at", 0);
    // No note may start before 0, because the synthesiser turns its start into an unsigned count
    // of frames.
    if (first < 0 || swing < 0) track.Reject("no negative \"at\" or \"swing\"");
    const std::vector<std::string> words = ReadWords(track["notes"]);

    std::vector<Note> notes;
    // Without words the loop doesn't run, so the remainder is never taken by 0. `i` counts on
    // through the repeats, and the swing goes by it: with three words, the first is on time in the
    // first round and late in the second.
    for (int i = 0; i < std::ssize(words) * track.Int("times", 1); ++i) {
        const auto word = words.begin() + i % std::ssize(words);
        if (*word == "." || *word == "-") continue;
        // Counts the word and the holds after it: "C5 - - E5" makes C5 three steps long. The
        // search ends with the list, so a hold at the start of a repeat doesn't lengthen the last
        // note of the round before.
        const auto steps =
            std::find_if(word + 1, words.end(), [](const std::string& next) { return next != "-"; }) - word;

        std::istringstream chord(*word);
        for (std::string name; std::getline(chord, name, '+');) {
            const std::optional<float> pitch = ParsePitch(name);
            if (!pitch) track["notes"].Reject(fmt::format("a note such as \"F#4\" in place of \"{}\"", name));
            notes.push_back({first + i * step + i % 2 * swing, steps * step, *pitch, track.Float("gain", 1),
                             track.Float("pan", 0)});
        }
    }
    return notes;
}

/// Most join in early, and the stragglers are quieter, which is how applause swells and dies.
std::vector<Note> Multiply(const std::vector<Note>& notes, const Table& crowd) {
    const int size = crowd.Int("size");
    const float seconds = crowd.Float("seconds");
    const float detune = crowd.Float("detune");
    if (seconds < 0) crowd["seconds"].Reject("0 or more");

    // The crowd's size is the seed, so the same data gives the same crowd each time.
    RandomSource random(size);
    std::vector<Note> many;
    for (const Note& note : notes) {
        for (int i = 0; i < size; ++i) {
            // The power draws values towards 0: 0.5 becomes about 0.41. At a lateness of 1 the
            // gain below is down to a tenth.
            const float lateness = std::pow(random.Value(), 1.3f);
            // A braced list is evaluated from left to right, which fixes the order of the random
            // draws. The note's own pan is replaced, so a track's "pan" has no effect on a crowd.
            many.push_back({note.start + lateness * seconds, note.length * random.Range(0.8f, 1.f),
                            note.pitch + random.Range(-detune, detune),
                            note.gain * random.Range(0.5f, 1.f) * (1 - 0.9f * lateness * lateness),
                            random.Range(-0.8f, 0.8f)});
        }
    }
    return many;
}

Track ReadTrack(const Table& table, const Instruments& instruments) {
    const auto instrument = instruments.find(table.Text("instrument"));
    if (instrument == instruments.end()) table["instrument"].Reject("the name of an instrument");
    const std::vector<Note> notes = ReadNotes(table);
    return {instrument->second, table.Has("crowd") ? Multiply(notes, table["crowd"]) : notes, table.Float("slide", 0)};
}

}  // namespace

float Recipe::RingSeconds() const {
    float end = 0;
    for (const Track& track : tracks) {
        // The last note in the list need not be the last to fall silent, hence the maximum. A note
        // at 1 that lasts 0.5 with a release of 0.05 ends at 1.55, or at 2.05 with a room.
        for (const Note& note : track.notes) end = std::max(end, note.start + note.length + track.instrument.release);
    }
    return end + (room > 0 ? RoomTail : 0);
}

Instruments ReadInstruments(const Table& table) {
    Instruments instruments;
    for (const std::string& name : table.Keys()) instruments.emplace(name, ReadInstrument(table[name]));
    return instruments;
}

Recipe ReadRecipe(const Table& table, const Instruments& instruments) {
    Recipe recipe;
    for (const Table& track : table["tracks"].Items()) recipe.tracks.push_back(ReadTrack(track, instruments));
    recipe.loudness = table.Float("loudness");
    recipe.room = table.Float("room", 0);
    recipe.loopSeconds = table.Float("loopSeconds", 0);
    return recipe;
}

}  // namespace Sound
