/*
 * Works out where an object takes presses and what a button does with one. Points arrive in world
 * coordinates and are tested in the object's local space against an explicit size or a sibling
 * component's rectangle. Pointer presses and direct callers both go through Button::click, so the
 * interactable check and the order of effects are the same for both.
 */
#include "engine/ui/hit_area.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/view.hpp"

namespace engine {

Bounds2 HitArea::localArea() const {
    // Extents are half sizes: size (200, 80) reaches 100 sideways and 40 up and down from the
    // offset.
    if (size.x > 0 || size.y > 0) return {offset, size * 0.5f};
    Bounds2 r;
    if (auto* rect = object().get<RectTransform>()) r = rect->localRect();
    else if (auto* img = object().get<Image>()) r = img->localRect();
    else if (auto* label = object().get<Label>()) r = label->localRect();
    return {r.center + offset, r.extents};
}

bool HitArea::containsWorld(Vec2 p) const {
    Vec3 local = object().toLocal({p.x, p.y, 0});
    return localArea().contains(local.xy());
}

void Button::click() {
    if (!interactable) return;
    ++clicks_;
    // A press the thumb can see, when the design gives the button one.
    if (auto* animator = object().get<Animator>()) animator->setTrigger("Pressed");
    // Copies, so that a view's close or open may change this button's lists without upsetting the
    // loops. Closing comes first, and onClick runs after both.
    auto closing = closes;
    auto opening = opens;
    for (auto& v : closing)
        if (View* view = v.get()) view->close();
    for (auto& v : opening)
        if (View* view = v.get()) view->open();
    if (onClick) onClick();
}

void Button::onPointerDown() { click(); }

BREW_COMPONENT(HitArea, "HitArea") { type.field("size", &HitArea::size).field("offset", &HitArea::offset); }

BREW_COMPONENT(Button, "Button") {
    // size and offset are inherited, so a member pointer to them has HitArea's type; these readers
    // take them through a Button instead.
    type.custom("size", [](Button& b, const nlohmann::json& j, LoadContext& ctx) {
            return FieldCodec<Vec2>::read(j, b.size, ctx);
        })
        .custom("offset", [](Button& b, const nlohmann::json& j, LoadContext& ctx) {
            return FieldCodec<Vec2>::read(j, b.offset, ctx);
        })
        .field("action", &Button::action)
        .field("opens", &Button::opens)
        .field("closes", &Button::closes)
        .field("interactable", &Button::interactable);
}

}  // namespace engine
