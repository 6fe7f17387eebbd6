#pragma once
// Small components that record what the engine does to them.
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

#include <string>
#include <vector>

namespace engine_test {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Component {
public:
    std::string label = "r";
    int updates = 0;
    void awake() override { journal().push_back(label + ".awake"); }
    void start() override { journal().push_back(label + ".start"); }
    void update(float) override {
        ++updates;
        journal().push_back(label + ".update");
    }
    void onDestroy() override { journal().push_back(label + ".destroy"); }
    void onEnable() override { journal().push_back(label + ".enable"); }
    void onDisable() override { journal().push_back(label + ".disable"); }
};

}  // namespace engine_test
