/*
 * Keeps one set of volumes per world, made on first request, and raises the revision on each set
 * or reset, even when the value stays the same.
 */
#include "engine/audio/audio_settings.hpp"

#include "engine/core/math.hpp"
#include "engine/scene/world.hpp"

namespace engine {

AudioSettings& AudioSettings::of(World& world) {
    if (auto* s = world.services().find<AudioSettings>()) return *s;
    return world.services().emplace<AudioSettings>();
}

void AudioSettings::setMaster(float v) {
    master_ = clamp01(v);
    ++revision_;
}

void AudioSettings::setVolume(AudioGroup group, float v) {
    (group == AudioGroup::Music ? music_ : effects_) = clamp01(v);
    ++revision_;
}

void AudioSettings::reset() {
    master_ = music_ = effects_ = 1;
    ++revision_;
}

}  // namespace engine
