// Gameplay: a bouncy skeleton dance: xylophone bones, organ stabs, octave bass and a full kit.
#include "drums.hpp"
#include "harmony.hpp"
#include "instruments.hpp"
#include "music.hpp"

namespace synth {
namespace {

constexpr double kBar = 4.0;
constexpr double kEighth = 0.5;
constexpr double kSixteenth = 0.25;
// Must equal the number of symbols in kChords: the drums and the song length count with this,
// while bass, organ and pad follow the chord list.
constexpr int kBars = 20;

// Four bars of groove, an eight-bar theme, an eight-bar bridge back into the groove.
const char* const kChords = "Em C Am B7 | Em Em Am Am | C B7 Em B7 | C D G Em | Am F#dim B7 B7";

// Eight tokens make one bar of eighths. Bar lines are only separators and nothing checks the
// count, so a missing token shifts all that follows.
const char* const kBones =
    "E5 . B4 . E5 . B4 . | E5 . C5 . E5 . G5 . | E5 . A4 . C5 . E5 . | D#5 . F#5 . A5 . B5 . |";

// Eight bars of eight tokens. Adjacent literals are joined without a space, so the closing bar
// line of each piece keeps its last token apart from the next.
const char* const kTheme =
    "B4 . E5 . G5 . F#5 E5 | D#5 . E5 . B4 - - . | C5 . E5 . A5 . G5 F#5 | E5 . C5 . A4 - - . |"
    "G5 . E5 G5 C6 - B5 A5 | F#5 . D#5 F#5 A5 - G5 F#5 | E5 . B4 . G5 . E5 . |"
    "D#5 E5 F#5 G5 A5 B5 A5 F#5 |";

// Eight bars again, laid over the last two chord groups. Holds stretch the note before them: "E5 -
// -" is one note of 1.5 beats.
const char* const kBridge =
    "E5 - - G5 C6 - - B5 | A5 - - F#5 D5 - - . | B5 . A5 . G5 . D5 . | E5 - G5 - B5 - - . |"
    "C6 . B5 . A5 . E5 . | F#5 . A5 . C6 . A5 . | B5 - A5 - G5 - F#5 - | D#5 . F#5 . B4 . . . |";

// Needs chords of at least three notes, since v[2] is read. A voicing of 40, 43, 47 gives 40 52 40
// 52 47 52 47 52; even steps fall on the beat and are louder.
std::vector<Event> octaveBass(const std::vector<Chord>& bars) {
    return perBar(bars, kBar, [](const Chord& c, int) {
        std::vector<int> v = voicing(c, 36);
        int r = v[0], f = v[2];
        const int line[] = {r, r + 12, r, r + 12, f, r + 12, f, r + 12};
        std::vector<Event> out;
        for (int i = 0; i < 8; ++i)
            out.push_back({i * kEighth, kEighth, double(line[i]), i % 2 ? 0.7f : 0.95f});
        return out;
    });
}

// Off-beat organ stabs: the oom-pah of the dance.
std::vector<Event> stabs(const std::vector<Chord>& bars) {
    // Each stab starts half a beat after the beat and is held for 0.22 beats, about 0.1 s at 128
    // BPM.
    return perBar(bars, kBar, [](const Chord& c, int) {
        std::vector<Event> out;
        for (int beat = 0; beat < 4; ++beat)
            for (int m : voicing(c, 59)) out.push_back({beat + kEighth, 0.22, double(m), 0.7f});
        return out;
    });
}

std::vector<Event> bridgePad(const std::vector<Chord>& bars) {
    return perBar(bars, kBar, [](const Chord& c, int bar) {
        std::vector<Event> out;
        // The bar index counts from 0, so the pad enters together with the bridge at beat 48. An
        // empty list adds nothing for the bars before.
        if (bar < 12) return out;
        for (int m : voicing(c, 55)) out.push_back({0.0, kBar, double(m), 0.6f});
        return out;
    });
}

// One list per drum, because each becomes a part of its own in the song.
struct Kit {
    std::vector<Event> kick, snare, hat, open, tom;
};

// Bar by bar; bars 12 and 20 end their phrase with a fill.
Kit drums() {
    Kit k;
    for (int bar = 0; bar < kBars; ++bar) {
        double at = bar * kBar;
        bool fill = bar == 11 || bar == 19;
        // Last bar of every group of four; both fill bars are among them, so they get the busier
        // kick too.
        bool push = bar % 4 == 3;
        append(k.kick,
               pattern(push ? "X . . . x . . x X . x . x . . ." : "X . . . x . . . X . . . x . . .",
                       kSixteenth, 0.0, 0.9f),
               at);
        append(k.hat, pattern("x o x o x o x o x o x o x o x o", kSixteenth, 0.0, 0.45f), at);
        // Steps 6 and 14 fall on beats 1.5 and 3.5 of the bar, counted from 0.
        append(k.open, pattern(". . . . . . x . . . . . . . x .", kSixteenth, 0.0, 0.35f), at);
        if (!fill) {
            append(k.snare, pattern(". . . . X . . . . . . . X . . o", kSixteenth, 0.0, 0.75f), at);
            continue;
        }
        // The roll rises through the hit marks: 0.35 for "o", 0.7 for "x" and 0.91 for "X".
        append(k.snare, pattern(". . . . X . . . o o x x X X X X", kSixteenth, 0.0, 0.7f), at);
        // Two calls because a pattern has a single hit pitch: 52 at beats 2 and 2.5, then 45 at
        // beats 3 and 3.5.
        append(k.tom, pattern(". . . . . . . . x . x . . . . .", kSixteenth, 0.0, 0.8f, 52.0), at);
        append(k.tom, pattern(". . . . . . . . . . . . x . x .", kSixteenth, 0.0, 0.8f, 45.0), at);
    }
    return k;
}

}  // namespace

Song gameplaySong() {
    Song song;
    song.bpm = 128.0;
    // 80 beats, which is 37.5 s at 128 BPM.
    song.beats = kBars * kBar;
    song.seed = 0x6261746C;
    song.room = {0.6, 0.5, 1.0};
    song.roomLevel = 1.6f;
    song.echoBeats = 0.75;
    song.echo = {0.0, 0.3, 3500.0, true};
    song.echoLevel = 0.7f;
    song.peakDb = -2.5;
    song.drive = 5.0;

    auto bars = progression(kChords);
    std::vector<Event> bones = pattern(kBones, kEighth, 0.0, 0.7f);
    // Starts after the four groove bars, at beat 16, to line up with the second chord group.
    std::vector<Event> theme = pattern(kTheme, kEighth, 4 * kBar, 0.85f);
    std::vector<Event> bridge = pattern(kBridge, kEighth, 12 * kBar, 0.8f);
    // The xylophone plays groove and theme and then rests; the lead is silent in the groove and
    // plays theme and bridge.
    std::vector<Event> xylo = bones;
    append(xylo, theme);
    std::vector<Event> lead = theme;  // an octave below the xylophone, for body
    // Must run before the bridge is appended, or the bridge would drop an octave as well. E5, MIDI
    // 76, becomes 64.
    for (Event& e : lead) e.midi -= 12.0;
    append(lead, bridge);

    song.parts.push_back({"xylophone", xylophone, xylo, 0.6f, 0.2f, 0.2f, 0.15f, 1.0, 0.003});
    song.parts.push_back({"lead", squareLead, lead, 0.3f, -0.1f, 0.25f, 0.35f, 0.85, 0.0});
    song.parts.push_back(
        {"bass", synthBass, octaveBass(bars), 0.36f, 0.0f, 0.03f, 0.0f, 0.45, 0.0});
    song.parts.push_back({"organ", organ, stabs(bars), 0.21f, -0.3f, 0.25f, 0.0f, 1.0, 0.002});
    song.parts.push_back({"pad", pad, bridgePad(bars), 0.14f, 0.3f, 0.3f, 0.0f, 1.0, 0.0});

    Kit k = drums();
    song.parts.push_back({"kick", kick, k.kick, 0.3f, 0.0f, 0.02f, 0.0f, 1.0, 0.0});
    song.parts.push_back({"snare", snare, k.snare, 0.55f, 0.05f, 0.2f, 0.0f, 1.0, 0.0});
    song.parts.push_back({"hat", closedHat, k.hat, 0.4f, 0.35f, 0.05f, 0.0f, 1.0, 0.002});
    song.parts.push_back({"open hat", openHat, k.open, 0.26f, -0.35f, 0.1f, 0.0f, 1.0, 0.0});
    song.parts.push_back({"tom", tom, k.tom, 0.45f, -0.2f, 0.2f, 0.0f, 1.0, 0.0});
    return song;
}

}  // namespace synth
