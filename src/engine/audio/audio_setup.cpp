// Plugs the audio service into every world: the game's and the test harness's.
#include "engine/app/app.hpp"
#include "engine/audio/audio.hpp"
#include "engine/platform/data_folder.hpp"

namespace engine {
namespace {

void setUpAudio(World& world, const Options& options) {
    // Only a player's run reads their volume settings; a headless run mixes at full volume.
    if (!options.headless) {
        auto folder = dataFolder().path();
        if (!folder.empty()) AudioSettings::bindFile(folder / "audio-settings.json");
    }
    world.addSubsystem(std::make_unique<Audio>(!options.headless, options.audioOut));
}

[[maybe_unused]] const bool registered = [] {
    App::addSetup(50, setUpAudio);
    return true;
}();

}  // namespace
}  // namespace engine
