/*
 * Turns short text into timed events. pattern cuts its text into tokens, gives each token one step
 * of time, and adds an event per hit or per note of a chord, with parseNote supplying the pitches.
 * append then joins such lists, moved by a beat offset, to build longer parts. Bad note names
 * raise exceptions that pass through pattern to its caller.
 */
#include "notes.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

// Empty pieces are dropped. The results are views into the given text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find(by, pos);
        if (end == std::string_view::npos) end = text.size();
        if (end > pos) out.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

bool separator(char c) {
    // The cast matters: isspace is undefined for negative char values.
    return c == '|' || std::isspace(static_cast<unsigned char>(c));
}

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separator(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !separator(text[i])) ++i;
        // Trailing separators leave start at the end of the text, and this test keeps them from
        // yielding an empty token.
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

int pitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
    }
    throw std::invalid_argument("bad note letter");
}

float hitVelocity(char c, float velocity) {
    // The cap holds accents at full level: 0.9 * 1.3 would be 1.17 and becomes 1.0.
    if (c == 'X') return std::min(1.0f, velocity * 1.3f);
    if (c == 'o') return velocity * 0.5f;
    return velocity;
}

}  // namespace

int parseNote(std::string_view name) {
    if (name.size() < 2) throw std::invalid_argument("bad note: " + std::string(name));
    int pc = pitchClass(name[0]);
    std::size_t i = 1;
    // The accidental may cross the octave without wrapping: "Cb4" is 59, one below C4.
    if (name[i] == '#')
        pc += 1, ++i;
    else if (name[i] == 'b')
        pc -= 1, ++i;
    std::string octave(name.substr(i));
    if (octave.empty() || !std::all_of(octave.begin(), octave.end(), ::isdigit))
        throw std::invalid_argument("bad note: " + std::string(name));
    // Octave -1 starts at 0, hence the + 1: "F#5" gives 12 * 6 + 6 = 78 and "Bb3" gives 12 * 4 +
    // 10 = 58.
    return 12 * (std::stoi(octave) + 1) + pc;
}

std::vector<Event> pattern(std::string_view text, double stepBeats, double startBeat,
                           float velocity, double hitMidi) {
    std::vector<Event> out;
    std::size_t chordStart = 0;  // first event of the last struck step, for "-"
    int step = 0;
    for (std::string_view tok : tokens(text)) {
        double beat = startBeat + step * stepBeats;
        // Counted before the branches, because rests and holds take up a step as well.
        ++step;
        if (tok == ".") {
            // Pointing past the last event makes a "-" after a rest extend nothing.
            chordStart = out.size();
            continue;
        }
        if (tok == "-") {
            // Lengthens all notes of the last chord: "E4+G4 - -" at 0.5 beats per step ends with
            // both held for 1.5.
            for (std::size_t k = chordStart; k < out.size(); ++k) out[k].beats += stepBeats;
            continue;
        }
        chordStart = out.size();
        if (tok == "x" || tok == "X" || tok == "o") {
            out.push_back({beat, stepBeats, hitMidi, hitVelocity(tok[0], velocity)});
            continue;
        }
        float v = velocity;
        // The mark applies to the whole chord and has to come off before the names are parsed.
        if (tok.back() == '!') {
            v = std::min(1.0f, velocity * 1.25f);
            tok.remove_suffix(1);
        }
        for (std::string_view n : split(tok, '+'))
            out.push_back({beat, stepBeats, static_cast<double>(parseNote(n)), v});
    }
    return out;
}

// The two lists must be different objects, since growing the one being read would invalidate the
// loop. Each event is copied, so the source keeps its own beats.
void append(std::vector<Event>& into, const std::vector<Event>& more, double beatOffset) {
    for (Event e : more) {
        e.beat += beatOffset;
        into.push_back(e);
    }
}

}  // namespace synth
