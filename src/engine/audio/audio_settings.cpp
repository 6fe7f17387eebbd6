#include "engine/audio/audio_settings.hpp"

#include "engine/core/math.hpp"


namespace engine {
namespace {

struct State {
    float master = 1, music = 1, effects = 1;
    unsigned revision = 1;
};

State& state() {
    static State s;
    return s;
}

float& slot(AudioGroup g) {
    return g == AudioGroup::Music ? state().music : state().effects;
}

}  // namespace

float AudioSettings::master() {
    return state().master;
}
float AudioSettings::volume(AudioGroup group) {
    return slot(group);
}
float AudioSettings::gain(AudioGroup group) {
    return slot(group) * state().master;
}
unsigned AudioSettings::revision() {
    return state().revision;
}

void AudioSettings::setMaster(float v) {
    state().master = clamp01(v);
    ++state().revision;
}

void AudioSettings::setVolume(AudioGroup group, float v) {
    slot(group) = clamp01(v);
    ++state().revision;
}

void AudioSettings::reset() {
    State& s = state();
    s.master = s.music = s.effects = 1;
    ++s.revision;
}

}  // namespace engine
