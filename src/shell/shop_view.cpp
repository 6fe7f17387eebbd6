/*
 * Runs the shop page, where looks are picked, bought and worn. onEnable loads the wardrobe,
 * forgets the last pick, builds one cell per look and calls refresh. A tap on a cell goes to pick,
 * and the action button goes to act, which equips an owned look or tries to buy one; both end in
 * refresh, which redraws prices, marks and the button's caption from wardrobe_ and picked_. The
 * cells themselves are rebuilt only when the page opens.
 */
#include "shell/shop_view.hpp"

#include <fmt/format.h>

#include "catalogue/pool_object_util.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "shell/menu_progress_script.hpp"
#include "progress/player_progress.hpp"

namespace {

constexpr float kColumn = 290;

// A missing child, or one without a Label, is passed over, so a cell's layout may leave parts out.
void setText(engine::SceneObject& o, const char* child, const std::string& text) {
    engine::SceneObject* c = o.find(child);
    if (auto* label = c ? c->get<engine::Label>() : nullptr) label->setText(text);
}

std::string stonesWord(std::int64_t n) { return n == 1 ? "1 stone" : fmt::format("{0} stones", n); }

}  // namespace

void ShopView::start() {
    engine::Ref<ShopView> self(this);
    if (action) action->onClick = [self] { if (self) self->act(); };
}

// The total in the progress record, or 0 without one. What the player can still spend is
// shop::wallet of this total and the wardrobe, so the two should not be mixed up in texts.
std::int64_t ShopView::stones() const {
    const auto& progress = PlayerProgress::currentPlayerProgress();
    return progress ? progress->magicStone : 0;
}

void ShopView::onEnable() {
    wardrobe_ = shop::load(engine::dataFolder().path(), shop::shippedLooks());
    // Comes before build and refresh, which draw from the wardrobe as it stands after this call.
    shop::settle(wardrobe_, stones(), engine::dataFolder().path());
    picked_ = nullptr;
    if (statusText) statusText->setText("Tap a look to see what it costs");
    build();
    refresh();
}

void ShopView::build() {
    for (auto& [look, cell] : cells_)
        if (cell) world().destroy(cell.get());
    // Cleared along with the destroyed cells, since refresh walks this list; if the template is
    // missing it simply stays empty.
    cells_.clear();
    const engine::TemplatePtr cellTemplate = PoolObjectUtil::createObject(kCell);
    if (!cellTemplate) {
        engine::log::error("{0}: missing; the shop shows no looks", kCell);
        return;
    }
    std::size_t slotIndex = 0;
    for (const char* slot : shop::kSlots) {
        engine::SceneObject* row = slotIndex < rows.size() ? rows[slotIndex].get() : nullptr;
        // Advanced before the null check, so an unwired row skips its own slot and does not shift
        // the later ones.
        slotIndex++;
        if (!row) continue;
        std::vector<const shop::Look*> ofSlot;
        for (const shop::Look& l : shop::shippedLooks())
            if (l.slot == slot) ofSlot.push_back(&l);
        for (std::size_t i = 0; i < ofSlot.size(); i++) {
            engine::SceneObject* cell = engine::instantiate(world(), *cellTemplate, row);
            if (!cell) continue;
            // Centres the row on 0: three looks stand at -290, 0 and 290, two at -145 and 145.
            const float x = (static_cast<float>(i) - (static_cast<float>(ofSlot.size()) - 1) / 2) * kColumn;
            cell->localPosition = {x, 0, 0};
            // This pointer into shippedLooks() is kept in cells_, in the click closure and in
            // picked_, and refresh compares looks by address. The list must therefore stay in
            // place and not be copied.
            const shop::Look* look = ofSlot[i];
            cell->name = look->id;  // a cell's path names its look
            if (engine::SceneObject* p = cell->find("Picture"))
                if (auto* image = p->get<engine::Image>()) image->sprite = engine::Sprite::load(look->picture);
            setText(*cell, "Name", look->name);
            engine::Ref<ShopView> self(this);
            if (auto* button = cell->get<engine::Button>())
                button->onClick = [self, look] { if (self) self->pick(*look); };
            cells_.push_back({look, engine::Ref<engine::SceneObject>(cell)});
        }
    }
}

void ShopView::pick(const shop::Look& look) {
    picked_ = &look;
    if (statusText) {
        const bool own = shop::owns(wardrobe_, look);
        statusText->setText(own ? look.name : fmt::format("{0}: {1}", look.name, stonesWord(look.price)));
    }
    refresh();
}

void ShopView::act() {
    if (!picked_) return;
    const shop::Look& look = *picked_;
    const auto folder = engine::dataFolder().path();
    std::string said;
    // Ownership decides what the button does: an owned look is equipped and costs nothing here,
    // any other goes through shop::buy.
    if (shop::owns(wardrobe_, look)) {
        said = shop::equip(wardrobe_, look, folder) ? fmt::format("{0}: in your next game", look.name)
                                                   : "Could not save that; nothing changed";
    } else {
        switch (shop::buy(wardrobe_, look, stones(), folder)) {
            case shop::Deal::Bought: said = fmt::format("{0} is yours: in your next game", look.name); break;
            case shop::Deal::TooFewStones:
                said = fmt::format("{0} costs {1}; you have {2}", look.name, stonesWord(look.price),
                                   shop::wallet(stones(), wardrobe_));
                break;
            case shop::Deal::NotSaved: said = "Could not save the purchase; no stones were spent"; break;
            // Leaves said empty, so the status line keeps the text it had.
            case shop::Deal::AlreadyOwned: break;
        }
    }
    if (statusText && !said.empty()) statusText->setText(said);
    // The menu shows a stone count too, so each MenuProgressScript in the world is told to redraw,
    // whatever the outcome was.
    world().forEachObject([](engine::SceneObject& o) {
        if (auto* menu = o.get<MenuProgressScript>()) menu->showStones();
    });
    refresh();
}

void ShopView::refresh() {
    const std::int64_t have = shop::wallet(stones(), wardrobe_);
    if (walletText) walletText->setText(fmt::format("You have {0}", stonesWord(have)));
    for (auto& [look, cell] : cells_) {
        if (!cell) continue;
        const shop::Look* worn = shop::wearing(wardrobe_, shop::shippedLooks(), look->slot);
        // The first state that fits wins: worn, then owned, then the price. A worn look thus reads
        // "Wearing" and not "Owned".
        setText(*cell, "Price", worn == look ? "Wearing" : shop::owns(wardrobe_, *look) ? "Owned" : stonesWord(look->price));
        if (engine::SceneObject* ring = cell->find("Picked")) ring->setActive(look == picked_);
    }
    if (!action) return;
    std::string caption = "Pick a look";
    if (picked_) {
        // Compares with the look worn in the picked look's own slot, as looks of other slots are
        // worn alongside it.
        const bool worn = shop::wearing(wardrobe_, shop::shippedLooks(), picked_->slot) == picked_;
        caption = worn ? "Wearing" : shop::owns(wardrobe_, *picked_) ? "Wear it" : fmt::format("Buy for {0}", picked_->price);
    }
    setText(action->object(), "Caption", caption);
}

// rows is matched by index with shop::kSlots, so the order in which it is wired decides which slot
// appears in which row.
BREW_COMPONENT(ShopView, "ShopView") {
    type.field("rows", &ShopView::rows)
        .field("walletText", &ShopView::walletText)
        .field("statusText", &ShopView::statusText)
        .field("action", &ShopView::action);
}
