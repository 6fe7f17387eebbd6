#include "catalogue/catalogue.hpp"

#include "engine/app/app.hpp"
#include "engine/scene/resources.hpp"

namespace catalogue {
namespace {
std::unique_ptr<Catalogue>& current() {
    static std::unique_ptr<Catalogue> catalogue;
    return catalogue;
}
// Every run reads the catalogue before its first scene: one that cannot be played ends it.
const bool kChecked = (engine::App::addSetup(-1000,
                                             [](engine::World&, const engine::Options&) {
                                                 if (!shipped().playable) engine::App::reportFailure();
                                             }),
                       true);
}  // namespace

const Catalogue& shipped() {
    std::unique_ptr<Catalogue>& c = current();
    if (!c) {
        const std::filesystem::path root = engine::Resources::root();
        c = load(root / "catalogue", root);
    }
    return *c;
}

std::unique_ptr<Catalogue> replace(std::unique_ptr<Catalogue> with) {
    std::unique_ptr<Catalogue> previous = std::move(current());
    current() = std::move(with);
    return previous;
}

}  // namespace catalogue
