// Any bytes as an animation clip: parsing must refuse or accept it with at most a log line,
// and playing an accepted clip (seeking anywhere, stepping past its end) must stay defined.
#include "fuzz_support.hpp"

#include "engine/scene/world.hpp"
#include "engine/ui/clip_player.hpp"
#include "engine/ui/image.hpp"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    nlohmann::json j = fuzz::json(data, size);
    if (j.is_discarded()) return 0;
    engine::ClipPtr clip = engine::parseClip(j, "fuzz");
    if (!clip) return 0;
    if (!(clip->length >= 0) || !std::isfinite(clip->length)) __builtin_trap();
    engine::World world;
    engine::SceneObject& root = world.create("Root");
    root.add<engine::Image>();
    engine::SceneObject& child = world.create("Child", &root);
    child.add<engine::Image>();
    engine::ClipPlayer player;
    player.start(clip, root, -1);
    std::map<std::string, engine::ClipPlayer::Handler, std::less<>> handlers;
    for (int i = 0; i < 8 && player.advance(0.37f, handlers); ++i) {
    }
    player.seek(1e30f);
    player.seek(-1e30f);
    return 0;
}
