// After a game: a quiet bed under the game-over screen until the menu's music takes over.
// A slow music box over a soft pad in C minor; nothing in it asks for attention.
#include "harmony.hpp"
#include "instruments.hpp"
#include "music.hpp"

namespace synth {
namespace {

constexpr double kBar = 4.0;
constexpr double kQuarter = 1.0;

const char* const kChords = "Cm Ab Fm G | Cm Ab Eb G";

const char* const kMusicBox =
    "G5 - Eb5 - | C5 - - - | C5 - Ab4 - | F4 - - - | G4 - B4 - | D5 - - - | . . . . | . . . . |"
    "G5 - Eb5 - | C5 - - - | Eb5 - C5 - | Ab4 - - - | Bb4 - G4 - | Eb4 - - - | D4 - B4 - | G4 - - "
    ". |";

std::vector<Event> pads(const std::vector<Chord>& bars) {
    return perBar(bars, kBar, [](const Chord& c, int) {
        std::vector<Event> out;
        for (int m : voicing(c, 55)) out.push_back({0.0, kBar, double(m), 0.45f});
        return out;
    });
}

std::vector<Event> bass(const std::vector<Chord>& bars) {
    return perBar(bars, kBar, [](const Chord& c, int) {
        return std::vector<Event>{{0.0, 3.5, double(voicing(c, 36)[0]), 0.6f}};
    });
}

}  // namespace

Song gameOverSong() {
    Song song;
    song.bpm = 66.0;
    song.beats = 8 * kBar;
    song.seed = 0x656E6465;
    song.room = {0.88, 0.5, 1.0};
    song.roomLevel = 2.6f;
    song.echoBeats = 1.5;
    song.echo = {0.0, 0.35, 2500.0, true};
    song.echoLevel = 0.6f;
    song.peakDb = -4.0;

    auto bars = progression(kChords);
    song.parts.push_back({"music box", celesta, pattern(kMusicBox, kQuarter / 2, 0.0, 0.55f), 0.3f,
                          0.1f, 0.5f, 0.35f, 1.0, 0.006});
    song.parts.push_back({"pad", pad, pads(bars), 0.22f, 0.0f, 0.4f, 0.0f, 1.0, 0.0});
    auto bassVoice = [](const Voice& v, Rng& r) { return pluck(v, r, 0.15, 0.7); };
    song.parts.push_back({"bass", bassVoice, bass(bars), 0.5f, 0.0f, 0.15f, 0.0f, 1.0, 0.0});
    return song;
}

}  // namespace synth
