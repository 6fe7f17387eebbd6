/*
 * Lets the player change settings through a slider and a switch that keep no value of their own.
 * Each reads the setting by its channel or option name, writes changes straight back, and redraws
 * from the stored value. Each also remembers the settings revision it last drew and compares it
 * every update, so a change made elsewhere shows up too.
 */
#include "shell/option_widgets.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/hit_area.hpp"
#include "scores/setting_field.hpp"
#include "scores/score_settings.hpp"
#include "progress/settings.hpp"

// ------------------------------------------------------------------ volume slider

float VolumeSlider::value() const {
    // Any channel other than "effects" is treated as music, here and in setValue().
    return channel == "effects" ? Settings::of(world()).effectsVolume() : Settings::of(world()).musicVolume();
}

void VolumeSlider::setValue(float v) {
    // With a step of 0.05, 0.43 becomes round(8.6) * 0.05 = 0.45. The clamp comes last, so a
    // pointer past the bar's end gives 0 or 1. The step must not be zero.
    v = std::clamp(std::round(v / step) * step, 0.0f, 1.0f);
    // Float rounding can leave tiny differences between equal steps, so the comparison has a
    // tolerance; a drag within one step writes nothing.
    if (std::fabs(v - value()) < 1e-4f) return;
    if (channel == "effects") Settings::of(world()).setEffectsVolume(v);
    else Settings::of(world()).setMusicVolume(v);
}

void VolumeSlider::start() {
    show();
}

void VolumeSlider::onPointerDown() {
    dragging_ = true;
    followPointer();
}

void VolumeSlider::steer(int steps) {
    // With a step of 0.05, one press moves the volume by 0.10.
    setValue(value() + static_cast<float>(steps) * 2 * step);
    show();
}

void VolumeSlider::update(float) {
    if (dragging_) {
        // The drag goes on while the pointer is held, even off the bar, and ends on the first
        // update that finds it released.
        if (world().input().pointerHeld()) followPointer();
        else dragging_ = false;
    }
    if (shown_ != Settings::of(world()).revision()) show();
}

void VolumeSlider::followPointer() {
    const engine::Vec2 p = world().input().pointerPosition();
    const float x = object().toLocal({p.x, p.y, 0}).x;
    // Local x is 0 at the bar's middle: at width 520, x = 130 gives 130 / 520 + 0.5 = 0.75. show()
    // applies the inverse to place the knob.
    setValue(x / width + 0.5f);
}

void VolumeSlider::show() {
    shown_ = Settings::of(world()).revision();
    const float v = value();
    if (fill) fill->setFill(v);
    if (knob) knob->localPosition.x = (v - 0.5f) * width;
    if (valueText) valueText->setText(fmt::format("{0}%", static_cast<int>(std::lround(v * 100))));
}

// ------------------------------------------------------------------ on/off switch

bool OptionToggle::value() const {
    if (option == "dailyBoard") return scores::ScoreSettings::of(world()).values().takePart;
    if (option == "fullScreen") return Settings::of(world()).fullScreen();
    if (option == "relaxedTimers") return Settings::of(world()).relaxedTimers();
    if (option == "vibration") return Settings::of(world()).vibration();
    // An unknown option name also reads as reduce motion, while toggle() only logs a warning for
    // it.
    return Settings::of(world()).reduceMotion();
}

// Either file's change may show on a switch.
static unsigned revisions(engine::World& world) {
    // One sum lets each switch keep a single number for both sources.
    return Settings::of(world).revision() + scores::ScoreSettings::of(world).revision();
}

void OptionToggle::toggle() {
    if (option == "dailyBoard") toggleBoard();
    else if (option == "fullScreen") Settings::of(world()).setFullScreen(!value());
    else if (option == "reduceMotion") Settings::of(world()).setReduceMotion(!value());
    else if (option == "relaxedTimers") Settings::of(world()).setRelaxedTimers(!value());
    else if (option == "vibration") Settings::of(world()).setVibration(!value());
    else engine::log::warn("{0}: no option named \"{1}\"", object().path(), option);
    show();
}

// Taking part needs a name: without one, the switch asks for it first.
void OptionToggle::toggleBoard() {
    scores::ScoreSettings& board = scores::ScoreSettings::of(world());
    if (value()) {
        board.setTakePart(false);
        return;
    }
    // A refusal leads to the name prompt. The setting is tried again only if a name was given and
    // the switch still exists.
    if (board.setTakePart(true)) return;
    engine::Ref<OptionToggle> self(this);
    scores::askName(*this, [self](bool named) {
        if (named && self) scores::ScoreSettings::of(self->world()).setTakePart(true);
    });
}

void OptionToggle::awake() {
    auto* button = object().get<engine::Button>();
    if (!button) return;
    // The button keeps this handler, so it holds a checked reference rather than a bare pointer.
    engine::Ref<OptionToggle> self(this);
    button->onClick = [self] {
        if (self) self->toggle();
    };
}

void OptionToggle::start() {
    show();
}

void OptionToggle::update(float) {
    if (shown_ != revisions(world())) show();
}

void OptionToggle::show() {
    shown_ = revisions(world());
    const bool on = value();
    // The knob rests at travel on either side of its parent's origin, so with travel 36 it sits at
    // 36 or -36.
    if (knob) knob->localPosition.x = on ? travel : -travel;
    if (track) track->color = on ? onColor : offColor;
    if (stateText) stateText->setText(on ? "On" : "Off");
}

BREW_COMPONENT(VolumeSlider, "VolumeSlider") {
    type.field("channel", &VolumeSlider::channel)
        .field("fill", &VolumeSlider::fill)
        .field("knob", &VolumeSlider::knob)
        .field("valueText", &VolumeSlider::valueText)
        .field("width", &VolumeSlider::width)
        .field("step", &VolumeSlider::step);
}

BREW_COMPONENT(OptionToggle, "OptionToggle") {
    type.field("option", &OptionToggle::option)
        .field("knob", &OptionToggle::knob)
        .field("track", &OptionToggle::track)
        .field("stateText", &OptionToggle::stateText)
        .field("onColor", &OptionToggle::onColor)
        .field("offColor", &OptionToggle::offColor)
        .field("travel", &OptionToggle::travel);
}
