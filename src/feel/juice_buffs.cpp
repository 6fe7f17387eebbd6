// Buffs you can see: the shield shattering when it takes a hit, frost over the scene while
// time is slowed, and a warm aura round the cauldron while a combo holds.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/sounds.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "feel/effects.hpp"
#include "feel/juice.hpp"
#include "progress/motion.hpp"
#include "game/game_manager.hpp"

namespace feel {
namespace {

// Which way each shard of the shield flies (its wedge's direction, y up).
constexpr engine::Vec2 kShardWay[] = {
    {0.75f, 0.65f}, {0.9f, -0.45f}, {0.05f, -1.0f}, {-0.9f, -0.4f}, {-0.7f, 0.7f}};

bool slowed(const GameSession& round) {
    return round.activeBuffs.SlowingClock();
}

bool comboOn(const GameSession& round) {
    for (const auto& [type, buff] : round.activeBuffs)
        if (Buff::Get(type).traits.kind == BuffKind::combo && round.activeBuffs.InForce(type)) return true;
    return false;
}

// Moves a level towards on (1) or off (0) over the mood time.
float approach(float level, bool on, float dt) {
    float step = dt / pace::kMood;
    return on ? std::min(1.0f, level + step) : std::max(0.0f, level - step);
}

}  // namespace

void Juice::makeLayers() {
    // The red flash sits on the cauldron's body and wobbles with it.
    if (cauldronBody) {
        auto& f = picture(cauldronBody->object(), "Flash", "Sprites/Feel/Cauldron Flash",
                          cauldronBody->size, {}, {0.89f, 0.23f, 0.29f, 0});
        flash_ = &f;
    }
    // The aura glows behind the cauldron: drawn before its body.
    if (cauldron) {
        auto& a =
            picture(*cauldron, "Aura", "Sprites/Feel/Aura", {700, 700}, {0, 60, 0}, {1, 1, 1, 0});
        a.object().sortOrder = -1;
        aura_ = &a;
    }
    // Frost covers the whole scene under the overlay screens.
    auto& frost = world().create("Frost", &object());
    frost.localPosition = {540, 960, 0};
    auto& panel = frost.add<engine::FadePanel>();
    panel.alpha = 0;
    panel.hide();
    picture(frost, "Wash", "Sprites/Scene/White", {1080, 1920}, {}, {0.75f, 0.91f, 1, 0.14f});
    picture(frost, "Edges", "Sprites/Feel/Frost", {1080, 1920});
    frost_ = &panel;
}

void Juice::shieldBreaks() {
    const bool calm = reduceMotion(world());
    engine::Sounds::play(world(), "Feel", "shield-break");
    const engine::Vec3 at = cauldronMouth() + engine::Vec3{0, 90, 0};
    if (calm) {
        auto& shield = picture(object(), "Shield", "Sprites/Feel/Shield", {240, 240}, at);
        Flight f;
        f.duration = pace::kCalm * 1.5f;
        f.fadeShare = 0.7f;
        fly(shield, f);
        return;
    }
    // The shield snaps up over the cauldron...
    auto& shield = picture(object(), "Shield", "Sprites/Feel/Shield", {240, 240}, at);
    Flight up;
    up.duration = 0.16f;
    up.scaleFrom = 0.6f;
    up.scaleTo = 1.1f;
    up.ease = engine::Ease::OutBack;
    up.fadeShare = 0;
    fly(shield, up);
    // ...and bursts into its pieces, which fly apart, spin and drop.
    for (int i = 0; i < static_cast<int>(std::size(kShardWay)); ++i) {
        auto& shard = picture(object(), "Shard",
                              "Sprites/Feel/Shield Shard " + std::to_string(i + 1), {264, 264}, at);
        Flight f;
        float reach = scatter_(150, 230);
        f.travel = {kShardWay[i].x * reach, kShardWay[i].y * reach, 0};
        f.delay = 0.16f;
        f.duration = 0.65f;
        f.spin = scatter_(-240, 240);
        f.fall = 160;
        f.scaleTo = 0.8f;
        f.fadeShare = 0.5f;
        fly(shard, f);
    }
}

void Juice::followMoods(const GameSession& round, float dt) {
    // The end of the game ends every mood, whatever buff was left.
    const bool playing = round.currentState != GameSession::GAMEOVER;
    frostLevel_ = approach(frostLevel_, playing && slowed(round), dt);
    auraLevel_ = approach(auraLevel_, playing && comboOn(round), dt);
    if (frost_) {
        float shown = engine::ease(engine::Ease::InOutSine, frostLevel_);
        frost_->setOpacity(shown);
        if (shown > 0 && !frost_->shown()) frost_->show();
        if (shown <= 0 && frost_->shown()) frost_->hide();
    }
    if (aura_) {
        // While it holds, the aura breathes and turns slowly; reduce motion keeps it still.
        float breathe = reduceMotion(world()) ? 1.0f : 0.85f + 0.15f * std::sin(world().time() * 3.0f);
        aura_->setOpacity(engine::ease(engine::Ease::InOutSine, auraLevel_) * breathe);
        if (!reduceMotion(world()) && auraLevel_ > 0) aura_->object().localRotation.z += 12 * dt;
    }
}

}  // namespace feel
