/*
 * Switches the card between a fixed icon and a placed picture, and fills a row of items. Each item
 * added to the row is parented first, then the whole row is spaced again and scaled to fit, so
 * callers can add items one by one. Showing and filling are separate steps: hiding a holder leaves
 * its children in place until it is cleared.
 */
#include "hud/ui_popup_new_item.hpp"

#include <vector>

#include "engine/scene/registry.hpp"
#include "widgets/placement.hpp"

namespace {
void setShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
    if (obj) obj->setActive(shown);
}

void addTo(const engine::Ref<engine::SceneObject>& holder, engine::SceneObject* go) {
    if (!holder || !go) return;
    placement::moveUnder(*go, *holder);
    // Set after the move, so the zero rotation is relative to the new holder.
    go->localRotation = {0, 0, 0};
}

// Copies arrive wherever they were made; the holder centres them (the row side by side).
void layOut(engine::SceneObject& holder, float spacing) {
    std::vector<engine::SceneObject*> items;
    for (auto& child : holder.children())
        if (!child->destroyed()) items.push_back(child.get());
    // Centres the row on the holder's origin: three items 120 apart sit at -120, 0 and 120, two at
    // -60 and 60.
    const float first = -0.5f * spacing * static_cast<float>(items.size() - 1);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->localPosition = {first + spacing * static_cast<float>(i), 0, 0};
}
}  // namespace

void UIPopupNewItem::useIcon() {
    setShown(goIcon, true);
    setShown(goIconContainer, false);
}

void UIPopupNewItem::useIconContainer() {
    setShown(goIcon, false);
    setShown(goIconContainer, true);
}

void UIPopupNewItem::useListContainer(bool b) {
    setShown(goListContainer, b);
}
void UIPopupNewItem::addToIconContainer(engine::SceneObject* go) {
    addTo(goIconContainer, go);
    // Pictures share this one spot, so an earlier one stays underneath unless the container is
    // cleared first.
    if (go && goIconContainer) go->localPosition = {0, 0, 0};
}

void UIPopupNewItem::addToListContainer(engine::SceneObject* go) {
    addTo(goListContainer, go);
    if (!go || !goListContainer) return;
    layOut(*goListContainer, listSpacing);
    fitList();
}

// Long recipes (seven boxes) would run past the card: the whole row shrinks instead.
void UIPopupNewItem::fitList() {
    // The unshrunk scale is kept from the first call; measuring from the current scale would make
    // each added item shrink the row further.
    if (!listScaleKnown_) listScale_ = goListContainer->localScale, listScaleKnown_ = true;
    std::size_t count = 0;
    for (auto& child : goListContainer->children()) count += child->destroyed() ? 0 : 1;
    const float width = listSpacing * static_cast<float>(count) * listScale_.x;
    // With a limit of 700, seven items 120 apart at scale 1 measure 840, giving a factor of about
    // 0.83.
    const float shrink = listMaxWidth > 0 && width > listMaxWidth ? listMaxWidth / width : 1.0f;
    goListContainer->localScale = listScale_ * shrink;
}
void UIPopupNewItem::clearIconContainer() {
    placement::clearChildren(goIconContainer);
}
void UIPopupNewItem::clearListContainer() {
    // The row keeps its shrunken scale until the next item is added.
    placement::clearChildren(goListContainer);
}

BREW_COMPONENT(UIPopupNewItem, "UIPopupNewItem") {
    type.field("goIcon", &UIPopupNewItem::goIcon)
        .field("goIconContainer", &UIPopupNewItem::goIconContainer)
        .field("goListContainer", &UIPopupNewItem::goListContainer)
        .field("listSpacing", &UIPopupNewItem::listSpacing)
        .field("listMaxWidth", &UIPopupNewItem::listMaxWidth);
}
