#include "feel/juice.hpp"

#include <algorithm>
#include <utility>

#include "conveyor/belt.hpp"
#include "engine/platform/vibration.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "feel/effects.hpp"
#include "progress/motion.hpp"
#include "game/game_manager.hpp"

namespace feel {

void Juice::start() {
    makeLayers();
    listen();
}

// Slots only note what happened; the effects come in update, where the polling used to be.
void Juice::listen() {
    engine::Ref<Juice> self(this);
    if (Belt* belt = Belt::of(world())) {
        belt->judged.connect(self, [this](engine::SceneObject& item, bool right) { judged(item, right); });
        belt->landed.connect(self, [this](engine::Vec3 where, bool right) { landed(where, right); });
    }
    engine::SceneObject* holder = world().findWithTag("GameController");
    game_ = holder ? holder->get<GameManager>() : nullptr;
    if (!game_) return;
    GameSession& round = game_->session();
    round.hitTaken.connect(self, [this](const ActiveBuff* absorbedBy, std::int32_t) {
        mistake_ = true;
        if (absorbedBy) shieldHit_ = true;
    });
    round.orderCompleted.connect(self, [this](const Order&, std::int32_t, std::int32_t) { orderDone_ = true; });
    // S is 0: a smaller type is a better rank. The first rank of a game is no rank-up.
    round.rankChanged.connect(self, [this](const Rank* from, const Rank* to) {
        if (from && to && to->type < from->type) rankUp_ = true;
    });
    round.gameEnded.connect(self, [this](const RoundResult&) { over_ = true; });
}

void Juice::onDestroy() {
    if (bedPlaying_) stopBed();
}

void Juice::update(float dt) {
    if (!game_) return;
    if (std::exchange(shieldHit_, false)) shieldBreaks();
    followMoods(game_->session(), dt);
    if (std::exchange(orderDone_, false)) {
        streakEnds_ = true;
        orderCompleted();
    }
    if (std::exchange(rankUp_, false)) rankWon();
    const bool mistake = std::exchange(mistake_, false);
    // The game's last mistake buzzes as its end.
    if (over_ && !ended_) {
        gameEnded();
        buzz(kGameOverBuzz);
    } else if (mistake) {
        buzz(kMistakeBuzz);
    }
}

void Juice::buzz(const std::vector<int>& pattern) {
    if (vibrationOn(world())) engine::vibration(world()).pulse(pattern);
}

void Juice::judged(engine::SceneObject& item, bool right) {
    // A streak lasts one order: the next order's first tap starts a new one.
    if (streakEnds_) streak_ = 0, streakEnds_ = false;
    streak_ = right ? streak_ + 1 : 0;
    inFlight_.push_back(streak_);
    if (!right) {
        // A cross rides the wrong item into the cauldron, at the same size on screen
        // whatever the item's layer is scaled by.
        const float scale = std::max(item.worldScale().x, 0.01f);
        const float side = 120 / scale;
        auto& mark =
            picture(item, "Wrong Mark", "Sprites/Feel/Wrong Mark", {side, side}, {0, 0, 0});
        mark.object().sortOrder = 10;
        Flight pop;
        pop.duration = reduceMotion(world()) ? pace::kPop * 2 : pace::kPop * 1.5f;
        pop.scaleFrom = reduceMotion(world()) ? 1.0f : 0.3f;
        pop.ease = reduceMotion(world()) ? engine::Ease::Linear : engine::Ease::OutBack;
        pop.fadeShare = 0;
        pop.keep = true;
        fly(mark, pop);
    }
}

void Juice::landed(engine::Vec3 where, bool right) {
    int streak = 0;
    if (!inFlight_.empty()) streak = inFlight_.front(), inFlight_.pop_front();
    if (right)
        rightLanded(where, streak);
    else
        wrongLanded(where);
}

engine::Vec3 Juice::cauldronMouth() const {
    engine::Vec3 at = cauldron ? cauldron->worldPosition() : engine::Vec3{540, 880, 0};
    return {at.x, at.y + 150, 0};
}

BREW_COMPONENT(Juice, "Juice") {
    type.field("cauldron", &Juice::cauldron)
        .field("cauldronBody", &Juice::cauldronBody)
        .field("rank", &Juice::rank)
        .field("newBest", &Juice::newBest)
        .field("camera", &Juice::camera);
}

}  // namespace feel
