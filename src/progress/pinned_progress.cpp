/*
 * Keeps a copy of the fields among the world's services, under a type private to this file, so
 * other code reaches it only through these functions.
 */
#include "progress/pinned_progress.hpp"

#include "engine/scene/world.hpp"

namespace pinnedProgress {
namespace {
struct Pinned {
    ProgressFields fields;
};
}  // namespace

void pin(engine::World& world, const ProgressFields& fields) { world.services().emplace<Pinned>(Pinned{fields}); }

void unpin(engine::World& world) { world.services().remove<Pinned>(); }

const ProgressFields* pinned(const engine::World& world) {
    const Pinned* p = world.services().find<Pinned>();
    // Points into the stored service, not at a copy.
    return p ? &p->fields : nullptr;
}

const ProgressFields* pinnedNow() {
    const engine::World* w = engine::World::current();
    return w ? pinned(*w) : nullptr;
}

}  // namespace pinnedProgress
