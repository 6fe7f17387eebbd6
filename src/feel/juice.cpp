#include "feel/juice.hpp"

#include <algorithm>

#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "feel/effects.hpp"
#include "feel/motion.hpp"
#include "game/game_manager.hpp"

namespace feel {

void Juice::start() {
    moments::listener() = this;
    makeLayers();
    if (GameManager* gm = GameManager::instance.get()) {
        ordersDone_ = gm->session().currentOrderComplete;
        rank_ = gm->session().currentRank;
    }
}

void Juice::onDestroy() {
    if (moments::listener() == this) moments::listener() = nullptr;
    if (bedPlaying_) stopBed();
}

void Juice::update(float dt) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    auto stackOf = [gm](Buff::TYPE t) {
        const ActiveBuff* buff = gm->session().activeBuffs.Find(t);
        return buff ? buff->stack : -1;
    };
    // A charge used up while the buff stays in the map is a hit the shield took; the map is
    // emptied when an order is completed, which is no hit.
    const int guard = stackOf(Buff::GUARD), combo = stackOf(Buff::COMBO_TIME_SHOW_GUARD);
    if ((guard >= 0 && guard < guardStack_) || (combo >= 0 && combo < comboStack_)) shieldBreaks();
    guardStack_ = guard, comboStack_ = combo;

    followMoods(*gm, dt);

    if (gm->session().currentOrderComplete > ordersDone_) {
        streakEnds_ = true;
        orderCompleted();
    }
    ordersDone_ = gm->session().currentOrderComplete;

    // S is 0: a smaller type is a better rank. The first rank of a game is no rank-up.
    if (gm->session().currentRank != rank_) {
        if (rank_ && gm->session().currentRank && gm->session().currentRank->type < rank_->type) rankWon();
        rank_ = gm->session().currentRank;
    }
    if (gm->session().currentState == GameManager::GAMEOVER && !ended_) gameEnded();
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
        pop.duration = reduceMotion() ? pace::kPop * 2 : pace::kPop * 1.5f;
        pop.scaleFrom = reduceMotion() ? 1.0f : 0.3f;
        pop.ease = reduceMotion() ? engine::Ease::Linear : engine::Ease::OutBack;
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
