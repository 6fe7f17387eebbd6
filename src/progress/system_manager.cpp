#include "progress/system_manager.hpp"

#include <string>

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"

engine::Ref<SystemManager> SystemManager::instance;

SystemManager* SystemManager::getInstance() {
    // One marked for destruction is as good as gone.
    if (instance && !instance->object().destroyed()) return instance.get();
    // Asked by the class-wide save, which is handed no world: it lives in the running one.
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    engine::SceneObject& holder = world->create(std::string(OBJECT_NAME));
    instance = &holder.add<SystemManager>();
    world->keepAcrossScenes(holder);
    return instance.get();
}
