/*
 * Takes a popup from its prefab to its destruction. create places the design inactive in a shared
 * layer, show activates it and tweens it in, and hide tweens it out, destroys the object and
 * resolves hidden_. The flags showing_ and hiding_ keep these steps in order; hide leaves hiding_
 * set, so a popup is shown once and the next showing needs a new one. awake enters popups in a
 * list kept per world, which firstOpen searches.
 */
#include "engine/ui/popup.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/label.hpp"

namespace engine {
namespace {

constexpr int kPopupLayer = 1000;

// Every popup made in a world, in order; the ones that went read empty and are dropped when asked.
struct PopupList {
    std::vector<Ref<Popup>> popups;
};

std::vector<Ref<Popup>>& allPopups(World& world) {
    if (PopupList* list = world.services().find<PopupList>()) return list->popups;
    return world.services().emplace<PopupList>().popups;
}

SceneObject& popupLayer(World& world) {
    // The layer is found by name and made on first use, so later popups share it.
    if (SceneObject* layer = world.find("Popups")) return *layer;
    SceneObject& layer = world.create("Popups");
    layer.sortOrder = kPopupLayer;
    return layer;
}

}  // namespace

Popup* Popup::create(const std::string& name, World& world) {
    TemplatePtr t = Resources::load("Prefabs/Popups/" + name);
    if (!t) {
        log::error("Popup \"{0}\": no design at Prefabs/Popups/{0}", name);
        return nullptr;
    }
    SceneObject* obj = instantiate(world, *t, &popupLayer(world));
    Popup* popup = obj ? obj->get<Popup>() : nullptr;
    if (!popup) {
        log::error("Popup \"{0}\": its design has no Popup component", name);
        // Without this the unusable instance would stay in the popup layer.
        if (obj) world.destroy(obj);
        return nullptr;
    }
    obj->setActive(false);  // hidden until shown
    return popup;
}

Popup* Popup::firstOpen(const World& world) {
    PopupList* list = world.services().find<PopupList>();
    if (!list) return nullptr;
    auto& popups = list->popups;
    // Dropping empty handles first is what lets the loop below use p without a null check.
    std::erase_if(popups, [](const Ref<Popup>& p) { return p.empty(); });
    for (auto& ref : popups) {
        Popup* p = ref.get();
        SceneObject& obj = p->object();
        if (obj.destroyed() || !obj.activeInHierarchy()) continue;
        // The earliest made popup wins, and one that is already on its way out does not count as
        // open.
        if (p->isShowing() && !p->isHiding()) return p;
    }
    return nullptr;
}

void Popup::awake() {
    allPopups(world()).emplace_back(this);
    if (!closeButton) return;
    // The handler holds a handle instead of this, so a click after the popup is gone does nothing.
    Ref<Popup> self(this);
    closeButton->onClick = [self] {
        if (Popup* p = self.get()) p->hide();
    };
}

std::vector<Label*> Popup::labels() const {
    std::vector<Label*> out;
    object().getAllInChildren(out);
    return out;
}

void Popup::setLabels(const std::vector<std::string>& texts) {
    // Stops at the shorter list: three texts for two labels set the first two, and labels without
    // a text keep theirs.
    auto ls = labels();
    for (std::size_t i = 0; i < texts.size() && i < ls.size(); ++i) ls[i]->text = texts[i];
}

SceneObject& Popup::panelObject() const { return panel ? *panel : object(); }

FadePanel& Popup::fader() {
    if (auto* f = object().get<FadePanel>()) return *f;
    return object().add<FadePanel>();
}

void Popup::show() {
    if (showing_ || hiding_) return;
    showing_ = true;
    object().setActive(true);
    Tweens& tweens = world().tweens();
    fader().setOpacity(0);
    tweens.opacity(object(), 1, showTime);
    SceneObject& p = panelObject();
    // The design's own scale is the target, so a panel designed at 2 grows from 1.4 back to 2.
    Vec3 full = p.localScale;
    p.localScale = full * 0.7f;
    tweens.play(tween::scale(p, full, showTime)).setEase(Ease::OutBack);
}

void Popup::hide() {
    if (!showing_ || hiding_) return;
    hiding_ = true;
    if (closeButton) closeButton->interactable = false;  // one close per popup
    Tweens& tweens = world().tweens();
    SceneObject& p = panelObject();
    // Relative to the current scale, so hiding halfway through the opening shrinks from wherever
    // the panel is.
    tweens.play(tween::scale(p, p.localScale * 0.8f, hideTime)).setEase(Ease::InBack);
    Ref<Popup> self(this);
    // The callback keeps its own copy of the promise, so it can resolve even when the popup is
    // already gone. Resolving comes last, after showing_ is cleared and the object is given up for
    // destruction.
    Promise done = hidden_;
    tweens.opacity(object(), 0, hideTime).setOnComplete([self, done] {
        if (Popup* popup = self.get()) {
            popup->showing_ = false;
            popup->world().destroy(&popup->object());
        }
        done.resolve();
    });
}

BREW_COMPONENT(Popup, "Popup") {
    type.field("closeButton", &Popup::closeButton)
        .field("panel", &Popup::panel)
        .field("showTime", &Popup::showTime)
        .field("hideTime", &Popup::hideTime);
}

}  // namespace engine
