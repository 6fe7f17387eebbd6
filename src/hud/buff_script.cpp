/*
 * Turns a buff kind and its on/off status into animator triggers, and draws the buff's strength as
 * a number and a ring. Triggers go through fire(), which joins the kind's prefix to a suffix and
 * does nothing without a prefix or an animator.
 */
#include "hud/buff_script.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"

std::string_view BuffScript::TriggerPrefix(Buff::TYPE type) {
    // A scene may name a buff the table does not have: it shows nothing.
    return Buff::DATA.contains(type) ? std::string_view(Buff::Get(type).traits.indicator)
                                     : std::string_view();
}

void BuffScript::awake() {
    if (!animator) animator = object().get<engine::Animator>();
}

void BuffScript::start() {
    HideBuff(true);
}

void BuffScript::SetBuff(Buff::TYPE type) {
    buffType = type;
}

void BuffScript::ShowBuff() {
    fire("Show");
}

void BuffScript::HideBuff(bool instantAnimation) {
    fire(instantAnimation ? "Off" : "Hide");
}

bool BuffScript::SetBuffStatus(bool on) {
    // Repeating the same status is harmless: the animation is not triggered again and the ring
    // keeps its full time.
    if (on == isActive) return false;
    isActive = on;
    if (on) {
        fullTime = 0;
        ShowBuff();
    } else {
        HideBuff(false);
    }
    return true;
}

void BuffScript::ShowStrength(std::int32_t stack, float stackTime) {
    if (stackText) {
        stackText->object().setActive(stack > 0);
        stackText->setText(std::to_string(stack));
    }
    if (!timeRing) return;
    // If 4 seconds is the most seen, 1 second left fills a quarter of the ring; a top-up to 6
    // makes 6 the new full time.
    fullTime = std::max(fullTime, stackTime);
    timeRing->setFill(fullTime > 0 ? stackTime / fullTime : 0);
}

void BuffScript::fire(std::string_view suffix) {
    const std::string_view prefix = TriggerPrefix(buffType);
    if (prefix.empty() || !animator) return;
    animator->setTrigger(std::string(prefix) + std::string(suffix));
}

BREW_COMPONENT(BuffScript, "BuffScript") {
    type.field("buffType", &BuffScript::buffType)
        .field("animator", &BuffScript::animator)
        .field("stackText", &BuffScript::stackText)
        .field("timeRing", &BuffScript::timeRing);
}
