#pragma once
// Helpers for tests of the presentation layer: building visual objects in code and reading
// pixels of a captured frame in world coordinates.
#include "engine/core/log.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"

#include <cmath>
#include <string>

namespace testing_support {

inline std::string testSprite(const std::string& name) {
    return std::string(BREWMIRE_TEST_DATA) + "/render/" + name + ".svg";
}

inline engine::Image& addSquare(engine::World& w, engine::Vec2 pos, engine::Vec2 size, engine::Color tint = {},
                                engine::SceneObject* parent = nullptr, const char* name = "Square") {
    engine::SceneObject& o = w.create(name, parent);
    o.localPosition = {pos.x, pos.y, 0};
    auto& img = o.add<engine::Image>();
    img.sprite = engine::Sprite::fromFile(testSprite("White"));
    img.size = size;
    img.color = tint;
    return img;
}

// A full-frame capture of the world as it is now.
inline engine::Pixels capture(engine::World& w, int width = 1080, int height = 1920) {
    return w.subsystem<engine::RenderSystem>()->capture(w, width, height);
}

// The pixel at a world point (y up) of a 1080x1920 capture.
inline engine::Color probe(const engine::Pixels& px, float x, float y) {
    return px.at(static_cast<int>(x), static_cast<int>(1920.0f - y));
}

// Whether any captured line contains the text.
inline bool loggedPart(const engine::log::Capture& log, std::string_view text) {
    for (auto& l : log.lines())
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

inline bool near(engine::Color a, engine::Color b, float tolerance = 3.0f / 255.0f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace testing_support
