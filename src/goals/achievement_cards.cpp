/*
 * Shows earned achievements one card at a time, driven by update alone. With no card up it asks
 * the keeper for the next announcement and show builds the card; after that each unpaused frame
 * adds to the card's age until it is destroyed. Position and opacity are worked out from that age
 * in place, so holding the age still freezes the whole animation.
 */
#include "goals/achievement_cards.hpp"

#include <algorithm>

#include "catalogue/pool_object_util.hpp"
#include "engine/audio/sounds.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/easing.hpp"
#include "engine/ui/label.hpp"
#include "progress/motion.hpp"
#include "game/game_manager.hpp"
#include "goals/records_keeper.hpp"

namespace goals {
namespace {

constexpr float kIn = 0.35f, kOut = 0.3f;
// How far above its resting place the card comes from and goes back to.
constexpr float kRise = 420;

// A child or label the template lacks is skipped, and the card shows without that text.
void setText(engine::SceneObject& card, const char* child, const std::string& text) {
    engine::SceneObject* o = card.find(child);
    if (auto* label = o ? o->get<engine::Label>() : nullptr) label->setText(text);
}

}  // namespace

void AchievementCards::start() {
    engine::SceneObject* holder = world().findWithTag("GameController");
    game_ = holder ? holder->get<GameManager>() : nullptr;
    keeper_ = RecordsKeeper::of(world());
}

void AchievementCards::update(float dt) {
    const bool paused = game_ && game_->session().currentState == GameSession::PAUSE;
    if (card_) {
        if (paused) {
            // Only the opacity changes here; place sets it again on the first frame after the
            // pause, from the age the card had.
            panel_->setOpacity(0);
            return;
        }
        age_ += dt;
        // With the default hold a card lives 0.35 + 2.6 + 0.3 = 3.25 seconds.
        if (age_ >= kIn + holdSeconds + kOut) {
            world().destroy(card_.get());
            card_ = nullptr;
            return;
        }
        place();
        return;
    }
    if (paused || !keeper_) return;
    if (const records::Achievement* a = keeper_->nextAnnouncement()) show(*a);
}

void AchievementCards::show(const records::Achievement& a) {
    engine::TemplatePtr t = PoolObjectUtil::createObject(kPrefab);
    engine::SceneObject* card = t ? engine::instantiate(world(), *t, &object()) : nullptr;
    engine::FadePanel* panel = card ? card->get<engine::FadePanel>() : nullptr;
    if (!panel) {
        engine::log::error("{0}: no card with a FadePanel to show \"{1}\"", kPrefab, a.name);
        if (card) world().destroy(card);
        return;
    }
    setText(*card, "Name", a.name);
    setText(*card, "Text", a.text);
    // Both are set only once the panel is known to exist, because update and place use panel_
    // unchecked whenever there is a card.
    card_ = card;
    panel_ = panel;
    age_ = 0;
    place();
    engine::Sounds::play(world(), "Feel", "achievement");
}

// Drops in from above with a little overshoot, holds, and rises away; with reduced motion
// it only fades in and out where it rests.
void AchievementCards::place() {
    // With the default hold the exit starts at 2.95 s. At age 0 the card is the full 420 above its
    // rest; at 3.1 s out is 0.5, which InQuad turns into 0.25, so it has risen 105. Under reduced
    // motion the same moment gives an opacity of 0.5.
    const float outAt = kIn + holdSeconds;
    const float in = std::min(age_ / kIn, 1.0f);
    const float out = std::clamp((age_ - outAt) / kOut, 0.0f, 1.0f);
    float offset = 0;
    if (!feel::reduceMotion(world())) {
        offset = (1 - engine::ease(engine::Ease::OutBack, in)) * kRise + engine::ease(engine::Ease::InQuad, out) * kRise;
        panel_->setOpacity(1);
    } else {
        panel_->setOpacity(std::min(in, 1 - out));
    }
    card_->localPosition = {0, restY + offset, 0};
}

}  // namespace goals

BREW_COMPONENT(goals::AchievementCards, "AchievementCards") {
    type.field("restY", &goals::AchievementCards::restY).field("holdSeconds", &goals::AchievementCards::holdSeconds);
}
