/*
 * Lets a watcher steer a replay's pace through the shared run control and shows the pace on an
 * on-screen strip. start() arms the controls at 1x, each heard() then places the strip if needed
 * and turns input into speed changes, and stop() undoes both. Until start() is called, heard() and
 * stop() do nothing.
 */
#include "replay/watch_controls.hpp"

#include <fmt/format.h>

#include "engine/core/run_control.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/label.hpp"

namespace replay {
namespace {
// Steps a frame while skipping to the end: a 10-minute game in a few seconds, the window
// still answering.
constexpr int kSkip = 400;
constexpr float kStripHeight = 90;

std::string caption(int speed) {
    if (speed == kSkip) return "Replay: skipping to the end";
    return fmt::format("Replay {0}x   Enter: faster   Esc: skip to the end", speed);
}
}  // namespace

void WatchControls::start(engine::World& world) {
    world_ = &world;
    active_ = true;
    setSpeed(1);
}

// The active_ check keeps a stop without a start from resetting the speed of a run that was not
// being watched.
void WatchControls::stop(engine::World& world) {
    if (!active_) return;
    active_ = false;
    engine::runControl::setSpeed(1);
    if (auto* strip = strip_.get()) world.destroy(strip);
    strip_.reset();
}

// Made on the first step the game runs: the strip must not be cleared with the scene before.
void WatchControls::place() {
    // heard() calls this every time, so an existing strip ends it here; a playback that is not
    // shown still obeys the input, without a strip.
    if (!shown_ || strip_ || !world_) return;
    engine::SceneObject& strip = world_->create("Replay Controls");
    strip.localPosition = {engine::World::kScreen.x / 2, engine::World::kScreen.y - kStripHeight / 2, 0};
    strip.sortOrder = 10000;
    auto& label = strip.add<engine::Label>();
    label.size = {engine::World::kScreen.x - 40, kStripHeight};
    label.fontSize = 40;
    label.outlineWidth = 3;
    label.text = caption(speed_);
    strip_ = &strip;
}

void WatchControls::setSpeed(int speed) {
    speed_ = speed;
    engine::runControl::setSpeed(speed);
    if (auto* strip = strip_.get())
        if (auto* label = strip->get<engine::Label>()) label->setText(caption(speed));
}

void WatchControls::heard(const std::vector<engine::InputEvent>& live) {
    if (!active_) return;
    place();
    using K = engine::InputEvent;
    for (const engine::InputEvent& e : live) {
        // The tap area matches the strip: both cover the top kStripHeight units of the screen.
        const bool faster = (e.kind == K::ActionDown && e.action == engine::Action::Confirm) ||
                            (e.kind == K::Down && e.position.y > engine::World::kScreen.y - kStripHeight);
        // Speeds go 1, 2, 4, then 1 again; once skipping, this input no longer slows the replay
        // down.
        if (faster && speed_ != kSkip) setSpeed(speed_ >= 4 ? 1 : speed_ * 2);
        if (e.kind == K::ActionDown && e.action == engine::Action::Back) setSpeed(kSkip);
    }
}

}  // namespace replay
