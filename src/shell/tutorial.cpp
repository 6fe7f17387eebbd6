#include "shell/tutorial.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/popup.hpp"
#include "game/game_manager.hpp"
#include "shell/player_progress.hpp"
#include "shell/save_load.hpp"
#include "shell/tutorial_guide.hpp"
#include "shell/tutorial_lesson.hpp"

namespace tutorial {
namespace {

bool& held() {
    static bool h = false;
    return h;
}

void guide(GameManager& gm) {
    gm.GuideOrder(Lesson::shipped().recipe);
    engine::TemplatePtr t = engine::Resources::load(Guide::PREFAB);
    if (!t || !engine::instantiate(gm.world(), *t))
        engine::log::error("Tutorial: no guide at {0}; the order is guided without prompts", Guide::PREFAB);
}

}  // namespace

void holdBack(bool h) { held() = h; }
bool heldBack() { return held(); }

bool due() { return !held() && PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime; }

void markSeen() {
    PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime = false;
    if (FileResult saved = SaveLoad::Save(); !saved.ok())
        engine::log::error("Player progress not saved: {0}", saved.message());
}

engine::Promise offerIfDue(GameManager& gm) {
    if (!due()) return engine::Promise::resolved();
    engine::Popup* popup = engine::Popup::create(WELCOME, &gm.world());
    if (!popup) return engine::Promise::resolved();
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
    return popup->hidden().then([self, chosen] {
        if (*chosen && self) return guide(*self);
        markSeen();
    });
}

}  // namespace tutorial
