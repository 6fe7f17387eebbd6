/*
 * Draws one frame of a world and plugs that drawing into the render system. drawScene opens the
 * canvas with the main camera's background and shake, walks the active objects in drawing order
 * and turns their enabled images and labels into canvas calls, then closes the canvas. The group
 * opacity from the walk is passed on beside the component's own colour, not multiplied into it
 * here. A setup step registered during static initialization hands drawScene to the RenderSystem
 * of a world that has one.
 */
#include "engine/ui/draw_pass.hpp"

#include "engine/scene/world_setups.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/draw_order.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scene_pictures.hpp"

namespace engine {
namespace {

void drawImage(Canvas& canvas, const Image& img, const SceneObject& obj, float opacity) {
    PictureDraw picture;
    picture.sprite = &img.sprite;
    // Packs the component's handle into one 64-bit value, index in the upper half and generation
    // in the lower: index 1, generation 2 gives 4294967298. The index is widened before the shift
    // so that its bits are not lost.
    picture.shower = (std::uint64_t(img.handleIndex()) << 32) | img.handleGeneration();
    picture.color = img.color;
    picture.rect = img.localRect();
    picture.fillMethod = img.fillMethod;
    picture.fillOrigin = img.fillOrigin;
    picture.fill = img.fill();
    canvas.drawPicture(picture, obj.worldMatrix(), opacity);
}

void drawLabel(Canvas& canvas, const Label& label, const SceneObject& obj, float opacity) {
    // Text alpha times group opacity decides for the whole label, so the outline and shadow go
    // with it: 0.5 * 0.003 = 0.0015 draws nothing.
    if (label.text.empty() || label.color.a * opacity <= 0.002f) return;
    const TextStyle style = label.style();
    auto lines = label.lines();
    Bounds2 rect = label.localRect();
    float lh = label.lineHeight(), total = lh * static_cast<float>(lines.size());
    // The upper edge of the block of lines, with y growing upwards. Two lines of height 50 centred
    // on 0 give total 100 and top 50, which puts the line centres at 25 and -25.
    float top = label.valign == TextVAlign::Top      ? rect.max().y
                : label.valign == TextVAlign::Bottom ? rect.min().y + total
                                                     : rect.center.y + total * 0.5f;
    const Affine2 m = obj.worldMatrix();
    const std::uint64_t shower = (std::uint64_t(label.handleIndex()) << 32) | label.handleGeneration();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        // An empty line draws nothing but still takes up its height, since the position comes from
        // i and not from a count of drawn lines.
        if (line.text.empty()) continue;
        float lx = label.align == TextAlign::Left    ? rect.min().x
                   : label.align == TextAlign::Right ? rect.max().x - line.width
                                                     : rect.center.x - line.width * 0.5f;
        Vec2 centre{lx + line.width * 0.5f, top - lh * (static_cast<float>(i) + 0.5f)};
        canvas.drawTextLine(style, line.text, centre, m, opacity, shower, static_cast<int>(i));
    }
}

const Camera* cameraOf(const World& world) {
    SceneObject* cam = world.findWithTag("MainCamera");
    return cam ? cam->get<Camera>() : nullptr;
}

}  // namespace

void drawScene(Canvas& canvas, const World& world) {
    const Camera* camera = cameraOf(world);
    // Without a main camera the background is a default Camera's and there is no shake. When begin
    // returns false nothing is drawn and end is not called.
    if (!canvas.begin(world, camera ? camera->background : Camera().background, camera ? camera->shake : Vec2{}))
        return;
    forEachInDrawOrder(world, [&](SceneObject& obj, float opacity) {
        // Leaves just this object; the walk goes on with the next one.
        if (opacity <= 0) return;
        // Components draw in the order they sit on the object, so a label listed after an image is
        // handed over after it.
        for (auto& c : obj.components()) {
            if (!c->enabled) continue;
            if (auto* img = componentAs<const Image>(c.get())) drawImage(canvas, *img, obj, opacity);
            else if (auto* label = componentAs<const Label>(c.get())) drawLabel(canvas, *label, obj, opacity);
        }
    });
    canvas.end();
}

namespace {
// After the render system is in place (its setup runs at 900).
[[maybe_unused]] const bool registered = [] {
    WorldSetups::add(910, [](World& w, const Options&) {
        if (auto* render = w.subsystem<RenderSystem>()) {
            render->setDrawPass(drawScene);
            render->setScenePictures(scenePictures);
        }
    });
    return true;
}();
}  // namespace

}  // namespace engine
