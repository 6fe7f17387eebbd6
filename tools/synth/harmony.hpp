#pragma once
// Chord symbols and the accompaniment figures built from them.
#include <string_view>
#include <vector>

#include "notes.hpp"

namespace synth {

struct Chord {
    int root = 0;                // pitch class, C = 0
    std::vector<int> intervals;  // semitones above the root, root included
};

// "Em", "B7", "F#dim", "Bb", "Am7": throws std::invalid_argument on anything else.
Chord parseChord(std::string_view symbol);

// The chord's notes, lowest at or above `floorMidi`, stacked upwards.
std::vector<int> voicing(const Chord& chord, int floorMidi);

// One chord per bar, from a line of symbols.
std::vector<Chord> progression(std::string_view symbols);

// Repeats a one-bar figure over every bar; `figure` gives the events of one bar for its chord.
template <typename Figure>
std::vector<Event> perBar(const std::vector<Chord>& bars, double beatsPerBar, Figure figure) {
    std::vector<Event> out;
    for (std::size_t i = 0; i < bars.size(); ++i)
        append(out, figure(bars[i], static_cast<int>(i)), i * beatsPerBar);
    return out;
}

// The same text pattern laid over `bars` bars in a row.
std::vector<Event> repeatBars(std::string_view text, double stepBeats, int bars, double beatsPerBar,
                              float velocity, double hitMidi = 60.0);

}  // namespace synth
