#include "audio/game_sounds.hpp"

#include "engine/scene/world_setups.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/sounds.hpp"
#include "engine/scene/world.hpp"

namespace game_sounds {
namespace {
// The world's listener, among its services.
struct Heard {
    Listener listener;
};
}  // namespace

void play(engine::World& world, std::string_view database, std::string_view name) {
    if (const Heard* heard = world.services().find<Heard>(); heard && heard->listener) heard->listener(database, name);
    engine::Sounds::play(world, database, name);
}

void setListener(engine::World& world, Listener l) { world.services().emplace<Heard>().listener = std::move(l); }

namespace {
// The game's effects decode in the first frames, before anything plays them.
[[maybe_unused]] const bool prefetched = [] {
    engine::WorldSetups::add(320, [](engine::World& w, const engine::Options&) {
        if (!w.subsystem<engine::Audio>()) return;  // nobody hears this world
        engine::Sounds::prefetch("SFX");
        engine::Sounds::prefetch("Feel");
        engine::Sounds::prefetch("Example Alerts");
    });
    return true;
}();
}  // namespace

}  // namespace game_sounds
