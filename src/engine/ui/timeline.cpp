/*
 * Plays a clip that is loaded on first use: setTime and play both go through ensureLoaded and do
 * nothing when no clip can be loaded. While playing, update advances the clip and keeps going as
 * long as advance returns true.
 */
#include "engine/ui/timeline.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

bool TimelinePlayer::ensureLoaded() {
    // Once a clip is held, a changed `timeline` path is not looked at.
    if (player_.hasClip()) return true;
    if (timeline.empty()) return false;
    ClipPtr clip = loadClip(timeline);
    if (!clip) return false;
    player_.start(clip, object());
    return true;
}

void TimelinePlayer::awake() {}

void TimelinePlayer::start() {
    if (playOnStart) play();
}

float TimelinePlayer::duration() const { return player_.hasClip() ? player_.clip()->length : 0.0f; }

void TimelinePlayer::setTime(float t) {
    if (ensureLoaded()) player_.seek(t);
}

void TimelinePlayer::play() {
    if (ensureLoaded()) playing_ = true;
}

void TimelinePlayer::stop() {
    playing_ = false;
    if (player_.hasClip()) player_.seek(0);
}

void TimelinePlayer::update(float dt) {
    if (!playing_) return;
    playing_ = player_.advance(dt, handlers_);
}

BREW_COMPONENT(TimelinePlayer, "TimelinePlayer") {
    type.field("timeline", &TimelinePlayer::timeline).field("playOnStart", &TimelinePlayer::playOnStart);
}

}  // namespace engine
