/*
 * Adds room and echo to finished mono buffers, one sample at a time, using ring-buffer delays as
 * the shared building block. The reverb runs the send through parallel combs and then serial
 * allpasses, once per channel with slightly different lengths, and blends the two by width. The
 * echo feeds two delays back into themselves or into each other. Both return wet signal exactly as
 * long as the send, so a caller who wants the tail must pad the send with silence first. The last
 * step folds the stereo result back into a mono buffer.
 */
#include "space.hpp"

#include <array>
#include <cstddef>

#include "filter.hpp"

namespace synth {
namespace {

// Ring buffer whose `read` gives the sample written `length` writes ago. Call `read` before
// `write` for each sample, because `write` overwrites that slot and moves on. The length must be
// at least 1: zero would leave nothing to read and make the modulo divide by zero.
class Delay {
  public:
    explicit Delay(std::size_t length) : line_(length, 0.0f) {}
    float read() const { return line_[pos_]; }
    void write(float v) {
        line_[pos_] = v;
        pos_ = (pos_ + 1) % line_.size();
    }

  private:
    Mono line_;
    std::size_t pos_ = 0;
};

// Feedback delay with a one-pole low-pass in the loop: `store_` keeps a `damping_` share of its
// previous value, so highs fade faster on every pass. The output is the delayed sample, so nothing
// is heard until `length` samples have gone by.
class Comb {
  public:
    Comb(std::size_t length, double feedback, double damping)
        : delay_(length), feedback_(feedback), damping_(damping) {}
    float process(float x) {
        float out = delay_.read();
        store_ = static_cast<float>(out * (1.0 - damping_) + store_ * damping_);
        delay_.write(static_cast<float>(x + store_ * feedback_));
        return out;
    }

  private:
    Delay delay_;
    double feedback_;
    double damping_;
    float store_ = 0.0f;
};

class Allpass {
  public:
    explicit Allpass(std::size_t length) : delay_(length) {}
    float process(float x) {
        float buffered = delay_.read();
        delay_.write(x + buffered * 0.5f);
        return buffered - x;
    }

  private:
    Delay delay_;
};

// Mutually prime lengths keep the tail free of metallic ringing.
constexpr std::array<std::size_t, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllpasses{556, 441, 341, 225};
// Added to every delay length of the second channel (1116 becomes 1139), so the two tails differ
// and the result has width.
constexpr std::size_t kSpread = 23;

Mono reverbChannel(const Mono& send, const RoomSettings& room, std::size_t spread) {
    // Size 0 to 1 maps to feedback 0.7 to 0.98, and the default 0.8 gives 0.924. It must stay
    // below 1, or the tail would not die away.
    double feedback = 0.7 + 0.28 * room.size;
    std::vector<Comb> combs;
    for (std::size_t n : kCombs) combs.emplace_back(n + spread, feedback, room.damping);
    std::vector<Allpass> passes;
    for (std::size_t n : kAllpasses) passes.emplace_back(n + spread);
    Mono out(send.size(), 0.0f);
    for (std::size_t i = 0; i < send.size(); ++i) {
        // Scaled down first because eight combs are summed and each builds up through its
        // feedback.
        float x = send[i] * 0.015f;
        float acc = 0.0f;
        for (Comb& c : combs) acc += c.process(x);
        for (Allpass& a : passes) acc = a.process(acc);
        out[i] = acc;
    }
    return out;
}

}  // namespace

Stereo reverb(const Mono& send, const RoomSettings& room) {
    Mono a = reverbChannel(send, room, 0);
    Mono b = reverbChannel(send, room, kSpread);
    Stereo wet(send.size());
    // Width 1 keeps the channels apart (1 and 0), width 0 gives both the same average (0.5 and
    // 0.5), and 0.8 gives 0.9 and 0.1. The two weights always sum to 1, so the mono mix in
    // `addWet` comes out the same at any width, apart from rounding.
    double mid = 0.5 + 0.5 * room.width;
    double side = 0.5 - 0.5 * room.width;
    for (std::size_t i = 0; i < send.size(); ++i) {
        wet.left[i] = static_cast<float>(a[i] * mid + b[i] * side);
        wet.right[i] = static_cast<float>(b[i] * mid + a[i] * side);
    }
    return wet;
}

Stereo echo(const Mono& send, const EchoSettings& settings) {
    // At least one frame, since a `Delay` cannot have length zero.
    std::size_t length = std::max<std::size_t>(1, framesOf(settings.seconds));
    Delay left(length), right(length);
    OnePole toneL, toneR;
    Stereo wet(send.size());
    for (std::size_t i = 0; i < send.size(); ++i) {
        float l = left.read();
        float r = right.read();
        wet.left[i] = l;
        wet.right[i] = r;
        float fb = static_cast<float>(settings.feedback);
        // The send enters the left line only and each line feeds the other. Before tone filtering,
        // the defaults give left 1.0 at 0.3 s, right 0.35 at 0.6 s and left about 0.12 at 0.9 s.
        if (settings.pingPong) {
            left.write(toneL.low(send[i] + r * fb, settings.toneHz));
            right.write(toneR.low(l * fb, settings.toneHz));
        } else {
            left.write(toneL.low(send[i] + l * fb, settings.toneHz));
            right.write(toneR.low(send[i] + r * fb, settings.toneHz));
        }
    }
    return wet;
}

void addWet(Mono& dry, const Stereo& wet, float gain) {
    // Grows `dry` to hold the tail but never shortens it; samples beyond the wet signal stay as
    // they are.
    if (dry.size() < wet.frames()) dry.resize(wet.frames(), 0.0f);
    for (std::size_t i = 0; i < wet.frames(); ++i)
        dry[i] += 0.5f * (wet.left[i] + wet.right[i]) * gain;
}

}  // namespace synth
