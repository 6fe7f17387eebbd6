/*
 * Holds the one name-to-component table, built on first use because registrations run during
 * static initialization.
 */
#include "engine/scene/registry.hpp"

namespace engine {
namespace {
std::map<std::string, ComponentInfo, std::less<>>& table() {
    static std::map<std::string, ComponentInfo, std::less<>> t;
    return t;
}
}  // namespace

const ComponentInfo* ComponentRegistry::find(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

ComponentInfo& ComponentRegistry::entry(const char* name) {
    auto& info = table()[name];
    info.name = name;
    // A name registered twice keeps only the later fields.
    info.fields.clear();
    return info;
}

}  // namespace engine
