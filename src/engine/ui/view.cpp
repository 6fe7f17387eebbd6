/*
 * Fades a view's opacity to 1 on opening and to 0 on closing, and hides it only once the fade-out
 * completes. Both cancel the object's running tweens first, so opposite fades do not compete.
 */
#include "engine/ui/view.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

void View::open() {
    show();
    world().tweens().cancelAll(object());
    world().tweens().opacity(object(), 1, fadeTime);
}

void View::close() {
    world().tweens().cancelAll(object());
    Ref<View> self(this);
    world().tweens().opacity(object(), 0, fadeTime).setOnComplete([self] {
        if (View* v = self.get()) v->hide();
    });
}

BREW_COMPONENT(View, "View") {
    type.custom("alpha", [](View& v, const nlohmann::json& j, LoadContext& c) { return FieldCodec<float>::read(j, v.alpha, c); })
        .field("fadeTime", &View::fadeTime);
}

}  // namespace engine
