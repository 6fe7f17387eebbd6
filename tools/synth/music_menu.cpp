// Main menu: celesta and a plucked harp over a ticking clock, a theremin in the second half.
#include "drums.hpp"
#include "harmony.hpp"
#include "instruments.hpp"
#include "music.hpp"

namespace synth {
namespace {

constexpr double kBar = 4.0;
constexpr double kEighth = 0.5;

// Sixteen symbols, one per bar. The count has to agree with the 16 bars used for the song length,
// clock, shaker and kick.
const char* const kChords = "Dm Bb Gm A | Dm Bb Gm A7 | F C Dm A | Bb Gm A7 A7";

// Eight bars of eight eighth-note tokens, so the celesta covers only the first half of the loop.
const char* const kCelestaTheme =
    "D5 - F5 - A5 - - G5 | F5 - D5 - Bb4 - - . | Bb4 - D5 - G5 - F5 E5 | C#5 - - - A4 - - . |"
    "D5 - F5 - A5 - D6 - | C6 - Bb5 - F5 - D5 - | E5 - G5 - Bb5 - A5 G5 | F5 - E5 - C#5 - - . |";

// Also eight bars, shifted to the second half by its start beat. The holds fill the steps between
// notes, so most of the line has no gaps.
const char* const kThereminTheme =
    "A5 - - - - - C6 - | G5 - - - E5 - - - | F5 - - - A5 - - - | E5 - - - C#5 - - - |"
    "D5 - - - F5 - Bb5 - | A5 - - - G5 - - - | G5 - - - E5 - C#5 - | A4 - - - - - - . |";

// Rolls up and back down over the bar. A voicing of 50, 53, 57 gives 50 57 62 65 69 65 62 57.
// Three notes are required, and a fourth, as in A7, is not used.
std::vector<Event> harp(const std::vector<Chord>& bars) {
    return perBar(bars, kBar, [](const Chord& c, int) {
        std::vector<int> v = voicing(c, 50);
        int third = v[1], fifth = v[2], root = v[0];
        const int line[] = {root,       fifth,      root + 12, third + 12,
                            fifth + 12, third + 12, root + 12, fifth};
        std::vector<Event> out;
        for (int i = 0; i < 8; ++i)
            out.push_back({i * kEighth, kEighth, double(line[i]), i % 2 ? 0.45f : 0.6f});
        return out;
    });
}

// Root on the first beat, then the chord's third entry an octave down on the third, which may lie
// below the floor of 38: a voicing of 38, 41, 45 plays 38, then 33. Holding 1.8 of 2 beats leaves
// a short gap.
std::vector<Event> bass(const std::vector<Chord>& bars) {
    return perBar(bars, kBar, [](const Chord& c, int) {
        std::vector<int> v = voicing(c, 38);
        return std::vector<Event>{{0.0, 1.8, double(v[0]), 0.9f},
                                  {2.0, 1.8, double(v[2] - 12), 0.7f}};
    });
}

std::vector<Event> pads(const std::vector<Chord>& bars) {
    return perBar(bars, kBar, [](const Chord& c, int) {
        std::vector<Event> out;
        for (int m : voicing(c, 57)) out.push_back({0.0, kBar, double(m), 0.5f});
        return out;
    });
}

// Soft sparkles above the theremin: chord tones in sixteenths, every other beat.
std::vector<Event> sparkles(const std::vector<Chord>& bars) {
    return perBar(bars, kBar, [](const Chord& c, int bar) {
        std::vector<Event> out;
        // Bars count from 0, so the first sparkles come in the ninth bar, where the theremin
        // enters.
        if (bar < 8) return out;
        std::vector<int> v = voicing(c, 81);
        // Beats count from 0 too: three notes start at 1, 1.25 and 1.5, and again from 3. Reading
        // v[i] up to index 2 needs three-note chords.
        for (int beat : {1, 3})
            for (int i = 0; i < 3; ++i) out.push_back({beat + i * 0.25, 0.25, double(v[i]), 0.35f});
        return out;
    });
}

}  // namespace

Song menuSong() {
    Song song;
    song.bpm = 96.0;
    // 64 beats, or 40 s at 96 BPM.
    song.beats = 16 * kBar;
    song.seed = 0x6D656E75;
    song.room = {0.82, 0.45, 1.0};
    song.roomLevel = 2.2f;
    song.echoBeats = 0.75;
    song.echo = {0.0, 0.4, 3000.0, true};
    song.echoLevel = 0.8f;
    song.peakDb = -3.0;

    auto bars = progression(kChords);
    std::vector<Event> theme = pattern(kCelestaTheme, kEighth, 0.0, 0.75f);
    // Beat 32 is the start of the ninth bar.
    std::vector<Event> ghost = pattern(kThereminTheme, kEighth, 8 * kBar, 0.7f);

    // The lambdas fix the last two arguments of pluck so that it takes just a voice and an Rng
    // like the other instruments. The harp is brighter and rings 0.78 s past the gate, the bass
    // duller with 1.28 s.
    auto harpVoice = [](const Voice& v, Rng& r) { return pluck(v, r, 0.55, 0.35); };
    auto bassVoice = [](const Voice& v, Rng& r) { return pluck(v, r, 0.2, 0.6); };
    song.parts.push_back({"celesta", celesta, theme, 0.36f, 0.15f, 0.35f, 0.25f, 1.0, 0.004});
    song.parts.push_back({"theremin", theremin, ghost, 0.26f, -0.1f, 0.45f, 0.3f, 0.95, 0.0});
    song.parts.push_back(
        {"sparkles", glockenspiel, sparkles(bars), 0.12f, 0.5f, 0.4f, 0.3f, 1.0, 0.003});
    song.parts.push_back({"harp", harpVoice, harp(bars), 0.6f, -0.35f, 0.25f, 0.0f, 1.0, 0.003});
    song.parts.push_back({"bass", bassVoice, bass(bars), 0.75f, 0.0f, 0.08f, 0.0f, 1.0, 0.0});
    song.parts.push_back({"pad", pad, pads(bars), 0.16f, 0.0f, 0.3f, 0.0f, 1.0, 0.0});

    // A clock ticks in the candy shop: tick-tock on the beats, shaker between.
    auto tick = repeatBars("x x x x", 1.0, 16, kBar, 0.28f, 84.0);
    // Lowers every second tick by five semitones. Going by index works because the pattern has no
    // rests and four hits per bar, so odd entries are always the second and fourth beats.
    for (std::size_t i = 0; i < tick.size(); ++i)
        if (i % 2) tick[i].midi = 79.0;
    auto block = [](const Voice& v, Rng& r) { return woodblock(v, r); };
    song.parts.push_back({"clock", block, tick, 0.5f, 0.3f, 0.2f, 0.0f, 1.0, 0.0});
    // The soft hits are on the beats and the full ones between them, where the clock is silent.
    song.parts.push_back({"shaker", shaker, repeatBars("o x o x o x o x", kEighth, 16, kBar, 0.3f),
                          0.5f, -0.25f, 0.1f, 0.0f, 1.0, 0.004});
    song.parts.push_back({"kick", softKick, repeatBars("x . . . . . . .", kEighth, 16, kBar, 0.8f),
                          0.22f, 0.0f, 0.0f, 0.0f, 1.0, 0.0});
    return song;
}

}  // namespace synth
