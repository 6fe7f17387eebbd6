#pragma once
// Room and echo: the only effects that outlive a note, so they run on whole buffers.
#include "core.hpp"

namespace synth {

struct RoomSettings {
    double size = 0.8;     // 0..1, longer decay when larger
    double damping = 0.4;  // 0..1, darker tail when larger
    double width = 1.0;    // 0 mono .. 1 wide
};

// Comb and allpass network; returns the wet signal only.
Stereo reverb(const Mono& send, const RoomSettings& room);

struct EchoSettings {
    double seconds = 0.3;
    double feedback = 0.35;
    double toneHz = 3500.0;  // darker repeats
    bool pingPong = true;
};

// Feedback delay; returns the wet signal only.
Stereo echo(const Mono& send, const EchoSettings& settings);

// Adds wet signal to a mono effect: mixes the stereo wet to one channel.
void addWet(Mono& dry, const Stereo& wet, float gain);

}  // namespace synth
