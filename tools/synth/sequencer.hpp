#pragma once
// Renders a looping song: every note and every echo tail wraps into the loop's start.
#include <cstdint>
#include <string>
#include <vector>

#include "notes.hpp"
#include "space.hpp"
#include "voice.hpp"

namespace synth {

struct Part {
    std::string name;
    Instrument instrument;
    std::vector<Event> events;
    float gain = 1.0f;
    float pan = 0.0f;     // -1 left .. 1 right
    float reverb = 0.0f;  // send level to the room
    float echo = 0.0f;    // send level to the echo
    double legato = 0.9;  // share of the written length the key is held
    double timing = 0.0;  // random push and pull of note starts, seconds
};

struct Song {
    double bpm = 120.0;
    double beats = 64.0;  // loop length
    std::vector<Part> parts;
    RoomSettings room;
    float roomLevel = 1.0f;
    double echoBeats = 0.75;
    EchoSettings echo;  // its `seconds` is set from `echoBeats`
    float echoLevel = 1.0f;
    double peakDb = -1.5;
    // How far the raw peak is pushed into the soft limiter (dB above full scale).
    double drive = 3.0;
    // The file starts this long before beat one, so the codec's edge meets quiet tails
    // rather than the downbeat's attack.
    double leadIn = 0.03;
    std::uint64_t seed = 1;
};

std::size_t loopFrames(const Song& song);

// The raw mix of one loop from beat one, before level and lead-in.
Stereo mixLoop(const Song& song);

// The loop is exactly `loopFrames` long and continues seamlessly into itself.
Stereo renderLoop(const Song& song);

}  // namespace synth
