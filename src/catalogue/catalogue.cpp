#include "catalogue/catalogue.hpp"

#include <map>

#include "engine/scene/world_setups.hpp"
#include "engine/core/run_control.hpp"
#include "engine/scene/resources.hpp"

namespace catalogue {
namespace {
// One catalogue per asset folder read (tests move the folder), and a stand-in put by replace.
struct Catalogues {
    std::map<std::string, std::unique_ptr<Catalogue>, std::less<>> byRoot;
    // The folder asked for last (by Resources::rootVersion) and its catalogue: game code
    // asks many times a frame.
    std::uint64_t lastRoot = 0;
    const Catalogue* last = nullptr;
};
Catalogues& catalogues() {
    static Catalogues c;
    return c;
}
std::unique_ptr<Catalogue>& standIn() {
    static std::unique_ptr<Catalogue> catalogue;
    return catalogue;
}

// A folder of the game's content: one that holds its scenes or its catalogue.
bool holdsTheGame(const std::filesystem::path& root) {
    std::error_code ec;
    return std::filesystem::exists(root / "catalogue", ec) ||
           std::filesystem::exists(root / "scenes" / "Game.json", ec);
}

// Every run of the game reads the catalogue before its first scene: one that cannot be
// played ends it (a folder of other content, as a sound test's, is not the game's).
const bool kChecked = (engine::WorldSetups::add(-1000,
                                             [](engine::World&, const engine::Options&) {
                                                 if (!holdsTheGame(engine::Resources::root())) return;
                                                 if (!shipped().playable) engine::runControl::reportFailure();
                                             }),
                       true);
}  // namespace

const Catalogue& shipped() {
    if (standIn()) return *standIn();
    Catalogues& all = catalogues();
    const std::uint64_t version = engine::Resources::rootVersion();
    if (all.last && version == all.lastRoot) return *all.last;
    const std::string& root = engine::Resources::root();
    std::unique_ptr<Catalogue>& c = all.byRoot[root];
    if (!c) c = load(std::filesystem::path(root) / "catalogue", root);
    all.lastRoot = version;
    all.last = c.get();
    return *c;
}

std::unique_ptr<Catalogue> replace(std::unique_ptr<Catalogue> with) {
    std::unique_ptr<Catalogue> previous = std::move(standIn());
    standIn() = std::move(with);
    return previous;
}

}  // namespace catalogue
