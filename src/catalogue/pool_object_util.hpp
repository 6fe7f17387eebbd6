#pragma once
// The one cache of visual templates by resource path: each path is loaded once per run.
#include <map>
#include <optional>
#include <string>

#include "engine/scene/resources.hpp"
#include "engine/render/sprite.hpp"

class PoolObjectUtil {
  public:
    PoolObjectUtil() = delete;

    // The template at that path, loaded on the first request; null when there is none
    // (remembered too, so a missing path is not looked up again). Callers copy it.
    static engine::TemplatePtr createObject(const std::string& sPrefab);
    // The sprite of the image on a copy of the template made in `world`, cached by path; the
    // default when there is no path (not cached), no copy or no image (cached, so it sticks).
    static engine::Sprite getSpriteFromSpritePrefab(engine::World& world,
                                                    const std::optional<std::string>& sSpritePrefab,
                                                    bool destroy_after_get,
                                                    const engine::Sprite& _def_sprite);
    // Forgets everything; the next request of a path loads it again.
    static void clearPool();

    // Keys are exact, case-sensitive paths.
    inline static std::map<std::string, engine::TemplatePtr> poolObject;
    inline static std::map<std::string, engine::Sprite> poolSprite;
};
