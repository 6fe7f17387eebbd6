// The menu's "Watch best game" button: shown while a best game is kept, it plays that game
// back through the menu's own way into a game.
#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/hit_area.hpp"
#include "replay/kept_games.hpp"
#include "replay/session.hpp"
#include "shell/main_menu_manager.hpp"

namespace {

class WatchBestGame : public engine::Component {
public:
    engine::Ref<MainMenuManager> menu;

    void start() override {
        const auto file = replay::keptGames::bestGame();
        std::error_code ec;
        auto* button = object().get<engine::Button>();
        if (!button || file.empty() || !std::filesystem::exists(file, ec)) return object().setActive(false);
        engine::Ref<WatchBestGame> self(this);
        button->onClick = [self] {
            if (self) self->watch();
        };
    }

private:
    void watch() {
        if (!menu || menu->playing()) return;
        replay::ReadResult read = replay::keptGames::readBest();
        if (!read.replay) {
            engine::log::warn("Cannot watch the best game: {0}", read.error);
            return object().setActive(false);
        }
        replay::watchNext(world(), std::move(*read.replay));
        menu->Play();
    }
};

}  // namespace

BREW_COMPONENT(WatchBestGame, "WatchBestGame") { type.field("menu", &WatchBestGame::menu); }
