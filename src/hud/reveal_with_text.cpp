/*
 * Polls a label and switches the targets with it: start sets the state without animation, then
 * update acts only when the label turns from empty to filled or back.
 */
#include "hud/reveal_with_text.hpp"

#include "engine/scene/registry.hpp"
#include "engine/ui/animator.hpp"

namespace {
bool hasText(const engine::Ref<engine::Label>& label) {
    return label && !label->text.empty();
}
}  // namespace

void RevealWithText::start() {
    apply(hasText(label), false);
}

// Watched per frame: the panel's texts are set by several callers.
void RevealWithText::update(float) {
    const bool shown = hasText(label);
    // One text replaced by another is no change and replays nothing; passing shown twice means
    // only showing animates, not hiding.
    if (shown != shown_) apply(shown, shown);
}

void RevealWithText::apply(bool shown, bool animate) {
    shown_ = shown;
    for (auto& target : targets) {
        if (!target) continue;
        target->setActive(shown);
        if (!animate) continue;
        if (auto* animator = target->get<engine::Animator>()) animator->setTrigger("In");
    }
}

BREW_COMPONENT(RevealWithText, "RevealWithText") {
    type.field("label", &RevealWithText::label).field("targets", &RevealWithText::targets);
}
