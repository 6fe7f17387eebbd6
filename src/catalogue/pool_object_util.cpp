#include "catalogue/pool_object_util.hpp"

engine::TemplatePtr PoolObjectUtil::createObject(const std::string& sPrefab) {
    auto found = poolObject.find(sPrefab);
    if (found != poolObject.end()) return found->second;
    return poolObject.emplace(sPrefab, engine::Resources::load(sPrefab)).first->second;
}

void PoolObjectUtil::clearPool() {
    poolObject.clear();
}
