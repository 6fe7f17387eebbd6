#pragma once
// The one cache of visual templates by resource path: each path is loaded once per run.
#include <map>
#include <string>

#include "engine/scene/resources.hpp"

class PoolObjectUtil {
  public:
    PoolObjectUtil() = delete;

    // The template at that path, loaded on the first request; null when there is none
    // (remembered too, so a missing path is not looked up again). Callers copy it.
    static engine::TemplatePtr createObject(const std::string& sPrefab);
    // Forgets everything; the next request of a path loads it again.
    static void clearPool();

    // Keys are exact, case-sensitive paths.
    inline static std::map<std::string, engine::TemplatePtr> poolObject;
};
