#pragma once
// Notes and patterns written as short text, one token per step.
#include <string_view>
#include <vector>

namespace synth {

struct Event {
    double beat = 0.0;   // start, in beats from the loop start
    double beats = 0.5;  // how long the key is held
    double midi = 60.0;  // pitch; drums ignore or use it as tuning
    float velocity = 1.0f;
};

// "C4", "F#5", "Bb3" -> MIDI number; throws std::invalid_argument on anything else.
int parseNote(std::string_view name);

// Tokens: a note ("E5"), a chord ("E4+G4+B4"), "x" a hit, "X" an accented hit, "o" a soft hit,
// "." a rest, "-" holds the previous note one more step, "|" separates bars like a space.
// A trailing "!" accents a note. Hits get `hitMidi` as pitch.
std::vector<Event> pattern(std::string_view text, double stepBeats, double startBeat = 0.0,
                           float velocity = 0.8f, double hitMidi = 60.0);

// Appends `more` to `into`, shifted by `beatOffset`.
void append(std::vector<Event>& into, const std::vector<Event>& more, double beatOffset = 0.0);

}  // namespace synth
