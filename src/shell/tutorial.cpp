/*
 * Puts the welcome card before the first order and turns its outcome into a guided order or a
 * finished first run. A world setup, registered when the program loads, hands offerIfDue to the
 * world as its GameStartWelcome service. The button just records the choice and hides the card, so
 * both ways of closing meet in the one continuation on hidden().
 */
#include "shell/tutorial.hpp"

#include <memory>

#include "engine/scene/world_setups.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/popup.hpp"
#include "game/game_manager.hpp"
#include "game/game_start_welcome.hpp"
#include "progress/first_run.hpp"
#include "shell/tutorial_guide.hpp"
#include "shell/tutorial_lesson.hpp"

namespace tutorial {
namespace {

void guide(GameManager& gm) {
    gm.GuideOrder(Lesson::shipped().recipe);
    engine::TemplatePtr t = engine::Resources::load(Guide::PREFAB);
    if (!t || !engine::instantiate(gm.world(), *t))
        engine::log::error("Tutorial: no guide at {0}; the order is guided without prompts", Guide::PREFAB);
}

}  // namespace

engine::Promise offerIfDue(GameManager& gm) {
    if (!firstRun::due(gm.world())) return engine::Promise::resolved();
    engine::Popup* popup = engine::Popup::create(WELCOME, gm.world());
    if (!popup) return engine::Promise::resolved();
    // Shared by the button and the continuation, which both run after this function has returned.
    auto chosen = std::make_shared<bool>(false);
    engine::SceneObject* showMe = popup->object().find(SHOW_ME);
    if (auto* button = showMe ? showMe->get<engine::Button>() : nullptr) {
        engine::Ref<engine::Popup> card(popup);
        button->onClick = [card, chosen] {
            if (!card || card->isHiding()) return;
            *chosen = true;
            card->hide();
        };
    }
    popup->show();
    engine::Ref<GameManager> self(&gm);
    // When the order is guided, the first run is not marked as seen here; the Guide does that once
    // the order is done.
    return popup->hidden().then([self, chosen] {
        if (*chosen && self) return guide(*self);
        firstRun::markSeen();
    });
}

}  // namespace tutorial

namespace {
// Every world's first order waits on the welcome when it is due.
[[maybe_unused]] const bool registered = [] {
    engine::WorldSetups::add(207, [](engine::World& w, const engine::Options&) {
        w.services().emplace<GameStartWelcome>(GameStartWelcome{&tutorial::offerIfDue});
    });
    return true;
}();
}  // namespace
