/*
 * Plays the game as a world subsystem, acting after each frame's updates. An open popup has first
 * claim on the frame, then the menu and game-over screens, and only then a move in a running game.
 * A move is judged right or wrong once, and that judgement stands until a suitable item can be
 * taken. The static initializer at the end registers the command-line option and the setup that
 * adds the subsystem to a world.
 */
#include "autoplay/autoplay.hpp"

#include <algorithm>
#include <vector>

#include "conveyor/on_the_belt.hpp"
#include "conveyor/ingredient_selector_trigger.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "engine/app/app.hpp"
#include "engine/scene/world_setups.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/popup.hpp"
#include "game/game_manager.hpp"

namespace {

// An item is tapped only once its centre is this far inside the screen.
constexpr float kEdge = 30;
// How long a popup is looked at before it is closed.
constexpr float kReadPopup = 0.8f;

}  // namespace

// The same seed repeats the same sequence of draws.
Autoplay::Autoplay(float skill, std::uint64_t seed)
    : skill_(std::clamp(skill, 0.0f, 1.0f)), random_(seed ^ 0x5eedab1eULL) {}

void Autoplay::afterUpdate(engine::World& world, float dt) {
    if (closePopup(world, dt)) return;
    if (screens(world, dt)) return;
    engine::SceneObject* holder = world.findWithTag("GameController");
    GameManager* gm = holder ? holder->get<GameManager>() : nullptr;
    if (!gm || gm->session().currentState != GameManager::PLAY) return;
    if (wait_ > 0) {
        // Counts down only in play, so a popup holds the hesitation where it was.
        wait_ -= dt;
        return;
    }
    play(world, *gm);
}

bool Autoplay::closePopup(engine::World& world, float dt) {
    engine::Popup* open = engine::Popup::firstOpen(world);
    if (!open) {
        popupSeen_ = 0;
        return false;
    }
    popupSeen_ += dt;
    // A popup without a close button also keeps the frame, so no item is tapped while it is open.
    if (popupSeen_ < kReadPopup || !open->closeButton) return true;
    // Restarted so that a popup slow to go is tapped again only after another full look.
    popupSeen_ = 0;
    tap(world, open->closeButton->object().worldPosition().xy());
    return true;
}

void Autoplay::play(engine::World& world, GameManager& gm) {
    if (!gm.session().currentOrder || gm.session().currentOrder->ingredients.empty()) return;
    const Ingredient::TYPE needed = gm.session().currentOrder->ingredients.front();
    if (!gm.belt) return;
    const auto items = onTheBelt::riding(*gm.belt, world.screenSize().x, kEdge);
    IngredientsMover* right = nullptr;
    IngredientsMover* wrong = nullptr;
    for (IngredientsMover* m : items) {
        if (!right && m->carries(needed)) right = m;
        if (!wrong && !m->carries(needed)) wrong = m;
    }
    // Drawn once per move, not per frame: redrawing while waiting for an item would make a mistake
    // ever more likely. Skill 0.5 errs with chance 0.25 and skill 0.9 with 0.01; at skill 1 no
    // draw is below 0.
    if (!decided_) {
        const float miss = (1 - skill_) * (1 - skill_);
        mistakeNext_ = skill_ <= 0 || chance() < miss;
        decided_ = true;
    }
    const bool moved = mistakeNext_ ? takeWrong(world, gm, wrong) : takeRight(world, gm, right);
    if (!moved) return;
    // Reached only after a real move, so a judgement without a matching item is kept for the next
    // frame. At skill 0.5 the wait is up to 0.75 s.
    decided_ = false;
    // A sure hand goes again at once; a shaky one hesitates up to 1.5 s.
    wait_ = (1 - skill_) * 1.5f * chance();
}

bool Autoplay::takeRight(engine::World& world, GameManager& gm, IngredientsMover* right) {
    // The take control when the zone's oldest item is the one needed, half of the time.
    if (gm.belt && gm.belt->takeZone && chance() < 0.5f) {
        IngredientsMover* oldest = onTheBelt::nextTaken(*gm.belt);
        if (oldest && oldest->carries(gm.session().currentOrder->ingredients.front())) {
            // Press and release go out together so the action is not left held.
            world.input().pushAction(engine::Action::Take, true);
            world.input().pushAction(engine::Action::Take, false);
            ++takes_;
            return true;
        }
    }
    if (!right) return false;
    tap(world, right->object().worldPosition().xy());
    return true;
}

bool Autoplay::takeWrong(engine::World& world, GameManager&, IngredientsMover* wrong) {
    if (!wrong) return false;
    ++mistakes_;
    tap(world, wrong->object().worldPosition().xy());
    return true;
}

void Autoplay::tap(engine::World& world, engine::Vec2 p) {
    // Counts popup closes as well as items.
    ++taps_;
    world.input().pushPointerDown(p);
    world.input().pushPointerUp(p);
}

namespace {
// "--autoplay" alone plays perfectly; "--autoplay=SKILL" as well as that skill allows.
float skillOf(const std::string& value) {
    float skill = 1.0f;
    if (!value.empty()) engine::parseDecimal(value, skill);
    return skill;
}

[[maybe_unused]] const bool registered = [] {
    engine::App::addOption({"--autoplay", "SKILL", true, "let the computer play (SKILL 0..1, default 1)",
                            [](const std::string& value) {
                                float skill = 0;
                                // An empty string means the value is accepted; any other is the
                                // error message. The range test also refuses NaN.
                                if (value.empty() || (engine::parseDecimal(value, skill) && skill >= 0 && skill <= 1))
                                    return std::string();
                                return std::string("--autoplay needs a skill from 0 to 1");
                            }});
    engine::WorldSetups::add(300, [](engine::World& w, const engine::Options& o) {
        auto value = o.value("--autoplay");
        if (!value) return;
        // Without a seed option the seed is 1, so unseeded runs draw alike too.
        w.addSubsystem(std::make_unique<Autoplay>(skillOf(*value), o.seed.value_or(1)));
    });
    return true;
}();
}  // namespace
