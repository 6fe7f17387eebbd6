// Progress you can feel: confetti for a finished order, rays and a fanfare for a new rank,
// and at the end smoke from the cauldron, a quiet bed under the game-over card and sparkles
// round a new best.
#include <algorithm>
#include <cmath>

#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "engine/audio/sounds.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/label.hpp"
#include "feel/effects.hpp"
#include "feel/juice.hpp"
#include "progress/motion.hpp"
#include "game/game_manager.hpp"

namespace feel {
namespace {

constexpr float kPi = 3.14159265f;
constexpr const char* kConfetti[] = {"Sprites/Feel/Confetti Pink", "Sprites/Feel/Confetti Gold",
                                     "Sprites/Feel/Confetti Teal"};
constexpr const char* kBed = "Sounds/BGM/BGM-GameOver";
// The bed comes in once the game-over sound has had its say, and stays quiet.
constexpr float kBedDelay = 1.8f, kBedFadeIn = 3.0f, kBedVolume = 0.45f, kBedFadeOut = 1.0f;
// When the game-over card has counted the orders (its timeline marks end there).
constexpr float kCountedAfter = 2.15f;

engine::Label& caption(engine::SceneObject& parent, const char* text, float size, engine::Vec3 at) {
    auto& obj = parent.world().create(text, &parent);
    obj.localPosition = at;
    auto& label = obj.add<engine::Label>();
    label.text = text;
    label.fontSize = size;
    label.color = {1.0f, 0.94f, 0.66f, 1};  // GOLD_L
    label.outlineWidth = 5;
    label.outlineColor = {0.23f, 0.12f, 0.36f, 1};  // PLUM
    label.wrap = false;
    return label;
}

}  // namespace

void Juice::orderCompleted() {
    const bool calm = reduceMotion(world());
    const engine::Vec3 mouth = cauldronMouth();
    const int count = calm ? 6 : 16;
    for (int i = 0; i < count; ++i) {
        float size = scatter_(46, 70);
        engine::Vec3 at = mouth + engine::Vec3{scatter_(-120, 120), scatter_(-10, 20), 0};
        auto& piece = picture(object(), "Confetti", kConfetti[i % 3], {size, size}, at);
        Flight f;
        if (calm) {
            f.travel = {0, 60, 0};
            f.duration = pace::kCalm * 1.5f;
            f.fadeShare = 0.6f;
            f.ease = engine::Ease::OutSine;
        } else {
            // Thrown up out of the brew in a fan, then falling back like sugar.
            float angle = scatter_(0.28f, 0.72f) * kPi;
            float reach = scatter_(300, 520);
            f.travel = {std::cos(angle) * reach, std::sin(angle) * reach, 0};
            f.fall = scatter_(260, 380);
            f.duration = scatter_(0.9f, 1.2f);
            f.delay = scatter_(0, 0.12f);
            f.spin = scatter_(-360, 360);
            f.scaleFrom = 0.4f;
            f.fadeShare = 0.35f;
            f.ease = engine::Ease::OutQuad;
        }
        fly(piece, f);
    }
}

void Juice::rankWon() {
    if (!rank) return;
    const bool calm = reduceMotion(world());
    engine::Sounds::play(world(), "Feel", "rank-up");
    auto& rays = picture(*rank, "Rays", "Sprites/Feel/Rank Rays", {340, 340});
    rays.object().sortOrder = -1;
    Flight r;
    r.duration = calm ? pace::kCalm * 2 : 1.4f;
    r.scaleFrom = calm ? 1.0f : 0.3f;
    r.scaleTo = calm ? 1.0f : 1.25f;
    r.spin = calm ? 0 : 80;
    r.fadeShare = 0.6f;
    fly(rays, r);
    // The words stand under the badge a moment (a swap of letters alone is easy to miss),
    // below the rank bar: beside the badge they covered the buff indicators lit by the order.
    // They sit on the game's banner pill, which reads over the speech bubble below.
    auto& note = world().create("Rank Up", rank.get());
    note.localPosition = {0, -125, 0};
    auto& panel = note.add<engine::FadePanel>();
    picture(note, "Pill", "Sprites/Scene/Banner", {330, 78});
    caption(note, "Rank up!", 44, {0, 2, 0});
    Flight w;
    w.duration = calm ? pace::kCalm * 2.5f : 1.6f;
    w.scaleFrom = calm ? 1.0f : 0.5f;
    w.ease = calm ? engine::Ease::Linear : engine::Ease::OutBack;
    w.fadeShare = 0.35f;
    fly(note, panel, w);
}

void Juice::gameEnded() {
    ended_ = true;
    // The brew goes out: dark smoke rises from the cauldron before the card comes in.
    const bool calm = reduceMotion(world());
    for (int i = 0; i < 3; ++i) {
        engine::Vec3 at = cauldronMouth() + engine::Vec3{(i - 1) * 110.0f, 0, 0};
        auto& smoke = picture(object(), "Smoke", "Sprites/Scene/Cauldron Splash", {340, 230}, at,
                              {0.23f, 0.17f, 0.29f, 1});
        Flight f;
        f.travel = {(i - 1) * 40.0f, calm ? 60.0f : 260.0f, 0};
        f.delay = 0.12f * i;
        f.duration = 1.2f;
        f.scaleFrom = 0.6f;
        f.scaleTo = calm ? 0.9f : 1.6f;
        f.fadeShare = 0.7f;
        f.opacity = 0.85f;
        f.ease = engine::Ease::OutSine;
        fly(smoke, f);
    }
    engine::Ref<Juice> self(this);
    world().tweens().wait(kBedDelay, &object()).setOnComplete([self] {
        if (!self) return;
        MusicPlayer* bed = MusicMixer::getMusicPlayer(self->world(), MusicMixer::MUSIC_2);
        if (!bed) return;
        bed->setVolume(kBedVolume, 0);
        bed->play(kBed, 0, kBedFadeIn);
        self->bedPlaying_ = true;
    });
    // The screen marks a new best at once, while its card is still fading in; the moment
    // belongs to when the count has landed and the card is there to see.
    world().tweens().wait(kCountedAfter, &object()).setOnComplete([self] {
        if (self && self->newBest && self->newBest->activeSelf()) self->celebrateNewBest();
    });
}

void Juice::celebrateNewBest() {
    engine::Sounds::play(world(), "Feel", "new-best");
    if (auto* animator = newBest->get<engine::Animator>()) animator->setTrigger("In");
    if (reduceMotion(world())) return;
    engine::SceneObject* card = newBest->parent();
    if (!card) return;
    const engine::Vec3 mark = newBest->localPosition;
    for (int i = 0; i < 10; ++i) {
        float angle = 2 * kPi * i / 10;
        engine::Vec3 at = mark + engine::Vec3{std::cos(angle) * 170, std::sin(angle) * 60, 0};
        auto& s = picture(*card, "Sparkle", "Sprites/Feel/Sparkle", {52, 52}, at);
        Flight f;
        f.travel = {std::cos(angle) * 50, std::sin(angle) * 30, 0};
        f.delay = 0.04f * i;
        f.duration = 0.6f;
        f.scaleFrom = 0.3f;
        f.scaleTo = 1.2f;
        f.spin = 90;
        f.fadeShare = 0.5f;
        fly(s, f);
    }
}

void Juice::stopBed() {
    bedPlaying_ = false;
    // The channel outlives the scene, so the bed fades under the menu's own music.
    if (MusicPlayer* bed = MusicMixer::getMusicPlayer(world(), MusicMixer::MUSIC_2)) bed->stop(kBedFadeOut);
}

}  // namespace feel
