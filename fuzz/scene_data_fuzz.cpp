// Any bytes as a scene file and as a template: building them, one frame and tearing them
// down must never crash, hang or leak, whatever the nesting, numbers or references say.
#include "fuzz_support.hpp"

#include "engine/scene/world_setups.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/world.hpp"

namespace {

engine::World& world() {
    static engine::World* w = [] {
        fuzz::setUpOnce();
        static engine::TestDataFolder data;  // the game scene's components read and write a save
        engine::setDataFolder(std::make_unique<engine::TestDataFolder>(data.path()));
        auto* made = new engine::World();
        engine::Options options;
        options.headless = true;
        engine::WorldSetups::run(*made, options);
        return made;
    }();
    return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::World& w = world();
    nlohmann::json j = fuzz::json(data, size);
    if (j.is_discarded()) return 0;
    engine::buildScene(w, "fuzz.json", j);
    engine::Template t{"Fuzz", j};
    engine::instantiate(w, t);
    w.step(1.0f / 60.0f);
    for (auto& root : w.roots())
        if (!root->persistent()) w.destroy(root.get());
    w.step(1.0f / 60.0f);
    return 0;
}
