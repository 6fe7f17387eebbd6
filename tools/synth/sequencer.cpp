/*
 * Renders a song into one loop whose end flows into its start. Each part adds its notes to a dry
 * stereo bus and two mono send buses, with writes past the end wrapping to the front. The sends
 * then go through reverb and echo and join the dry mix. renderLoop takes that mix, removes its
 * offset, sets the level and rotates it for the lead-in. One generator seeded from the song serves
 * the parts in order, so reordering parts or events changes the random numbers later notes get.
 */
#include "sequencer.hpp"

#include <algorithm>
#include <cmath>

#include "buffer_ops.hpp"

namespace synth {
namespace {

struct Buses {
    Stereo dry;
    Mono room;
    Mono echo;
};

// In a bus of 100 frames, a 10-frame note starting at 95 fills frames 95 to 99 and then 0 to 4. A
// note longer than the loop overlaps itself.
void addWrapped(Mono& bus, const Mono& note, std::size_t start, float gain) {
    std::size_t n = bus.size();
    for (std::size_t i = 0; i < note.size(); ++i) bus[(start + i) % n] += note[i] * gain;
}

void renderPart(const Song& song, const Part& part, Rng& rng, Buses& buses) {
    double secondsPerBeat = 60.0 / song.bpm;
    std::size_t n = buses.dry.frames();
    // Constant-power pan.
    double angle = (part.pan + 1.0) * kPi / 4.0;
    // The factor sqrt(2) makes the centre neutral: pan 0 gives both sides a factor of 1, while pan
    // -1 gives about 1.41 left and 0 right.
    float left = static_cast<float>(std::cos(angle) * std::sqrt(2.0)) * part.gain;
    float right = static_cast<float>(std::sin(angle) * std::sqrt(2.0)) * part.gain;
    for (const Event& e : part.events) {
        Voice v{midiToHz(e.midi), e.beats * secondsPerBeat * part.legato, e.velocity};
        Mono note = part.instrument(v, rng);
        // The number is drawn even when timing is 0, so turning timing on for a part leaves the
        // random sequence of the other notes as it was.
        double push = part.timing * rng.bipolar();
        // Adding a whole loop keeps the fmod argument positive when a note is pushed ahead of the
        // start: in an 8 s loop, beat 0 pushed by -0.01 s lands at 7.99 s.
        double at = std::fmod(e.beat * secondsPerBeat + push + timeOf(n), timeOf(n));
        std::size_t start = framesOf(at) % n;
        addWrapped(buses.dry.left, note, start, left);
        addWrapped(buses.dry.right, note, start, right);
        // Sends are mono and skip the pan, but they include the part's gain, so dry and wet keep
        // their balance when the gain changes.
        if (part.reverb > 0.0f) addWrapped(buses.room, note, start, part.reverb * part.gain);
        if (part.echo > 0.0f) addWrapped(buses.echo, note, start, part.echo * part.gain);
    }
}

// Runs an effect over the loop played twice and keeps the second pass: its tail is the
// tail of the loop's own end, so the wet signal wraps too.
template <typename Effect>
Stereo wrappedWet(const Mono& send, Effect effect) {
    Mono twice(send);
    twice.insert(twice.end(), send.begin(), send.end());
    Stereo wet = effect(twice);
    Stereo out(send.size());
    out.left.assign(wet.left.begin() + send.size(), wet.left.end());
    out.right.assign(wet.right.begin() + send.size(), wet.right.end());
    return out;
}

void addStereo(Stereo& into, const Stereo& wet, float gain) {
    for (std::size_t i = 0; i < into.frames(); ++i) {
        into.left[i] += wet.left[i] * gain;
        into.right[i] += wet.right[i] * gain;
    }
}

}  // namespace

std::size_t loopFrames(const Song& song) {
    return framesOf(song.beats * 60.0 / song.bpm);
}

Stereo mixLoop(const Song& song) {
    std::size_t n = loopFrames(song);
    Buses buses{Stereo(n), Mono(n, 0.0f), Mono(n, 0.0f)};
    Rng rng(song.seed);
    for (const Part& part : song.parts) renderPart(song, part, rng, buses);
    Stereo mix = buses.dry;
    RoomSettings room = song.room;
    addStereo(mix, wrappedWet(buses.room, [&](const Mono& s) { return reverb(s, room); }),
              song.roomLevel);
    EchoSettings echoSettings = song.echo;
    // Ties the echo to the tempo, replacing any seconds set in the song: 0.75 beats at 120 bpm is
    // 0.375 s.
    echoSettings.seconds = song.echoBeats * 60.0 / song.bpm;
    addStereo(mix, wrappedWet(buses.echo, [&](const Mono& s) { return echo(s, echoSettings); }),
              song.echoLevel);
    return mix;
}

Stereo renderLoop(const Song& song) {
    Stereo mix = mixLoop(song);
    std::size_t n = mix.frames();
    // A loop's offset is its mean; taking it out keeps the wrap seamless (a filter would not).
    for (auto* ch : {&mix.left, &mix.right}) {
        double mean = 0;
        for (float v : *ch) mean += v;
        mean /= static_cast<double>(std::max<std::size_t>(n, 1));
        for (float& v : *ch) v -= static_cast<float>(mean);
    }
    // The first pass sets how hard peaks hit the limiter, the limiter bends them, and the second
    // pass sets the final peak. Limiting last would leave the peak off peakDb.
    normalise(mix, song.drive);
    softLimit(mix, 0.6f);
    normalise(mix, song.peakDb);
    // Moves the last lead frames to the front, so beat one lands at frame lead and the file opens
    // with the end of the loop. Rotation drops nothing, so the loop still joins.
    std::size_t lead = framesOf(song.leadIn) % n;
    std::rotate(mix.left.begin(), mix.left.end() - lead, mix.left.end());
    std::rotate(mix.right.begin(), mix.right.end() - lead, mix.right.end());
    return mix;
}

}  // namespace synth
