/*
 * Watches for the back action on each update and loads the scene named in a field that data can
 * set.
 */
#include "shooter/leave_on_back.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"

void LeaveOnBack::update(float) {
    if (world().input().actionDown(engine::Action::Back)) world().loadScene(scene);
}

BREW_COMPONENT(LeaveOnBack, "LeaveOnBack") {
    type.field("scene", &LeaveOnBack::scene);
}
