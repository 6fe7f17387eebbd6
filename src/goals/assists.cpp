/*
 * Carries the relaxed-timers choice from the game-over card into later games. The offer decides
 * once, on its first update, whether to show its button, and a press writes the setting. A world
 * subsystem reads that setting whenever a GameManager is attached and hands it the matching time
 * scale.
 */
#include "goals/assists.hpp"

#include "engine/scene/world_setups.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/label.hpp"
#include "game/game_manager.hpp"
#include "records/records_file.hpp"
#include "progress/settings.hpp"

namespace goals {
namespace {

// Each game is built with the assists the player chose.
class AssistsSetup final : public engine::Subsystem {
  public:
    void componentAttached(engine::Component& c) override {
        if (auto* gm = engine::componentAs<GameManager>(c))
            gm->SetTimerScale(Settings::of(gm->world()).relaxedTimers() ? kRelaxedTimerScale : 1.0f);
    }
};

}  // namespace

// The offer's button is its first child, hidden until the card has decided.
engine::SceneObject* RelaxedOffer::button() {
    return object().children().empty() ? nullptr : object().children().front().get();
}

void RelaxedOffer::awake() {
    engine::SceneObject* b = button();
    if (!b) return;
    // The records are read only in the first update, so until then the button must not show.
    b->setActive(false);
    if (auto* press = b->get<engine::Button>()) {
        engine::Ref<RelaxedOffer> self(this);
        press->onClick = [self] {
            if (self) self->accept();
        };
    }
}

// Runs once the game-over card is up, when the game it shows has been counted.
void RelaxedOffer::update(float) {
    if (decided_) return;
    // Set before the checks, so the records file is read at most once per card, whatever the
    // outcome.
    decided_ = true;
    if (Settings::of(world()).relaxedTimers()) return;
    const records::Records r = records::load(engine::dataFolder().path());
    if (r.emptyGamesInARow >= GAMES_BEFORE_OFFER)
        if (engine::SceneObject* b = button()) b->setActive(true);
}

void RelaxedOffer::accept() {
    Settings::of(world()).setRelaxedTimers(true);
    engine::SceneObject* b = button();
    if (!b) return;
    for (auto& child : b->children())
        if (auto* label = child->get<engine::Label>()) label->setText("Relaxed timers on");
    // The button stays on screen to confirm the choice but takes no further press.
    if (auto* press = b->get<engine::Button>()) press->interactable = false;
}

}  // namespace goals

BREW_COMPONENT(goals::RelaxedOffer, "RelaxedOffer") {}

namespace {
[[maybe_unused]] const bool registered = [] {
    // The order 205 sits just below the daily game's 206: that subsystem sets the scale to 1.0 for
    // a daily game and has to act after this one to override the player's setting.
    engine::WorldSetups::add(205, [](engine::World& w, const engine::Options&) {
        w.addSubsystem(std::make_unique<goals::AssistsSetup>());
    });
    return true;
}();
}  // namespace
