#pragma once
// A route laid out in a scene under a name ("Path2"), for path tweens to follow.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class NamedPath : public Component {
public:
    std::string pathName;
    // World positions, in travel order.
    std::vector<Vec3> nodes;

    // The nodes of the first active path of that name in the world; empty when there is none.
    static std::vector<Vec3> find(const World& world, std::string_view name);
};

}  // namespace engine
