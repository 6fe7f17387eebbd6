#pragma once
// The looping music tracks.
#include "sequencer.hpp"

namespace synth {

// Calm: a music-box lullaby in D minor, 96 BPM, 16 bars.
Song menuSong();
// Lively: a skeleton dance in E minor, 128 BPM, 20 bars.
Song gameplaySong();
// Quiet: the bed under the game-over screen, C minor, 66 BPM, 8 bars.
Song gameOverSong();

}  // namespace synth
