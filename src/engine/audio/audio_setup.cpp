// Plugs the audio service into every world: the game's and the test harness's.
#include "engine/scene/world_setups.hpp"
#include "engine/audio/audio.hpp"

namespace engine {
namespace {

void setUpAudio(World& world, const Options& options) {
    if (options.soundless) {
        // Clips named in scene data are still read, by their length only.
        audio::decodeOnFirstUse(true);
        return;
    }
    world.addSubsystem(std::make_unique<Audio>(world, !options.headless, options.audioOut));
}

[[maybe_unused]] const bool registered = [] {
    WorldSetups::add(50, setUpAudio);
    return true;
}();

}  // namespace
}  // namespace engine
