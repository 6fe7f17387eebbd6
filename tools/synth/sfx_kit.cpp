#include "sfx_kit.hpp"

#include "buffer_ops.hpp"

namespace synth {

Mono tone(double seconds, Wave wave, const Curve& hz, const Curve& level) {
    Mono out(framesOf(seconds));
    Oscillator osc(wave);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        out[i] = static_cast<float>(osc.next(hz(t)) * level(t));
    }
    return out;
}

Mono noise(double seconds, Rng& rng, Pass pass, const Curve& hz, double q, const Curve& level) {
    Mono out(framesOf(seconds));
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        auto f = filter.process(rng.bipolar(), hz(t), q);
        double s = pass == Pass::Low ? f.low : pass == Pass::Band ? f.band : f.high;
        out[i] = static_cast<float>(s * level(t));
    }
    return out;
}

void place(Mono& dst, const Mono& src, double atSeconds, float gain) {
    mixInto(dst, src, framesOf(atSeconds), gain);
}

Mono withRoom(Mono dry, const RoomSettings& room, float wet, double tailSeconds) {
    dry.resize(dry.size() + framesOf(tailSeconds), 0.0f);
    addWet(dry, reverb(dry, room), wet);
    return dry;
}

Mono withEcho(Mono dry, const EchoSettings& settings, float wet, double tailSeconds) {
    dry.resize(dry.size() + framesOf(tailSeconds), 0.0f);
    addWet(dry, echo(dry, settings), wet);
    return dry;
}

Curve ramp(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double t) {
        if (t <= points.front().first) return points.front().second;
        for (std::size_t i = 1; i < points.size(); ++i) {
            auto [t1, v1] = points[i];
            if (t > t1) continue;
            auto [t0, v0] = points[i - 1];
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
        }
        return points.back().second;
    };
}

}  // namespace synth
