/*
 * Turns chord symbols and bar patterns written as text into numbers for a song. progression()
 * splits the text and hands each symbol to parseChord(), and voicing() places the result at a
 * playable height. Bad chord qualities throw.
 */
#include "harmony.hpp"

#include <stdexcept>
#include <string>

namespace synth {
namespace {

std::vector<int> quality(std::string_view rest) {
    if (rest.empty()) return {0, 4, 7};
    if (rest == "m") return {0, 3, 7};
    if (rest == "7") return {0, 4, 7, 10};
    if (rest == "m7") return {0, 3, 7, 10};
    if (rest == "m6") return {0, 3, 7, 9};
    if (rest == "dim") return {0, 3, 6};
    if (rest == "dim7") return {0, 3, 6, 9};
    throw std::invalid_argument("bad chord quality: " + std::string(rest));
}

}  // namespace

Chord parseChord(std::string_view symbol) {
    if (symbol.empty()) throw std::invalid_argument("empty chord");
    std::size_t i = 1;
    // "Bbm7" splits into the root "Bb" and the quality "m7".
    if (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b')) ++i;
    // The octave completes the note name for parseNote(), and the remainder drops it again.
    int pc = parseNote(std::string(symbol.substr(0, i)) + "4") % 12;
    return {pc, quality(symbol.substr(i))};
}

std::vector<int> voicing(const Chord& chord, int floorMidi) {
    // Finds the lowest root at or above the floor: floor 48 and root 7 give 55. The second
    // remainder is needed because C++ leaves the first one negative here.
    int root = floorMidi + ((chord.root - floorMidi) % 12 + 12) % 12;
    std::vector<int> out;
    for (int step : chord.intervals) out.push_back(root + step);
    return out;
}

std::vector<Chord> progression(std::string_view symbols) {
    std::vector<Chord> out;
    std::size_t pos = 0;
    while (pos < symbols.size()) {
        std::size_t start = symbols.find_first_not_of(" |", pos);
        if (start == std::string_view::npos) break;
        std::size_t end = symbols.find_first_of(" |", start);
        if (end == std::string_view::npos) end = symbols.size();
        out.push_back(parseChord(symbols.substr(start, end - start)));
        pos = end;
    }
    return out;
}

std::vector<Event> repeatBars(std::string_view text, double stepBeats, int bars, double beatsPerBar,
                              float velocity, double hitMidi) {
    std::vector<Event> out;
    for (int b = 0; b < bars; ++b)
        append(out, pattern(text, stepBeats, 0.0, velocity, hitMidi), b * beatsPerBar);
    return out;
}

}  // namespace synth
