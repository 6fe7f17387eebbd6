#include "engine/ui/scene_pictures.hpp"

#include "engine/core/text_file.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/draw_order.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"

#include <cmath>

namespace engine {
namespace {

void addLines(const Label& label, const Affine2& m, std::vector<TextUse>& out) {
    const TextStyle style = label.style();
    for (const TextLine& line : label.lines())
        if (!line.text.empty()) out.push_back({style, line.text, std::hypot(m.c, m.d)});
}

void collect(const World& world, SceneLook& out) {
    forEachInDrawOrder(world, [&](SceneObject& obj, float opacity) {
        if (opacity <= 0) return;
        const Affine2 m = obj.worldMatrix();
        for (auto& c : obj.components()) {
            if (!c->enabled) continue;
            if (auto* label = dynamic_cast<const Label*>(c.get())) {
                if (!label->text.empty() && label->color.a * opacity > 0.002f) addLines(*label, m, out.texts);
                continue;
            }
            auto* img = dynamic_cast<const Image*>(c.get());
            if (!img || img->sprite.empty() || img->color.a * opacity <= 0.002f) continue;
            const Bounds2 r = img->localRect();
            out.pictures.push_back(
                {img->sprite, r.extents.x * 2 * std::hypot(m.a, m.b), r.extents.y * 2 * std::hypot(m.c, m.d)});
        }
    });
}

}  // namespace

SceneLook scenePictures(const std::string& scene) {
    const std::string file = "scenes/" + scene + ".json";
    // Read quietly: a bad file is told by its load.
    TextFile text = readTextFile(Resources::root() + "/" + file);
    if (!text.ok()) return {};
    auto json = nlohmann::json::parse(text.text, nullptr, false);
    if (json.is_discarded()) return {};
    SceneLook out;
    // The look-only objects take handle slots for a moment; the game's own objects made
    // afterwards must get the slots they would have had.
    HandleTableMark mark;
    World world(World::LookOnly{});
    buildScene(world, file, json);
    // Of what waking does, only anchors move pictures; parents come first.
    world.forEachObject([](SceneObject& obj) {
        if (auto* rect = obj.get<RectTransform>()) rect->applyAnchors();
    });
    collect(world, out);
    return out;
}

}  // namespace engine
