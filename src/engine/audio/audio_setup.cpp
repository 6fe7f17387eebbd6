// Plugs the audio service into every world: the game's and the test harness's.
#include "engine/app/app.hpp"
#include "engine/audio/audio.hpp"

namespace engine {
namespace {

void setUpAudio(World& world, const Options& options) {
    world.addSubsystem(std::make_unique<Audio>(!options.headless, options.audioOut));
}

[[maybe_unused]] const bool registered = [] {
    App::addSetup(50, setUpAudio);
    return true;
}();

}  // namespace
}  // namespace engine
