/*
 * Serves templates and sprites from two static maps keyed by path, shared by all callers. A sprite
 * request that misses goes through createObject, so it fills the template map as well.
 */
#include "catalogue/pool_object_util.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"

engine::TemplatePtr PoolObjectUtil::createObject(const std::string& sPrefab) {
    auto found = poolObject.find(sPrefab);
    if (found != poolObject.end()) return found->second;
    // Kept even when null, so a missing template is reported once.
    auto loaded = engine::Resources::load(sPrefab, engine::Resources::IfMissing::Report);
    return poolObject.emplace(sPrefab, std::move(loaded)).first->second;
}

engine::Sprite PoolObjectUtil::getSpriteFromSpritePrefab(
    engine::World& world, const std::optional<std::string>& sSpritePrefab, bool destroy_after_get,
    const engine::Sprite& _def_sprite) {
    if (!sSpritePrefab) return _def_sprite;
    const std::string& path = *sSpritePrefab;
    auto found = poolSprite.find(path);
    if (found != poolSprite.end()) return found->second;

    engine::SceneObject* copy = engine::instantiate(world, createObject(path));
    engine::Sprite sprite = _def_sprite;
    // A copy without an image has no sprite to give; the default stands in.
    if (copy)
        if (auto* image = copy->get<engine::Image>()) sprite = image->sprite;
    // Stored even when it is the default, so the first caller's default answers later calls for
    // this path, whatever default they pass.
    poolSprite.emplace(path, sprite);
    // The sprite has been copied out by now, so the copy may go. A cached path returns earlier and
    // makes no copy, whatever the flag says.
    if (copy && destroy_after_get) copy->world().destroy(copy);
    return sprite;
}

void PoolObjectUtil::clearPool() {
    poolObject.clear();
    poolSprite.clear();
}
