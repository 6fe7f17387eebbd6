// Progress you can feel: confetti for a finished order, rays and a fanfare for a new rank,
// and at the end a quiet bed under the game-over card and a ribbon for a new best.
#include <algorithm>
#include <cmath>

#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "engine/audio/sounds.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/label.hpp"
#include "feel/effects.hpp"
#include "feel/juice.hpp"
#include "feel/motion.hpp"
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
    const bool calm = reduceMotion();
    const engine::Vec3 mouth = cauldronMouth();
    const int count = calm ? 6 : 16;
    for (int i = 0; i < count; ++i) {
        float size = random(46, 70);
        engine::Vec3 at = mouth + engine::Vec3{random(-120, 120), random(-10, 20), 0};
        auto& piece = picture(object(), "Confetti", kConfetti[i % 3], {size, size}, at);
        Flight f;
        if (calm) {
            f.travel = {0, 60, 0};
            f.duration = pace::kCalm * 1.5f;
            f.fadeShare = 0.6f;
            f.ease = engine::Ease::OutSine;
        } else {
            // Thrown up out of the brew in a fan, then falling back like sugar.
            float angle = random(0.28f, 0.72f) * kPi;
            float reach = random(300, 520);
            f.travel = {std::cos(angle) * reach, std::sin(angle) * reach, 0};
            f.fall = random(260, 380);
            f.duration = random(0.9f, 1.2f);
            f.delay = random(0, 0.12f);
            f.spin = random(-360, 360);
            f.scaleFrom = 0.4f;
            f.fadeShare = 0.35f;
            f.ease = engine::Ease::OutQuad;
        }
        fly(piece, f);
    }
}

void Juice::rankWon() {
    if (!rank) return;
    const bool calm = reduceMotion();
    engine::Sounds::play("Feel", "rank-up");
    auto& rays = picture(*rank, "Rays", "Sprites/Feel/Rank Rays", {340, 340});
    rays.object().sortOrder = -1;
    Flight r;
    r.duration = calm ? pace::kCalm * 2 : 1.4f;
    r.scaleFrom = calm ? 1.0f : 0.3f;
    r.scaleTo = calm ? 1.0f : 1.25f;
    r.spin = calm ? 0 : 80;
    r.fadeShare = 0.6f;
    fly(rays, r);
    // The words stand by the badge a moment: a swap of letters alone is easy to miss.
    auto& words = caption(*rank, "Rank up!", 46, {-215, 0, 0});
    Flight w;
    w.duration = calm ? pace::kCalm * 2.5f : 1.6f;
    w.travel = calm ? engine::Vec3{} : engine::Vec3{-20, 0, 0};
    w.scaleFrom = calm ? 1.0f : 0.5f;
    w.ease = calm ? engine::Ease::Linear : engine::Ease::OutBack;
    w.fadeShare = 0.35f;
    fly(words.object(), words, w);
}

void Juice::gameEnded(const GameManager& gm) {
    ended_ = true;
    const bool newBest = gm.currentOrderComplete > 0 && gm.currentOrderComplete > bestAtStart_;
    engine::Ref<Juice> self(this);
    world().tweens().wait(kBedDelay, &object()).setOnComplete([self] {
        if (!self) return;
        MusicPlayer* bed = MusicMixer::getMusicPlayer(MusicMixer::MUSIC_2);
        if (!bed) return;
        bed->setVolume(kBedVolume, 0);
        bed->play(kBed, 0, kBedFadeIn);
        self->bedPlaying_ = true;
    });
    if (newBest)
        world().tweens().wait(kCountedAfter, &object()).setOnComplete([self] {
            if (self) self->showNewBest();
        });
}

void Juice::showNewBest() {
    if (!gameOverPanel) return;
    const bool calm = reduceMotion();
    engine::Sounds::play("Feel", "new-best");
    // A ribbon across the top of the card, staying for as long as the card does.
    auto& banner = world().create("New Best", gameOverPanel.get());
    banner.localPosition = {0, 470, 0};
    auto& panel = banner.add<engine::FadePanel>();
    picture(banner, "Ribbon", "Sprites/Feel/Ribbon", {600, 130});
    auto& words = caption(banner, "New best!", 58, {0, 4, 0});
    words.color = {1, 1, 1, 1};
    words.outlineColor = {0.55f, 0.12f, 0.33f, 1};  // a darker PINK_D
    Flight in;
    in.duration = calm ? pace::kCalm : 0.35f;
    in.scaleFrom = calm ? 1.0f : 0.2f;
    in.ease = calm ? engine::Ease::Linear : engine::Ease::OutBack;
    in.fadeShare = 0;
    in.opacity = 1;
    in.keep = true;
    fly(banner, panel, in);
    if (calm) return;
    for (int i = 0; i < 8; ++i) {
        engine::Vec3 at{random(-300, 300), 470 + random(-50, 50), 0};
        auto& s = picture(*gameOverPanel, "Sparkle", "Sprites/Feel/Sparkle", {48, 48}, at);
        Flight f;
        f.delay = 0.2f + 0.06f * i;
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
    if (MusicPlayer* bed = MusicMixer::getMusicPlayer(MusicMixer::MUSIC_2)) bed->stop(kBedFadeOut);
}

}  // namespace feel
