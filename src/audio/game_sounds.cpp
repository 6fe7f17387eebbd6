#include "audio/game_sounds.hpp"

#include "engine/scene/world_setups.hpp"
#include "engine/audio/sounds.hpp"

namespace game_sounds {
namespace {
Listener& listener() {
    static Listener l;
    return l;
}
}  // namespace

void play(std::string_view database, std::string_view name) {
    if (listener()) listener()(database, name);
    engine::Sounds::play(database, name);
}

void setListener(Listener l) {
    listener() = std::move(l);
}

namespace {
// The game's effects decode in the first frames, before anything plays them.
[[maybe_unused]] const bool prefetched = [] {
    engine::WorldSetups::add(320, [](engine::World&, const engine::Options&) {
        engine::Sounds::prefetch("SFX");
        engine::Sounds::prefetch("Example Alerts");
    });
    return true;
}();
}  // namespace

}  // namespace game_sounds
